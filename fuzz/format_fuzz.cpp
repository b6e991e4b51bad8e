// The text shown for a value with two decimals is exactly the one an independent
// rendering, written from the rendering rules with exact decimal arithmetic, predicts:
// its sign, digits, separator and exponent form, or the error where none can be formed.
// Input: eight bytes, then one byte choosing the number format and how the eight bytes
// make the value: the double itself, a count of half-hundredths (every tie of the
// rounding), or a binary fraction.
#include "errors.h"
#include "formatting.h"
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(double x, const char* what, const std::string& detail)
{
    std::fprintf(stderr, "value %.17g (%a): %s\n  %s\n", x, x, what, detail.c_str());
    std::abort();
}

double ValueOf(const std::uint8_t* payload, unsigned mode)
{
    std::uint64_t bits;
    std::memcpy(&bits, payload, sizeof bits);
    switch (mode) {
    case 1: return static_cast<double>(static_cast<std::int64_t>(bits) >> 8) / 200.0;
    case 2:
        return std::ldexp(static_cast<double>(static_cast<std::int32_t>(bits)), -static_cast<int>((bits >> 32) % 64));
    default: {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    }
}

} // namespace

// The reference must first give the worked examples of the rendering rules.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const struct {
        double x;
        const char* text;
    } examples[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {12.5, "12.5"},
        {-1.5, "-1.5"},
        {1234.5678, "1234.57"},
        {223.60679774997902, "223.61"},
        {0.125, "0.12"},
        {0.375, "0.38"},
        {2.345, "2.35"},
        {1.005, "1"},
        {0.006, "0.01"},
        {0.005, "5.0E-3"},
        {0.004, "4.0E-3"},
        {0.001, "1.0E-3"},
        {-0.0037, "-3.7E-3"},
        {0.0031847, "3.2E-3"},
        {3E-12, "3.0E-12"},
        {0.00445, "4.5E-3"},
        {1e15, "1E15"},
        {12345678901234.567, "12345678901234.6"},
    };
    for (const auto& e : examples) {
        const ref::TRendering r = ref::Render(e.x, ref::FormatNumber(0));
        if (r.Texts.size() != 1 || r.Texts[0] != e.text) {
            std::fprintf(stderr, "reference renders %.17g as %s, not %s\n", e.x,
                         r.Texts.empty() ? "nothing" : r.Texts[0].c_str(), e.text);
            std::abort();
        }
    }
    if (ref::Render(12.5, ref::FormatNumber(1)).Texts[0] != "12,5" ||
        ref::Render(0.004, ref::FormatNumber(1)).Texts[0] != "4,0E-3" ||
        ref::Render(2e306, ref::FormatNumber(0)).Fault != ref::TFault::Overflow ||
        ref::Render(1e17, ref::FormatNumber(0)).Fault != ref::TFault::InvalidOp)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    const unsigned selector = data[8];
    const ref::TFormat& f = ref::FormatNumber(selector % ref::FormatCount);
    const rlc::TNumberFormat fmt{f.Decimal, f.Thousands};
    const double x = ValueOf(data, (selector / ref::FormatCount) % 3);

    const ref::TRendering expected = ref::Render(x, f);
    std::string text;
    try {
        text = rlc::FormatValue(x, 2, fmt);
    } catch (const rlc::EOverflow& e) {
        if (expected.Fault != ref::TFault::Overflow)
            Fail(x, "overflowed", e.what());
        return 0;
    } catch (const rlc::EInvalidOp& e) {
        if (expected.Fault != ref::TFault::InvalidOp)
            Fail(x, "failed", e.what());
        return 0;
    }
    if (expected.Fault != ref::TFault::None)
        Fail(x, ref::FaultMessage(expected.Fault), "but shown as " + ref::Quote(text));
    if (std::find(expected.Texts.begin(), expected.Texts.end(), text) == expected.Texts.end())
        Fail(x, ("shown as " + ref::Quote(text)).c_str(), "instead of " + ref::Quote(expected.Texts[0]));
    return 0;
}
