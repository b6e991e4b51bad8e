// Reading of typed entries, comparison at two decimals, judging of an exercise, score.
#pragma once

#include "formatting.h"
#include "quantities.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rlc {

// A typed text as a real in the user's number format; EConvertError when it is not one.
double ReadEntry(const std::string& text, const TNumberFormat& fmt = {});

// Whole hundredths of both, compared; EOverflow or EInvalidOp where they cannot be formed.
bool SameAtTwoDecimals(double typed, double answer);

using TFieldTexts = TByPosition<std::string>;

// The positions a judging reads: L to VIC; VS and R are never judged.
inline constexpr int FirstJudgedPosition = posL;

struct TJudgement {
    bool AllRight = true;
    // For each wrong position the text to show in red; empty for right positions.
    TByPosition<std::optional<std::string>> Corrections;
};

// Reads and compares every judged entry before reporting any verdict: the first entry that
// cannot be read or compared raises its error and nothing is judged.
TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers,
                         const TNumberFormat& fmt = {});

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
