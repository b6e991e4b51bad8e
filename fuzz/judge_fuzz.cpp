// Thirteen typed entries judged against a generated exercise come out exactly as the
// independent reader, rounding and rendering predict: the first box in field order that
// cannot be read or compared raises its error with its kind, box, text and message, and
// nothing is judged; otherwise right boxes keep their text, every wrong or empty box gets
// a correction that reads back as its answer, judging the corrected boxes again finds
// them all right, and the score follows the counters by exact integer rounding.
//
// Input: 8 bytes seed of the exercise; 1 byte number format and enabled circuits; 4 and
// 4 bytes for the counters; then one line per box from L on. A line starting with "="
// is the answer as the reference renders it followed by the rest of the line; "~" is
// the answer one hundredth up, rendered; any other line is typed as it stands.
#include "errors.h"
#include "generation.h"
#include "judging.h"
#include "reference.h"
#include "score.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string Describe(const rlc::TFieldTexts& texts, const rlc::TAnswers& answers)
{
    std::string s;
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "  box %2d answer %.17g typed ", i, answers[i]);
        s += buf + ref::Quote(texts[i]) + "\n";
    }
    return s;
}

[[noreturn]] void Fail(const rlc::TFieldTexts& texts, const rlc::TAnswers& answers, const std::string& what)
{
    std::fprintf(stderr, "judging: %s\n%s", what.c_str(), Describe(texts, answers).c_str());
    std::abort();
}

// The verdict the rules give for one box, or its error.
struct TPrediction {
    std::optional<rlc::TEntryErrorKind> Error;
    std::string Message;
    bool Right = false;
};

TPrediction Predict(const std::string& text, double answer, const ref::TFormat& fmt)
{
    if (text.empty())
        return {};
    const std::optional<double> value = ref::ReadEntry(text, fmt);
    if (!value)
        return {rlc::TEntryErrorKind::Conversion, ref::ConversionMessage(text)};
    const ref::THundredths typed = ref::Hundredths(*value);
    if (typed.Fault == ref::TFault::Overflow)
        return {rlc::TEntryErrorKind::Overflow, ref::FaultMessage(typed.Fault)};
    if (typed.Fault == ref::TFault::InvalidOp)
        return {rlc::TEntryErrorKind::InvalidOp, ref::FaultMessage(typed.Fault)};
    return {std::nullopt, "", typed.Count == ref::Hundredths(answer).Count};
}

const char* KindName(rlc::TEntryErrorKind kind)
{
    switch (kind) {
    case rlc::TEntryErrorKind::Conversion: return "conversion";
    case rlc::TEntryErrorKind::InvalidOp: return "invalid operation";
    case rlc::TEntryErrorKind::Overflow: return "overflow";
    }
    return "?";
}

struct TInput {
    std::uint64_t Seed = 0;
    unsigned Selector = 0;
    std::int32_t QuestionCount = 1; // this exercise included
    std::int32_t CorrectCount = 0;  // before it
};

std::string Rendered(double x, const ref::TFormat& fmt)
{
    const ref::TRendering r = ref::Render(x, fmt);
    return r.Texts.empty() ? std::string() : r.Texts.front();
}

} // namespace

// The reference must first give the worked examples of the success rate.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::int32_t examples[][3] = {
        {0, 1, 0},     {1, 8, 12},     {3, 8, 38}, {1, 2, 50}, {99, 200, 50}, {101, 200, 50},
        {59, 100, 59}, {119, 200, 60}, {5, 8, 62}, {2, 3, 67}, {1, 1, 100},
    };
    for (const auto& e : examples)
        if (ref::SuccessRate(e[0], e[1]) != e[2])
            std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t Header = 17;
    if (size < Header)
        return 0;
    TInput in;
    std::memcpy(&in.Seed, data, 8);
    in.Selector = data[8];
    std::uint32_t posed, right;
    std::memcpy(&posed, data + 9, 4);
    std::memcpy(&right, data + 13, 4);
    in.QuestionCount = static_cast<std::int32_t>(1 + posed % 0x7FFFFFFFu);
    in.CorrectCount = static_cast<std::int32_t>(right % static_cast<std::uint32_t>(in.QuestionCount));

    const ref::TFormat& f = ref::FormatNumber(in.Selector % ref::FormatCount);
    const rlc::TNumberFormat fmt{f.Decimal, f.Thousands};
    rlc::TCircuitEnabled enabled;
    const unsigned circuits = (in.Selector / ref::FormatCount) % 3;
    enabled[rlc::ctSeries] = circuits != 2;
    enabled[rlc::ctParallel] = circuits != 1;

    rlc::TStdRandomSource rnd(in.Seed);
    rlc::TValues values;
    rlc::TAnswers answers;
    const rlc::TGivenCase GivenCase = rlc::GenerateExercise(enabled, rnd, values, answers).GivenCase;

    rlc::TFieldTexts texts;
    const std::string_view lines(reinterpret_cast<const char*>(data + Header), size - Header);
    std::size_t at = 0;
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount && at <= lines.size(); ++i) {
        std::size_t end = lines.find('\n', at);
        if (end == std::string_view::npos)
            end = lines.size();
        std::string line(lines.substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line[0] == '=')
            line = Rendered(answers[i], f) + line.substr(1);
        else if (!line.empty() && line[0] == '~')
            line = Rendered(answers[i] + 0.01, f) + line.substr(1);
        texts[i] = line;
    }

    // The first box that fails decides the error; nothing is judged then.
    rlc::TByPosition<bool> rightBoxes;
    bool allRight = true;
    int failing = 0;
    TPrediction failure;
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        const TPrediction p = Predict(texts[i], answers[i], f);
        if (p.Error) {
            failing = i;
            failure = p;
            break;
        }
        rightBoxes[i] = p.Right;
        allRight = allRight && p.Right;
    }

    rlc::TJudgement j;
    try {
        j = rlc::JudgeExercise(texts, answers, GivenCase, fmt);
    } catch (const rlc::EEntryError& e) {
        if (!failing)
            Fail(texts, answers, std::string("raised \"") + e.what() + "\" for box " + std::to_string(e.Position));
        if (e.Position != failing || e.Kind != *failure.Error || e.Text != texts[failing] ||
            e.Message != failure.Message)
            Fail(texts, answers,
                 "error " + std::string(KindName(e.Kind)) + " in box " + std::to_string(e.Position) + " text " +
                     ref::Quote(e.Text) + " message " + ref::Quote(e.Message) + "; expected " +
                     KindName(*failure.Error) + " in box " + std::to_string(failing) + " message " +
                     ref::Quote(failure.Message));
        // what() is a C string: the message up to a typed NUL
        if (std::string_view(e.what()) != std::string_view(failure.Message.c_str()))
            Fail(texts, answers, "what() " + ref::Quote(e.what()));
        return 0;
    }
    if (failing)
        Fail(texts, answers,
             "judged, but box " + std::to_string(failing) + " fails with " + ref::Quote(failure.Message));

    if (j.AllRight != allRight)
        Fail(texts, answers, allRight ? "judged wrong, all are right" : "judged all right");
    int rightValues = 0;
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
        rightValues += rightBoxes[i] && !rlc::IsGiven(i, GivenCase);
    if (j.RightValues != rightValues)
        Fail(texts, answers,
             std::to_string(j.RightValues) + " right values counted, " + std::to_string(rightValues) + " are right");
    rlc::TFieldTexts corrected = texts;
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        const std::string box = "box " + std::to_string(i);
        if (j.Right[i] != rightBoxes[i])
            Fail(texts, answers, box + (rightBoxes[i] ? " judged wrong" : " judged right"));
        if (rightBoxes[i]) {
            if (j.Corrections[i])
                Fail(texts, answers, box + " is right but corrected to " + ref::Quote(*j.Corrections[i]));
            continue;
        }
        if (!j.Corrections[i])
            Fail(texts, answers, box + " is wrong but not corrected");
        const std::string& shown = *j.Corrections[i];
        const std::optional<double> back = ref::ReadEntry(shown, f);
        if (!back || ref::Hundredths(*back).Fault != ref::TFault::None ||
            ref::Hundredths(*back).Count != ref::Hundredths(answers[i]).Count)
            Fail(texts, answers, box + " corrected to " + ref::Quote(shown) + ", which is not its answer");
        corrected[i] = shown;
    }

    const rlc::TJudgement again = rlc::JudgeExercise(corrected, answers, GivenCase, fmt);
    if (!again.AllRight)
        Fail(corrected, answers, "the corrected boxes are not all right");
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
        if (!again.Right[i] || again.Corrections[i])
            Fail(corrected, answers, "corrected box " + std::to_string(i) + " judged wrong");

    const rlc::TScore s = rlc::ScoreExercise(allRight, in.QuestionCount, in.CorrectCount);
    const std::int32_t count = in.CorrectCount + (allRight ? 1 : 0);
    const std::int32_t rate = ref::SuccessRate(count, in.QuestionCount);
    const rlc::TBandColour band = rate <= 49 ? rlc::bcRed : rate <= 59 ? rlc::bcYellow : rlc::bcLime;
    if (s.CorrectCount != count || s.CounterText != std::to_string(count) || s.SuccessRate != rate ||
        s.SuccessText != std::to_string(rate) + "%" || s.Band != band) {
        std::fprintf(stderr, "score of %d right of %d: %d \"%s\" %d \"%s\" band %d; expected %d %d%% band %d\n", count,
                     in.QuestionCount, s.CorrectCount, s.CounterText.c_str(), s.SuccessRate, s.SuccessText.c_str(),
                     s.Band, count, rate, band);
        std::abort();
    }
    return 0;
}
