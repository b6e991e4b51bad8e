/*
 * Writes doubles as text with the user's decimal separator. FormatValue writes whole hundredths of
 * moderate size straight from an integer and sends other values through
 * FormatValueThroughGeneralForm. That one rounds to the decimals asked for, then picks
 * GeneralForm, or ExponentForm where the rounded value is smaller than one unit of the last
 * decimal. Both forms take their digits from Decompose and lay them out as strings. The two paths
 * must agree on the text of a value, so a change to rounding or layout in one has to be made in
 * the other.
 */
#include "formatting.h"

#include "errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace rlc {

namespace {

// The decimal digits and exponent of a finite non-zero |x|, as to_chars writes them in
// scientific notation: precision < 0 asks for the shortest text that reads back as x.
struct TDecimal {
    std::string digits; // no point, first digit non-zero
    int exponent = 0;   // value = d.ddd × 10^exponent
};

// With precision 14, 1500 gives fifteen digits, 15 and thirteen zeros, and exponent 3; with a
// negative precision it gives just 15 and exponent 3.
TDecimal Decompose(double x, int precision)
{
    char buf[64];
    const auto res = precision < 0
                         ? std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific)
                         : std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, precision);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    TDecimal d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    const auto exp = text.substr(e + 1);
    // The plus of an exponent such as e+03 is stepped over because std::from_chars does not accept
    // one.
    std::from_chars(exp.data() + (exp[0] == '+' ? 1 : 0), exp.data() + exp.size(), d.exponent);
    return d;
}

void DropTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

std::string ExponentSuffix(int exponent) { return (exponent < 0 ? "E-" : "E") + std::to_string(std::abs(exponent)); }

// Bounds the separator that Hundredths can place in its fixed buffer; FormatValue checks it before
// calling.
constexpr std::size_t MaxSeparatorBytes = 8;

constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                              "31323334353637383940414243444546474849505152535455565758596061"
                              "62636465666768697071727374757677787980818283848586878889909192"
                              "93949596979899";

// n hundredths as positional decimal: no trailing fraction zeros, no trailing separator.
std::string Hundredths(std::int64_t n, std::string_view separator)
{
    // Filled from the end backwards. An int64 needs at most 19 digits and a sign, which the 24
    // bytes cover beside the separator.
    char buf[24 + MaxSeparatorBytes];
    char* const end = buf + sizeof buf;
    char* p = end;
    // Negated as unsigned, since the lowest int64 has no positive counterpart.
    std::uint64_t u = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const auto fraction = static_cast<unsigned>(u % 100);
    u /= 100;
    if (fraction != 0) {
        // A fraction of 50 is written as 5, so 1250 hundredths become 12.5. Other fractions take
        // both digits, so 7 is written as 07 and -7 hundredths become -0.07.
        if (fraction % 10 == 0) {
            *--p = static_cast<char>('0' + fraction / 10);
        } else {
            p -= 2;
            std::memcpy(p, DigitPairs + 2 * fraction, 2);
        }
        p -= separator.size();
        std::memcpy(p, separator.data(), separator.size());
    }
    while (u >= 100) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (u % 100), 2);
        u /= 100;
    }
    // The last one or two digits are written apart from the loop so that no leading zero appears;
    // a zero whole part still gets its 0.
    if (u >= 10) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * u, 2);
    } else {
        *--p = static_cast<char>('0' + u);
    }
    if (n < 0)
        *--p = '-';
    return std::string(p, end);
}

} // namespace

// Multiplies step by step and inverts at the end for a negative n, so 10 to the -2 is exactly the
// double 1 / 100. An overflow on the way raises EOverflow even where the inverse would be tiny.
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
    // Fourteen places after the first digit make the fifteen significant digits.
    TDecimal d = Decompose(x, 14);
    DropTrailingZeros(d.digits);
    std::string out = std::signbit(x) ? "-" : "";
    const int e = d.exponent;
    if (e >= -5 && e <= 14) {
        // Three positional layouts: 0.05 has digit 5 and exponent -2, so one zero goes after the
        // separator; 1500 has digits 15 and is padded to four; 12.5 has digits 125, split after
        // the second.
        if (e < 0) {
            out += "0" + fmt.DecimalSeparator + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(e + 1);
            if (d.digits.size() <= intDigits) {
                out += d.digits + std::string(intDigits - d.digits.size(), '0');
            } else {
                out += d.digits.substr(0, intDigits) + fmt.DecimalSeparator + d.digits.substr(intDigits);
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
    // Rounding works on the decimal digits, not on the binary value: 0.00445 at two digits has
    // 445, the third digit 5 rounds up, and the result is 4.5E-3.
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
                // Every kept digit was a 9: 0.00995 at two digits goes from 99 to 00, then to 10
                // with the exponent raised from -3 to -2, giving 1.0E-2.
                d.digits.insert(0, "1");
                d.digits.pop_back();
                ++d.exponent;
            }
        }
    }
    // Short digit strings are padded, so 0.004 at two digits reads 4.0E-3.
    d.digits.resize(static_cast<std::size_t>(k), '0');
    std::string out = std::signbit(x) ? "-" : "";
    out += d.digits.substr(0, 1) + fmt.DecimalSeparator + d.digits.substr(1);
    return out + ExponentSuffix(d.exponent);
}

namespace detail {

std::string FormatValueThroughGeneralForm(double value, int decimals, const TNumberFormat& fmt)
{
    // Zero has to leave here, because ExponentForm refuses it.
    if (value == 0)
        return "0";
    if (decimals < 0)
        return "";
    const double p = RealPower(10, decimals);
    const std::int64_t n = RoundToInt64(CheckedProduct(p, value));
    const double r = static_cast<double>(n) / p;
    // True where the value rounds to no unit at all: 0.005 gives 0.5, which rounds to 0, so the
    // text is 5.0E-3. The unrounded value is passed on, since r has lost its digits. One whole
    // hundredth is not below the limit and stays 0.01.
    if (RealPower(10, -decimals) > std::fabs(r))
        return ExponentForm(value, std::clamp(decimals, 2, 15), fmt);
    return GeneralForm(r, fmt);
}

} // namespace detail

std::string FormatValue(double value, int decimals, const TNumberFormat& fmt)
{
    // Up to 10^15 hundredths the general form of n / 100 is the decimal of n hundredths
    // itself (at most fifteen significant digits, which a double holds), so the digits
    // can be written straight from n. Everything else takes the general path.
    if (decimals == 2 && fmt.DecimalSeparator.size() <= MaxSeparatorBytes) {
        const double n = std::nearbyint(100.0 * value); // NaN and infinities fail the test
        const double magnitude = std::fabs(n);
        // Less than one hundredth is left to the general path, which writes 0 or the exponent
        // form. NaN and infinities end there in EInvalidOp.
        if (magnitude >= 1 && magnitude <= 1e15)
            return Hundredths(static_cast<std::int64_t>(n), fmt.DecimalSeparator);
    }
    return detail::FormatValueThroughGeneralForm(value, decimals, fmt);
}

} // namespace rlc
