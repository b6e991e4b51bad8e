#include "judging.h"

#include "errors.h"

namespace rlc {

namespace {

bool JudgeEntry(int position, const std::string& text, double answer, const TNumberFormat& fmt)
{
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

} // namespace

TJudgement JudgeExercise(const TFieldTexts& texts, const TAnswers& Answers,
                         const TNumberFormat& fmt)
{
    TJudgement j;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        j.Right[i] = !texts[i].empty() && JudgeEntry(i, texts[i], Answers[i], fmt);

    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        if (!j.Right[i]) {
            j.AllRight = false;
            j.Corrections[i] = FormatValue(Answers[i], 2, fmt);
        }
    }
    return j;
}

} // namespace rlc
