// The exercise on screen and what became of it: the one record that everything reporting
// on an exercise reads, so nothing has to read the boxes back.
#pragma once

#include "generation.h"
#include "quantities.h"
#include "score.h"

#include <cstdint>
#include <string>

namespace rlc {

using TFieldTexts = TByPosition<std::string>;

// Open: being answered, or its circuit picture failed and it was never put to the student.
enum class TOutcome { Open, Judged, Viewed };

struct TExerciseOnScreen {
    int Number = 0; // exercises generated since Test > New, this one included; 0: none yet
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::string Title;
    TValues Values; // as generated: L, C and fr all filled
    TAnswers Answers;
    TOutcome Outcome = TOutcome::Open;
    // The counters after it; for a judged one also its texts, verdicts and score.
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    TFieldTexts Typed; // every box exactly as it was when judged
    TByPosition<bool> Right;
    bool AllRight = false;
    TScore Score;

    bool Posed() const { return Number > 0; }
};

} // namespace rlc
