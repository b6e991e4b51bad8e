/*
 * Computes with whole numbers and fractions without rounding, by schoolbook arithmetic on base 10⁹
 * limbs. DecimalValue and DoubleValue turn a text or a double into a TRational, the operators
 * combine them, and SquareRootBounds encloses a root between two such fractions. Two rules hold
 * throughout: zero is an empty limb list, which IsZero and Compare rely on, and a zero fraction is
 * not negative, because Compare looks at the signs first.
 */
#include "rational.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace rlc {

namespace {

constexpr std::uint32_t Base = 1000000000;

void Trim(std::vector<std::uint32_t>& limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

// Square and multiply: each set bit of exponent takes in the current square. For exponent 5,
// binary 101, the result is base times base⁴; exponent 0 gives 1.
TNatural PowerOf(std::uint64_t base, int exponent)
{
    TNatural result(1);
    TNatural factor(base);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * factor;
        factor = factor * factor;
    }
    return result;
}

TRational Negated(TRational x)
{
    x.Negative = !x.Negative && !x.Numerator.IsZero();
    return x;
}

} // namespace

TNatural::TNatural(std::uint64_t value)
{
    for (; value; value /= Base)
        Limbs.push_back(static_cast<std::uint32_t>(value % Base));
}

int Compare(const TNatural& a, const TNatural& b)
{
    // Without leading zero limbs, more limbs means a larger number; equal lengths are decided by
    // the highest limb that differs.
    if (a.Limbs.size() != b.Limbs.size())
        return a.Limbs.size() < b.Limbs.size() ? -1 : 1;
    for (std::size_t i = a.Limbs.size(); i-- > 0;)
        if (a.Limbs[i] != b.Limbs[i])
            return a.Limbs[i] < b.Limbs[i] ? -1 : 1;
    return 0;
}

TNatural operator+(const TNatural& a, const TNatural& b)
{
    TNatural sum;
    const std::size_t n = std::max(a.Limbs.size(), b.Limbs.size());
    std::uint32_t carry = 0;
    // The loop runs one step past the longer number when a carry is left: 999999999 + 1 gives the
    // limbs 0 and 1. A digit is at most 1999999999, which fits 32 bits.
    for (std::size_t i = 0; i < n || carry; ++i) {
        std::uint32_t digit = carry + (i < a.Limbs.size() ? a.Limbs[i] : 0) + (i < b.Limbs.size() ? b.Limbs[i] : 0);
        carry = digit >= Base;
        sum.Limbs.push_back(carry ? digit - Base : digit);
    }
    return sum;
}

TNatural operator-(const TNatural& a, const TNatural& b)
{
    if (Compare(a, b) < 0)
        throw std::logic_error("a natural difference below zero");
    TNatural difference = a;
    std::uint32_t borrow = 0;
    // Borrowing adds Base to this limb and takes one from the next: subtracting 1 from the limbs
    // 0, 1 leaves 999999999, 0, and Trim drops the top zero.
    for (std::size_t i = 0; i < difference.Limbs.size(); ++i) {
        const std::uint32_t subtrahend = borrow + (i < b.Limbs.size() ? b.Limbs[i] : 0);
        std::uint32_t& digit = difference.Limbs[i];
        borrow = digit < subtrahend;
        digit = borrow ? digit + Base - subtrahend : digit - subtrahend;
    }
    Trim(difference.Limbs);
    return difference;
}

TNatural operator*(const TNatural& a, const TNatural& b)
{
    TNatural product;
    if (a.IsZero() || b.IsZero())
        return product;
    std::vector<std::uint64_t> sums(a.Limbs.size() + b.Limbs.size(), 0);
    for (std::size_t i = 0; i < a.Limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.Limbs.size(); ++j) {
            // At most (Base - 1)² + 2(Base - 1) = Base² - 1, below 10¹⁸ and so within 64 bits; the
            // carry stays below Base.
            const std::uint64_t t = sums[i + j] + std::uint64_t(a.Limbs[i]) * b.Limbs[j] + carry;
            sums[i + j] = t % Base;
            carry = t / Base;
        }
        // No earlier row reached this limb, so it is still 0 and the sum is just the carry.
        sums[i + b.Limbs.size()] += carry;
    }
    for (std::uint64_t s : sums)
        product.Limbs.push_back(static_cast<std::uint32_t>(s));
    Trim(product.Limbs);
    return product;
}

TRational operator*(const TRational& a, const TRational& b)
{
    TRational product{a.Negative != b.Negative, a.Numerator * b.Numerator, a.Denominator * b.Denominator};
    product.Negative = product.Negative && !product.Numerator.IsZero();
    return product;
}

TRational operator/(const TRational& a, const TRational& b)
{
    if (b.Numerator.IsZero())
        throw std::domain_error("division by zero");
    return a * TRational{b.Negative, b.Denominator, b.Numerator};
}

TRational operator+(const TRational& a, const TRational& b)
{
    const TNatural x = a.Numerator * b.Denominator;
    const TNatural y = b.Numerator * a.Denominator;
    TRational sum;
    sum.Denominator = a.Denominator * b.Denominator;
    if (a.Negative == b.Negative) {
        sum.Numerator = x + y;
        sum.Negative = a.Negative;
    } else {
        // The signs differ, so the smaller magnitude comes off the larger, as the difference of
        // naturals requires, and the larger one's sign wins: 1/2 + (-3/4) gives 4 and 6 over 8,
        // hence -2/8.
        const bool aLarger = Compare(x, y) >= 0;
        sum.Numerator = aLarger ? x - y : y - x;
        sum.Negative = (aLarger ? a.Negative : b.Negative) && !sum.Numerator.IsZero();
    }
    return sum;
}

TRational operator-(const TRational& a, const TRational& b) { return a + Negated(b); }

int Compare(const TRational& a, const TRational& b)
{
    if (a.Negative != b.Negative)
        return a.Negative ? -1 : 1;
    // Cross-multiplying keeps the order because denominators are positive; between two negatives
    // the larger magnitude is the smaller number.
    const int magnitude = Compare(a.Numerator * b.Denominator, b.Numerator * a.Denominator);
    return a.Negative ? -magnitude : magnitude;
}

TRational DecimalValue(std::string_view text)
{
    TRational value;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        value.Negative = text[i++] == '-';
    int decimals = 0;
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            value.Numerator = value.Numerator * TNatural(10) + TNatural(static_cast<std::uint64_t>(c - '0'));
            decimals += point;
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool down = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        exponent = down ? -exponent : exponent;
    }
    if (!digits || i != text.size())
        throw std::invalid_argument("not a decimal: " + std::string(text));
    // The digits were collected as if there were no point, so the decimals come off the exponent:
    // "3.2E-3" gives 32 and -3 - 1 = -4, hence 32/10000.
    exponent -= decimals;
    if (exponent < 0)
        value.Denominator = PowerOf(10, -exponent);
    else
        value.Numerator = value.Numerator * PowerOf(10, exponent);
    value.Negative = value.Negative && !value.Numerator.IsZero();
    return value;
}

TRational DoubleValue(double x)
{
    if (!std::isfinite(x))
        throw std::domain_error("not a finite double");
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(x), &exponent); // |x| = mantissa · 2^exponent
    TRational value;
    value.Negative = x < 0;
    // frexp leaves a mantissa from 0.5 to below 1, so scaling by 2⁵³ makes it a whole number
    // without rounding: 3 is 0.75 · 2², giving 0.75 · 2⁵³ over 2⁵¹.
    value.Numerator = TNatural(static_cast<std::uint64_t>(std::ldexp(mantissa, 53)));
    exponent -= 53;
    if (exponent < 0)
        value.Denominator = PowerOf(2, -exponent);
    else
        value.Numerator = value.Numerator * PowerOf(2, exponent);
    value.Negative = value.Negative && !value.Numerator.IsZero();
    return value;
}

void SquareRootBounds(const TRational& x, double near, TRational& low, TRational& high)
{
    if (x.Negative || x.Numerator.IsZero() || !(near > 0) || !std::isfinite(near))
        throw std::domain_error("a root of a value not above zero");
    // Newton's step (g + x/g)/2 lies above √x from any start g > 0; from a double's root it
    // takes the error of about 10⁻¹⁶ to about 10⁻³². The root lies between x ÷ high and high.
    const TRational half = DecimalValue("0.5");
    const TRational start = DoubleValue(std::sqrt(near));
    // For x = 2 and a coarse start of 1.5, high would be 1.41667 and low 1.41176, on either side
    // of 1.41421.
    high = (start + x / start) * half;
    low = x / high;
}

} // namespace rlc
