// The running score: counter text, success rate and its colour band.
#pragma once

#include <cstdint>
#include <string>

namespace rlc {

enum TBandColour { bcRed, bcYellow, bcLime };

struct TScore {
    std::int32_t CorrectCount = 0;
    std::string CounterText;
    std::int32_t SuccessRate = 0;
    std::string SuccessText;
    TBandColour Band = bcRed;
};

std::int32_t SuccessRate(std::int32_t CorrectCount, std::int32_t QuestionCount);
TBandColour BandOf(std::int32_t rate);

// The score once an exercise has been judged; CorrectCount is the count before it.
TScore ScoreExercise(bool allRight, std::int32_t QuestionCount, std::int32_t CorrectCount);

} // namespace rlc
