#include "judging.h"

namespace rlc {

TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers,
                         const TNumberFormat& fmt)
{
    TByPosition<bool> right;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        right[i] = !texts[i].empty() && SameAtTwoDecimals(ReadEntry(texts[i], fmt), Answers[i]);

    TJudgement j;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        if (!right[i]) {
            j.AllRight = false;
            j.Corrections[i] = FormatValue(Answers[i], 2, fmt);
        }
    }
    return j;
}

} // namespace rlc
