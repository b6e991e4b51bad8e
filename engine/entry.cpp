/*
 * Turns typed text into a double under the user's separators, and compares two numbers by whole
 * hundredths. ReadEntry rewrites the decimal separator as a point, strips blanks and one sign, has
 * ScanDecimal check the grammar and then lets std::from_chars compute the value.
 * WithOwnDecimalSeparator runs ReadEntry on the text as typed and as rewritten, so it offers a
 * rewriting only if the first fails and the second reads.
 */
#include "entry.h"

#include "errors.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace rlc {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The word must be in lower case: setting bit 0x20 folds the typed letter, not the word's.
bool EqualsIgnoringCase(std::string_view s, std::string_view word)
{
    if (s.size() != word.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i] | 0x20) != word[i])
            return false;
    return true;
}

// A decimal number as the reader accepts it: digits with an optional point (at least one
// digit in all), then an optional exponent. Returns the decimal order of its first
// significant digit, saturated, for telling an overflow from an underflow.
std::optional<long long> ScanDecimal(std::string_view s)
{
    std::size_t i = 0;
    long long intDigits = 0, leadingFractionZeros = 0, mantissaDigits = 0;
    bool seenSignificant = false, seenPoint = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(c)) {
            ++mantissaDigits;
            if (c != '0')
                seenSignificant = true;
            if (!seenPoint && seenSignificant)
                ++intDigits;
            else if (seenPoint && !seenSignificant)
                ++leadingFractionZeros;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negative = s[i++] == '-';
        const std::size_t first = i;
        // Digits past the cap are read but not added, so a very long exponent cannot overflow and
        // still counts as huge.
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s[i] - '0');
        if (i == first)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != s.size())
        return std::nullopt;
    // The order is the power of ten of the first significant digit: 1200 has four integer digits
    // and gives 3, 0.05 has one leading fraction zero and gives -2. The exponent is added to that.
    return (intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
}

} // namespace

double ReadEntry(const std::string& text, const TNumberFormat& fmt)
{
    const std::string& dec = fmt.DecimalSeparator;
    const std::string& thou = fmt.ThousandSeparator;
    // Thousand separators are refused, not skipped. Where both separators are the same text, it
    // counts as the decimal one.
    if (!thou.empty() && thou != dec && text.find(thou) != std::string::npos)
        throw EConvertError(text);
    // Must come before the rewriting below, after which a typed point could not be told from the
    // user's own separator.
    if (dec != "." && text.find('.') != std::string::npos)
        throw EConvertError(text);

    std::string s = text;
    if (!dec.empty() && dec != ".") {
        // Only the first separator becomes a point. With a decimal comma, 1,2,3 turns into 1.2,3,
        // which ScanDecimal refuses.
        if (const auto at = s.find(dec); at != std::string::npos)
            s = s.substr(0, at) + "." + s.substr(at + dec.size());
    }
    std::string_view v = s;
    while (!v.empty() && IsBlank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && IsBlank(v.back()))
        v.remove_suffix(1);

    bool negative = false;
    // std::from_chars takes no leading plus, so the sign is removed here and applied at the end. A
    // second sign is left in place and fails in ScanDecimal.
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    constexpr double Inf = std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(v, "inf"))
        return negative ? -Inf : Inf;
    if (EqualsIgnoringCase(v, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    const auto order = ScanDecimal(v);
    if (!order)
        throw EConvertError(text);
    double value = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), value);
    // std::from_chars reports the same error for too large and too small and leaves value unset,
    // so the order decides: 1e400 has order 400 and is refused, 1e-400 has order -400 and reads as
    // zero.
    if (res.ec == std::errc::result_out_of_range) {
        if (*order > 0)
            throw EConvertError(text); // beyond the double range
        value = 0;                     // below the smallest double: reads as zero
    } else if (res.ec != std::errc() || res.ptr != v.data() + v.size()) {
        throw EConvertError(text);
    }
    return negative ? -value : value;
}

// Both sides are multiplied by 100 and rounded half to even, so 0.125 becomes 12.5, then 12, and
// matches 0.12. An infinity or NaN passes through the product and raises EInvalidOp in the
// rounding.
bool SameAtTwoDecimals(double typed, double answer)
{
    const double p = RealPower(10, 2);
    return RoundToInt64(CheckedProduct(p, typed)) == RoundToInt64(CheckedProduct(p, answer));
}

} // namespace rlc

namespace rlc {

std::optional<std::string> WithOwnDecimalSeparator(const std::string& text, const TNumberFormat& fmt)
{
    const std::string& own = fmt.DecimalSeparator;
    if (own != "." && own != ",")
        return std::nullopt;
    const char other = own == "." ? ',' : '.';
    const std::size_t at = text.find(other);
    // Exactly one foreign mark and none of the user's own: a text with several marks, such as
    // 1.234.567, leaves open which one is the decimal mark.
    if (at == std::string::npos || text.find(other, at + 1) != std::string::npos || text.find(own) != std::string::npos)
        return std::nullopt;
    std::string rewritten = text;
    rewritten.replace(at, 1, own);
    try {
        ReadEntry(text, fmt);
        return std::nullopt; // it reads as it stands
    } catch (const EConvertError&) {
    }
    try {
        ReadEntry(rewritten, fmt);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return rewritten;
}

} // namespace rlc
