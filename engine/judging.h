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

struct TJudgement {
    bool AllRight = true;
    TByPosition<bool> Right; // per judged position
    // For each wrong position the text to show in red; empty for right positions.
    TByPosition<std::optional<std::string>> Corrections;
};

// Reads and compares every judged entry before reporting any verdict: the first entry that
// cannot be read or compared raises EEntryError and nothing is judged.
TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers,
                         const TNumberFormat& fmt = {});

} // namespace rlc
