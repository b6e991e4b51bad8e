// A typed text is read and compared exactly as an independent reader and rounding,
// written from the reading rules, predict: valid or not, the value read, the verdict at
// two decimals or the error with its message.
// Input: one byte choosing the number format and the answer, then the typed text.
#include "entry.h"
#include "errors.h"
#include "reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string& text, const char* what, const std::string& detail)
{
    std::fprintf(stderr, "entry %s: %s\n  %s\n", ref::Quote(text).c_str(), what, detail.c_str());
    std::abort();
}

// Answers that sit on the rounding edges, and one far out.
constexpr double Answers[] = {1.5, 0, 0.125, 2.345, 1.005, -12.5, 0.0031847, 223.60679774997902};

bool SameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string Number(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

} // namespace

// The reference must first read the worked examples of the reading rules as they say.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const struct {
        const char* text;
        unsigned format;
        std::optional<double> value;
    } examples[] = {
        {"12.5", 0, 12.5},
        {" 12.5\t", 0, 12.5},
        {"12,5", 1, 12.5},
        {"12.5", 1, std::nullopt},
        {"1,000", 0, std::nullopt},
        {"5.", 0, 5.0},
        {".5", 0, 0.5},
        {".", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"1e", 0, std::nullopt},
        {"1e+", 0, std::nullopt},
        {"1e400", 0, std::nullopt},
        {"1e-400", 0, 0.0},
        {"1 2", 0, std::nullopt},
        {"  ", 0, std::nullopt},
        {"-INF", 0, -HUGE_VAL},
        {"1.2.3", 0, std::nullopt},
        {"0x10", 0, std::nullopt},
        {"infinity", 0, std::nullopt},
        {"+3E-12", 0, 3E-12},
    };
    for (const auto& e : examples) {
        const std::optional<double> v = ref::ReadEntry(e.text, ref::FormatNumber(e.format));
        if (v.has_value() != e.value.has_value() || (v && *v != *e.value)) {
            std::fprintf(stderr, "reference reads %s wrongly\n", e.text);
            std::abort();
        }
    }
    if (!std::isnan(ref::ReadEntry("nAn", ref::FormatNumber(0)).value_or(0)) ||
        ref::Hundredths(2e306).Fault != ref::TFault::Overflow ||
        ref::Hundredths(1e17).Fault != ref::TFault::InvalidOp || ref::Hundredths(0.125).Count != 12 ||
        ref::Hundredths(0.375).Count != 38 || ref::Hundredths(-0.125).Count != -12 ||
        ref::Hundredths(2.345).Count != 235 || ref::Hundredths(1.005).Count != 100)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const ref::TFormat& f = ref::FormatNumber(data[0] % ref::FormatCount);
    const double answer = Answers[(data[0] / ref::FormatCount) % std::size(Answers)];
    const rlc::TNumberFormat fmt{f.Decimal, f.Thousands};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<double> expected = ref::ReadEntry(text, f);
    double value = 0;
    try {
        value = rlc::ReadEntry(text, fmt);
    } catch (const rlc::EConvertError& e) {
        if (expected)
            Fail(text, "rejected, but reads as", Number(*expected));
        // what() is a C string: it ends at a typed NUL
        const std::string message = ref::ConversionMessage(text);
        if (std::string_view(e.what()) != std::string_view(message.c_str()))
            Fail(text, "wrong message", e.what());
        return 0;
    }
    if (!expected)
        Fail(text, "is invalid, but read as", Number(value));
    if (!SameValue(value, *expected))
        Fail(text, "read as", Number(value) + " instead of " + Number(*expected));

    const ref::THundredths typed = ref::Hundredths(value);
    const ref::THundredths right = ref::Hundredths(answer);
    try {
        const bool same = rlc::SameAtTwoDecimals(value, answer);
        if (typed.Fault != ref::TFault::None)
            Fail(text, "compared, but its hundredths fail with", ref::FaultMessage(typed.Fault));
        if (same != (typed.Count == right.Count))
            Fail(text, same ? "judged the same as" : "judged different from", Number(answer));
    } catch (const rlc::EOverflow& e) {
        if (typed.Fault != ref::TFault::Overflow)
            Fail(text, "comparison overflowed", e.what());
    } catch (const rlc::EInvalidOp& e) {
        if (typed.Fault != ref::TFault::InvalidOp)
            Fail(text, "comparison failed", e.what());
    }
    return 0;
}
