// The judging of one exercise against its answers.
#pragma once

#include "entry.h"
#include "quantities.h"
#include "score.h"

#include <optional>
#include <string>

namespace rlc {

// The positions a judging reads: L to VIC; VS and R are never judged.
inline constexpr int FirstJudgedPosition = posL;
// The values the student fills in: the judged ones but the case's two given values.
inline constexpr int ValuesToFill = PositionCount - FirstJudgedPosition + 1 - 2;

struct TJudgement {
    bool AllRight = true;
    TByPosition<bool> Right; // per judged position
    // For each wrong position the text to show in red; empty for right positions.
    TByPosition<std::optional<std::string>> Corrections;
    // How close the student came: the right ones among the ValuesToFill. The score stays all
    // or nothing.
    int RightValues = 0;
};

// The verdict on one judged position: an empty text is wrong; EEntryError where the text
// cannot be read or compared.
bool JudgePosition(int position, const std::string& text, double answer, const TNumberFormat& fmt = {});

// Reads and compares every judged entry before reporting any verdict: the first entry that
// cannot be read or compared raises EEntryError and nothing is judged.
// GivenCase tells which two of L, C and fr were given: judged, but not counted among the
// values to fill in.
TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers, TGivenCase GivenCase,
                         const TNumberFormat& fmt = {});

// Whether a position holds a value given with the exercise (VS, R and two of L, C and fr).
bool IsGiven(int position, TGivenCase GivenCase);

} // namespace rlc
