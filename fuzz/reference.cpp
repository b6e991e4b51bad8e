/*
 * Turns typed text into doubles and doubles into text, taking rounding decisions on exact decimal
 * digits rather than on printf output. A double is expanded into a TExact by big-integer
 * arithmetic; Truncated, RestBeyond and Increment then cut it, weigh the part cut off and round.
 * Render passes a value through Hundredths first, then chooses a 15-digit general form or, for a
 * zero count, a two-digit exponent form built on the shortest decimal that reads back. ReadEntry
 * works the other way, settling separators and syntax itself before strtod_l converts.
 */
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdlib.h>

namespace ref {

namespace {

bool IsBlankOrControl(unsigned char c) { return c <= 0x20; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only s is folded to lower case, so word must be given in lower case. The folding is plain ASCII
// and does not depend on the locale.
bool IsWord(const std::string& s, const char* word)
{
    if (s.size() != std::strlen(word))
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

// sign? (digits [. digits*] | . digits) ([eE] sign? digits)?
bool IsDecimalNumber(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, while "", "+" and "."
    // stop here.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    // Leftover characters fail the text: "0x10" stops at the x, and an embedded NUL is refused
    // too, so c_str() later covers the whole string.
    return i == s.size();
}

// The exact decimal value of a positive finite double: digits (first one non-zero, no
// trailing zeros) and the power of ten of the first digit.
struct TExact {
    std::string Digits;
    int Exponent = 0;
};

// Base 10^9 limbs, least significant first.
using TBig = std::vector<std::uint32_t>;

void Multiply(TBig& big, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : big) {
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v % 1'000'000'000);
        carry = v / 1'000'000'000;
    }
    // The carry stays below factor, but 5^13 = 1220703125 exceeds one limb, so a carry can need
    // two: 1220703124 is pushed as 220703124, then 1.
    while (carry) {
        big.push_back(static_cast<std::uint32_t>(carry % 1'000'000'000));
        carry /= 1'000'000'000;
    }
}

// Needs at least one limb and a non-zero top limb. Lower limbs are padded to nine digits, so {5,
// 1} gives "1000000005" and not "15".
std::string ToDecimal(const TBig& big)
{
    std::string s = std::to_string(big.back());
    for (std::size_t i = big.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(big[i]);
        s += std::string(9 - limb.size(), '0') + limb;
    }
    return s;
}

// Ignores the sign bit; callers pass a positive value. For 0.5 the mantissa is 2^52 and power -53,
// so big becomes 2^52 × 5^53 = 5 × 10^52: 53 digits with scale 53, hence Exponent -1 and Digits
// "5".
TExact ExactDecimal(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int power = -1074;
    // Normal numbers have an implicit top bit that is not stored. Subnormals lack it and share the
    // power -1074 of the smallest normals.
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        power = biased - 1075;
    }
    // x = mantissa × 2^power = mantissa × 5^-power / 10^-power for negative powers
    TBig big{static_cast<std::uint32_t>(mantissa % 1'000'000'000),
             static_cast<std::uint32_t>(mantissa / 1'000'000'000 % 1'000'000'000),
             static_cast<std::uint32_t>(mantissa / 1'000'000'000'000'000'000)};
    // The mantissa is below 2^53, about 9.0 × 10^15, so upper limbs can be zero. Left in place,
    // they would give ToDecimal leading zeros and spoil the digit count behind Exponent.
    while (big.size() > 1 && big.back() == 0)
        big.pop_back();
    int scale = 0;
    // in steps of 2^29 and 5^13, the largest powers that keep a limb product in 64 bits
    if (power >= 0) {
        for (int left = power; left > 0; left -= 29)
            Multiply(big, std::uint32_t{1} << std::min(left, 29));
    } else {
        for (int left = -power; left > 0; left -= 13) {
            std::uint32_t factor = 1;
            for (int i = 0; i < std::min(left, 13); ++i)
                factor *= 5;
            Multiply(big, factor);
        }
        scale = -power;
    }
    TExact e;
    e.Digits = ToDecimal(big);
    // Must be computed before the trailing zeros go, as it counts every digit of the scaled
    // integer.
    e.Exponent = static_cast<int>(e.Digits.size()) - 1 - scale;
    while (e.Digits.size() > 1 && e.Digits.back() == '0')
        e.Digits.pop_back();
    return e;
}

// The digits plus one unit in their last place; a carry out of the first digit raises
// the exponent and keeps the count of digits.
TExact Increment(TExact e)
{
    // "129" becomes "130"; "999" turns to "000", then "100" with Exponent one higher.
    std::size_t i = e.Digits.size();
    while (i > 0 && e.Digits[i - 1] == '9')
        e.Digits[--i] = '0';
    if (i > 0) {
        ++e.Digits[i - 1];
    } else {
        e.Digits.insert(0, "1");
        e.Digits.pop_back();
        ++e.Exponent;
    }
    return e;
}

enum class TRest { Below, Half, Above };

// The part of e beyond its first n digits, against half a unit of the n-th.
TRest RestBeyond(const TExact& e, std::size_t n)
{
    if (e.Digits.size() <= n)
        return TRest::Below; // nothing beyond: zero
    const char first = e.Digits[n];
    // The first digit beyond the cut decides unless it is a 5: cut to two digits, "125" is Half
    // and "1251" is Above. This holds for digits from ExactDecimal, not for ones padded by
    // Truncated.
    if (first != '5')
        return first < '5' ? TRest::Below : TRest::Above;
    return e.Digits.size() > n + 1 ? TRest::Above : TRest::Half; // no trailing zeros kept
}

// Gives exactly n digits, padding with zeros if there are fewer. Exponent belongs to the first
// digit, so it stays valid.
TExact Truncated(TExact e, std::size_t n)
{
    if (e.Digits.size() > n)
        e.Digits.resize(n);
    else
        e.Digits.resize(n, '0');
    return e;
}

bool ReadsBackAs(const TExact& e, double x)
{
    std::string s = e.Digits.substr(0, 1) + "." + e.Digits.substr(1) + "e" + std::to_string(e.Exponent);
    return std::strtod(s.c_str(), nullptr) == x;
}

// The shortest decimal that converts back to x (positive, finite); of two candidates
// of that length, the nearer.
TExact Shortest(double x)
{
    // At each length the two neighbours of x are tried. 0.3 is stored slightly below 0.3, so at
    // one digit 2e-1 fails and 3e-1 reads back, giving "3".
    const TExact exact = ExactDecimal(x);
    for (std::size_t n = 1; n <= 17; ++n) {
        if (exact.Digits.size() <= n)
            return exact;
        const TExact down = Truncated(exact, n);
        const TExact up = Increment(down);
        const bool downOk = ReadsBackAs(down, x);
        const bool upOk = ReadsBackAs(up, x);
        // Both can read back where doubles are sparse: the smallest subnormal, about 4.94e-324,
        // accepts 4e-324 and 5e-324, and the rest beginning with 9 selects 5.
        if (downOk && upOk) {
            switch (RestBeyond(exact, n)) {
            case TRest::Below: return down;
            case TRest::Above: return up;
            case TRest::Half: return (down.Digits.back() - '0') % 2 == 0 ? down : up;
            }
        }
        if (downOk)
            return down;
        if (upOk)
            return up;
    }
    std::abort(); // 17 digits always read back
}

std::string WithoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::string ExponentText(int e) { return std::string("E") + (e < 0 ? "-" : "") + std::to_string(std::abs(e)); }

// Plain notation for exponents -5 to 14, otherwise an exponent form. With "." as dec, "125" gives
// "0.0125" at -2, "12.5" at 1, "12500" at 4 and "1.25E15" at 15.
std::string GeneralText(bool negative, const TExact& rounded, const std::string& dec)
{
    const std::string d = WithoutTrailingZeros(rounded.Digits);
    const int e = rounded.Exponent;
    std::string out = negative ? "-" : "";
    if (e >= -5 && e <= 14) {
        if (e < 0)
            return out + "0" + dec + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
        const auto whole = static_cast<std::size_t>(e + 1);
        if (d.size() <= whole)
            return out + d + std::string(whole - d.size(), '0');
        return out + d.substr(0, whole) + dec + d.substr(whole);
    }
    out += d.substr(0, 1);
    if (d.size() > 1)
        out += dec + d.substr(1);
    return out + ExponentText(e);
}

// x to k significant digits, a half away from zero judged on its shortest decimal.
std::string ExponentFormText(double x, std::size_t k, const std::string& dec)
{
    const TExact shortest = Shortest(std::fabs(x));
    TExact m = Truncated(shortest, k);
    // Using the shortest digits makes 0.00125 a true half, whichever side its binary value lies
    // on: to two digits it gives "1.3E-3". Zeros are kept here, so 0.004 gives "4.0E-3".
    if (shortest.Digits.size() > k && shortest.Digits[k] >= '5')
        m = Increment(m);
    std::string out = std::signbit(x) ? "-" : "";
    return out + m.Digits.substr(0, 1) + dec + m.Digits.substr(1) + ExponentText(m.Exponent);
}

} // namespace

const TFormat& FormatNumber(unsigned index)
{
    static const TFormat formats[FormatCount] = {
        {".", ","}, {",", "."},
        {",", " "}, {",", "\xE2\x80\xAF"},    // narrow no-break space
        {".", "'"}, {"\xD9\xAB", "\xD9\xAC"}, // Arabic decimal and thousands separators
        {",", ","}, {".", "."},
    };
    // The index wraps, so any unsigned value selects a format: 8 gives the first again.
    return formats[index % FormatCount];
}

std::optional<double> ReadEntry(const std::string& text, const TFormat& fmt)
{
    // Group marks are refused, not skipped, and before trimming: with a blank as mark, even a
    // leading blank invalidates the text. With equal separators the mark is read as the decimal
    // one.
    if (fmt.Thousands != fmt.Decimal && text.find(fmt.Thousands) != std::string::npos)
        return std::nullopt;
    // Has to precede the replacement below, after which a typed "." could not be told from a
    // converted separator.
    if (fmt.Decimal != "." && text.find('.') != std::string::npos)
        return std::nullopt;
    std::string s = text;
    // Only the first separator is converted; a second one fails the syntax check.
    if (const auto at = s.find(fmt.Decimal); at != std::string::npos)
        s.replace(at, fmt.Decimal.size(), ".");
    std::size_t first = 0, last = s.size();
    while (first < last && IsBlankOrControl(static_cast<unsigned char>(s[first])))
        ++first;
    while (last > first && IsBlankOrControl(static_cast<unsigned char>(s[last - 1])))
        --last;
    s = s.substr(first, last - first);

    std::string word = s;
    bool negative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.erase(0, 1);
    }
    // The words must be tried before the number syntax, which would refuse them. A typed infinity
    // is therefore accepted, while digits that overflow, such as "1e999", are not.
    if (IsWord(word, "inf"))
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (IsWord(word, "nan"))
        return std::nan("");

    if (!IsDecimalNumber(s))
        return std::nullopt;
    // In the C locale, whatever the process's: its point is "." and nothing beyond the
    // checked syntax is left for strtod to interpret.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const double v = strtod_l(s.c_str(), &end, c);
    if (end != s.c_str() + s.size())
        std::abort();
    if (std::isinf(v))
        return std::nullopt; // beyond the double range
    return v;                // below it: zero, or the subnormal strtod rounds to
}

std::string ConversionMessage(const std::string& text) { return '"' + text + "\" is an invalid float"; }

const char* FaultMessage(TFault fault)
{
    switch (fault) {
    case TFault::InvalidOp: return "Invalid floating point operation";
    case TFault::Overflow: return "Floating point overflow";
    case TFault::None: break;
    }
    return "";
}

std::optional<std::int64_t> RoundHalfEven(double y)
{
    // floor and the difference are exact for every double
    const double below = std::floor(y);
    const double fraction = y - below;
    double n = below;
    // Floor rounds downward for negatives too: -2.5 gives below -3 and fraction 0.5, and since -3
    // is odd the result is -2. 2.5 stays at 2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2) != 0))
        n = below + 1;
    // Guards the cast, which is undefined out of range. The upper bound 2^63 is excluded because
    // int64 ends one below it, and the negated test also catches NaN.
    if (!(n >= -9223372036854775808.0 && n < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<std::int64_t>(n);
}

THundredths Hundredths(double x)
{
    if (!std::isfinite(x))
        return {TFault::InvalidOp, 0};
    const double y = 100.0 * x;
    // Overflow means the product itself left the double range, as for 1e307. A finite product
    // outside int64, as for 1e17, is InvalidOp below.
    if (std::isinf(y))
        return {TFault::Overflow, 0};
    const auto n = RoundHalfEven(y);
    if (!n)
        return {TFault::InvalidOp, 0};
    return {TFault::None, *n};
}

TRendering Render(double x, const TFormat& fmt)
{
    TRendering r;
    // Negative zero compares equal as well and loses its sign.
    if (x == 0) {
        r.Texts = {"0"};
        return r;
    }
    const THundredths h = Hundredths(x);
    if (h.Fault != TFault::None) {
        r.Fault = h.Fault;
        return r;
    }
    // A non-zero x too small for one hundredth still shows its size: 0.004 becomes "4.0E-3" with a
    // point as separator.
    if (h.Count == 0) {
        r.Texts = {ExponentFormText(x, 2, fmt.Decimal)};
        return r;
    }
    const double value = static_cast<double>(h.Count) / 100.0;
    const TExact exact = ExactDecimal(std::fabs(value));
    const TExact down = Truncated(exact, 15);
    // 0.29 is stored just below 0.29: its first 15 digits are 289999999999999 and the next is 9,
    // so Increment restores "0.29". A tie is 123456789012345.5, which yields texts ending in 345
    // and 346.
    switch (RestBeyond(exact, 15)) {
    case TRest::Below: r.Texts = {GeneralText(value < 0, down, fmt.Decimal)}; break;
    case TRest::Above: r.Texts = {GeneralText(value < 0, Increment(down), fmt.Decimal)}; break;
    case TRest::Half:
        r.Texts = {GeneralText(value < 0, down, fmt.Decimal), GeneralText(value < 0, Increment(down), fmt.Decimal)};
        break;
    }
    return r;
}

std::int32_t SuccessRate(std::int32_t right, std::int32_t posed)
{
    // Widened before multiplying, so no int32 value overflows. The rounding expects right not
    // negative and posed above zero.
    const std::int64_t hundredfold = std::int64_t{right} * 100;
    std::int64_t q = hundredfold / posed;
    const std::int64_t twiceRest = 2 * (hundredfold % posed);
    // 1 of 8 is 12.5 and stays at the even 12; 3 of 8 is 37.5 and goes up to 38.
    if (twiceRest > posed || (twiceRest == posed && q % 2 != 0))
        ++q;
    return static_cast<std::int32_t>(q);
}

std::string Quote(const std::string& bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes) {
        // Quotes and backslashes are escaped as well, so a \x sequence in the output always stands
        // for one byte.
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

} // namespace ref
