#include "formatting.h"

#include "errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rlc {

namespace {

// The decimal digits and exponent of a finite non-zero |x|, as to_chars writes them in
// scientific notation: precision < 0 asks for the shortest text that reads back as x.
struct TDecimal {
    std::string digits; // no point, first digit non-zero
    int exponent = 0;   // value = d.ddd × 10^exponent
};

TDecimal Decompose(double x, int precision)
{
    char buf[64];
    const auto res = precision < 0
        ? std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                        precision);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    TDecimal d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    const auto exp = text.substr(e + 1);
    std::from_chars(exp.data() + (exp[0] == '+' ? 1 : 0), exp.data() + exp.size(),
                    d.exponent);
    return d;
}

void DropTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

std::string ExponentSuffix(int exponent)
{
    return (exponent < 0 ? "E-" : "E") + std::to_string(std::abs(exponent));
}

} // namespace

double RealPower(double x, int n)
{
    double acc = 1;
    for (long long i = 0, count = std::llabs(n); i < count; ++i)
        acc = CheckedProduct(acc, x);
    if (n < 0) {
        if (acc == 0)
            throw EZeroDivide();
        acc = 1 / acc;
    }
    return acc;
}

std::string GeneralForm(double x, const TNumberFormat& fmt)
{
    if (x == 0)
        return "0";
    TDecimal d = Decompose(x, 14);
    DropTrailingZeros(d.digits);
    std::string out = std::signbit(x) ? "-" : "";
    const int e = d.exponent;
    if (e >= -5 && e <= 14) {
        if (e < 0) {
            out += "0" + fmt.DecimalSeparator + std::string(static_cast<std::size_t>(-e - 1), '0') +
                   d.digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(e + 1);
            if (d.digits.size() <= intDigits) {
                out += d.digits + std::string(intDigits - d.digits.size(), '0');
            } else {
                out += d.digits.substr(0, intDigits) + fmt.DecimalSeparator +
                       d.digits.substr(intDigits);
            }
        }
        return out;
    }
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        out += fmt.DecimalSeparator + d.digits.substr(1);
    return out + ExponentSuffix(e);
}

std::string ExponentForm(double x, int k, const TNumberFormat& fmt)
{
    if (x == 0 || !std::isfinite(x))
        throw EInvalidOp();
    k = std::clamp(k, 2, 17);
    TDecimal d = Decompose(x, -1);
    if (d.digits.size() > static_cast<std::size_t>(k)) {
        const bool up = d.digits[static_cast<std::size_t>(k)] >= '5';
        d.digits.resize(static_cast<std::size_t>(k));
        if (up) {
            int i = k - 1;
            for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                d.digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(0, "1");
                d.digits.pop_back();
                ++d.exponent;
            }
        }
    }
    d.digits.resize(static_cast<std::size_t>(k), '0');
    std::string out = std::signbit(x) ? "-" : "";
    out += d.digits.substr(0, 1) + fmt.DecimalSeparator + d.digits.substr(1);
    return out + ExponentSuffix(d.exponent);
}

std::string FormatValue(double value, int decimals, const TNumberFormat& fmt)
{
    if (value == 0)
        return "0";
    if (decimals < 0)
        return "";
    const double p = RealPower(10, decimals);
    const std::int64_t n = RoundToInt64(CheckedProduct(p, value));
    const double r = static_cast<double>(n) / p;
    if (RealPower(10, -decimals) > std::fabs(r))
        return ExponentForm(value, std::clamp(decimals, 2, 15), fmt);
    return GeneralForm(r, fmt);
}

} // namespace rlc
