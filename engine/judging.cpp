#include "judging.h"

#include "errors.h"

#include <stdexcept>

namespace rlc {

bool JudgePosition(int position, const std::string& text, double answer, const TNumberFormat& fmt)
{
    if (text.empty())
        return false;
    try {
        return SameAtTwoDecimals(ReadEntry(text, fmt), answer);
    } catch (const EConvertError&) {
        throw EEntryError(TEntryErrorKind::Conversion, position, text, ConvertErrorMessage(text));
    } catch (const EInvalidOp& e) {
        throw EEntryError(TEntryErrorKind::InvalidOp, position, text, e.what());
    } catch (const EOverflow& e) {
        throw EEntryError(TEntryErrorKind::Overflow, position, text, e.what());
    }
}

bool IsGiven(int position, TGivenCase GivenCase)
{
    switch (position) {
    case posVS:
    case posR: return true;
    case posFr: return GivenCase != 1;
    case posC: return GivenCase != 2;
    case posL: return GivenCase != 3;
    default: return false;
    }
}

TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers, TGivenCase GivenCase,
                         const TNumberFormat& fmt)
{
    if (GivenCase < 1 || GivenCase > 3)
        throw std::invalid_argument("GivenCase must be 1, 2 or 3");
    TJudgement j;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        j.Right[i] = JudgePosition(i, texts[i], Answers[i], fmt);

    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        if (j.Right[i] && !IsGiven(i, GivenCase))
            ++j.RightValues;
        if (!j.Right[i]) {
            j.AllRight = false;
            j.Corrections[i] = FormatValue(Answers[i], 2, fmt);
        }
    }
    return j;
}

} // namespace rlc
