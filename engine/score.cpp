/*
 * Turns the count of right exercises into a rounded percentage, its colour band and the texts to
 * display, with ScoreExercise running the whole chain.
 */
#include "score.h"

#include "errors.h"

namespace rlc {

std::int32_t SuccessRate(std::int32_t CorrectCount, std::int32_t QuestionCount)
{
    if (QuestionCount == 0)
        throw EZeroDivide();
    // Widened first, since a count above 21474836 times 100 would overflow 32 bits. With 2 right
    // of 3, 200 / 3 rounds to 67, which is lime.
    const std::int64_t hundredfold = static_cast<std::int64_t>(CorrectCount) * 100;
    const double quotient = static_cast<double>(hundredfold) / static_cast<double>(QuestionCount);
    return static_cast<std::int32_t>(RoundToInt64(quotient));
}

TBandColour BandOf(std::int32_t rate)
{
    if (rate <= 49)
        return bcRed;
    if (rate <= 59)
        return bcYellow;
    return bcLime;
}

TScore ScoreExercise(bool allRight, std::int32_t QuestionCount, std::int32_t CorrectCount)
{
    TScore s;
    s.CorrectCount = allRight ? CorrectCount + 1 : CorrectCount;
    s.CounterText = std::to_string(s.CorrectCount);
    s.SuccessRate = SuccessRate(s.CorrectCount, QuestionCount);
    s.SuccessText = std::to_string(s.SuccessRate) + "%";
    s.Band = BandOf(s.SuccessRate);
    return s;
}

} // namespace rlc
