// The exercise on screen and what became of it: the one record that everything reporting
// on an exercise reads, so nothing has to read the boxes back.
#pragma once

#include "entry.h"
#include "generation.h"
#include "quantities.h"
#include "score.h"

#include <cstdint>
#include <string>

namespace rlc {

// Open: being answered, or its circuit picture failed and it was never put to the student.
// Left: put to the student, who moved on without a Check (View turned off before viewing,
// Test > New, or the window closed); it counts in no score.
enum class TOutcome { Open, Judged, Viewed, Left };

struct TExerciseOnScreen {
    int Number = 0; // exercises generated since Test > New, this one included; 0: none yet
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::string Title;
    TValues Values; // as generated: L, C and fr all filled
    TAnswers Answers;
    TOutcome Outcome = TOutcome::Open;
    // The counters after it; for a judged one also its verdicts and score.
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    // Every box exactly as the student left it: the given values as shown, the rest as typed
    // while it was open; for a judged exercise the texts it was judged on.
    TFieldTexts Typed;
    TByPosition<bool> Right;
    bool AllRight = false;
    int RightValues = 0; // of the values to fill in, judged right
    TScore Score;

    bool Posed() const { return Number > 0; }
};

} // namespace rlc
