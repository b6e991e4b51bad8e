/*
 * Compares the thirteen judged texts with the answers at two decimals and turns the verdicts into
 * corrections and a count. A first pass reads every judged text, so an unreadable entry throws
 * before the second pass builds any result.
 */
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
    if (position == posVS || position == posR)
        return true;
    const bool openValue = position == posL || position == posC || position == posFr;
    return openValue && GivenCaseRule(GivenCase).ToFind != position;
}

TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers, TGivenCase GivenCase,
                         const TNumberFormat& fmt)
{
    // Checked before any text is read, since IsGiven looks the case up only for L, C or fr.
    GivenCaseRule(GivenCase); // refuses any other case
    TJudgement j;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        j.Right[i] = JudgePosition(i, texts[i], Answers[i], fmt);

    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        // With case 1 and everything right, the thirteen judged positions minus L and C give 11; a
        // wrong given value still clears AllRight.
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
