// The worked solution redone by hand: every line of the numbers column, read as the Solution
// table shows it, is evaluated in exact rational arithmetic and must land strictly within half
// a hundredth of the shown result, or say "≈".
#include "formatting.h"
#include "generation.h"
#include "seededsource.h"
#include "workedsolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rlc {
namespace {

// Limbs kept in place, not on the heap: millions of lines are worked out.
class TLimbs {
public:
    // 96 limbs hold 3072 bits, about 924 decimal digits. Operators size their result before
    // trimming it, so a product needs room for the limbs of both factors together.
    static constexpr std::size_t Capacity = 96;
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint32_t& operator[](std::size_t i) { return items_[i]; }
    std::uint32_t operator[](std::size_t i) const { return items_[i]; }
    std::uint32_t& back() { return items_[size_ - 1]; }
    std::uint32_t back() const { return items_[size_ - 1]; }
    void pop_back() { --size_; }
    void push_back(std::uint32_t v)
    {
        resize(size_ + 1);
        items_[size_ - 1] = v;
    }
    // Limbs newly brought into use are zeroed here, because the array starts uninitialised and a
    // shrink leaves old values behind.
    void resize(std::size_t n)
    {
        if (n > Capacity)
            throw std::length_error("a number too long for the reader");
        for (std::size_t i = size_; i < n; ++i)
            items_[i] = 0;
        size_ = n;
    }
    void assign(std::size_t n, std::uint32_t v)
    {
        size_ = 0;
        resize(n);
        for (std::size_t i = 0; i < n; ++i)
            items_[i] = v;
    }
    void shiftUp(std::size_t n) // n zero limbs at the bottom
    {
        resize(size_ + n);
        // Copying from the top down reads each limb before it is overwritten. Going upward would
        // smear the lowest limbs over the rest.
        for (std::size_t i = size_; i-- > n;)
            items_[i] = items_[i - n];
        for (std::size_t i = 0; i < n; ++i)
            items_[i] = 0;
    }
    std::uint32_t* begin() { return items_.data(); }
    std::uint32_t* end() { return items_.data() + size_; }

private:
    std::array<std::uint32_t, Capacity> items_;
    std::size_t size_ = 0;
};

// --- A small unsigned big integer: little-endian 32-bit limbs, no leading zero limb.
class TNatural {
public:
    TNatural() = default;
    // Peels off the low 32 bits first, and zero becomes the empty limb list, the one form of zero
    // that IsZero knows.
    explicit TNatural(std::uint64_t v)
    {
        while (v) {
            limbs_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    bool IsZero() const { return limbs_.empty(); }

    // Length decides first, which is right only while no number carries a leading zero limb. That
    // is why the arithmetic ends in Trim.
    friend int Compare(const TNatural& a, const TNatural& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }
    friend TNatural operator+(const TNatural& a, const TNatural& b)
    {
        TNatural r;
        const std::size_t n = std::max(a.limbs_.size(), b.limbs_.size());
        // One spare limb takes the final carry, and Trim drops it again if it stays zero.
        r.limbs_.resize(n + 1);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            carry += std::uint64_t(a.Limb(i)) + b.Limb(i);
            r.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        r.limbs_[n] = static_cast<std::uint32_t>(carry);
        r.Trim();
        return r;
    }
    // a − b for a ≥ b
    friend TNatural operator-(const TNatural& a, const TNatural& b)
    {
        // Limbs are unsigned, so a negative difference would wrap to a huge number. Callers
        // compare first and subtract the smaller from the larger.
        if (Compare(a, b) < 0)
            throw std::logic_error("negative natural");
        TNatural r;
        r.limbs_.resize(a.limbs_.size());
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::int64_t d = std::int64_t(a.limbs_[i]) - b.Limb(i) - borrow;
            // A negative digit takes 2³² from the next limb. For 0 − 1 in one limb d is −1, borrow
            // becomes 1 and the limb 0xFFFFFFFF, with the next limb paying one.
            borrow = d < 0;
            r.limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        r.Trim();
        return r;
    }
    friend TNatural operator*(const TNatural& a, const TNatural& b)
    {
        TNatural r;
        if (a.IsZero() || b.IsZero())
            return r;
        r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                // This cannot overflow: (2³² − 1)² plus an old limb and a carry, each at most 2³²
                // − 1, comes to exactly 2⁶⁴ − 1.
                carry += std::uint64_t(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j];
                r.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            // Earlier rows reached at most the limb below this one, so the carry is stored and not
            // added.
            r.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        r.Trim();
        return r;
    }
    // The table is built once, on the first call, and larger powers are worked out each time. n
    // must not be negative, as it is used directly as an index.
    static TNatural PowerOfTen(int n)
    {
        static const std::vector<TNatural> table = [] {
            std::vector<TNatural> t;
            for (int i = 0; i < 160; ++i)
                t.push_back(Power10(i));
            return t;
        }();
        return n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : Power10(n);
    }
    static TNatural Power10(int n)
    {
        TNatural r(1);
        const TNatural ten(10);
        // 10⁹ is the largest power of ten that fits in one limb, so n = 20 costs two big steps and
        // two small ones.
        for (; n >= 9; n -= 9)
            r = r * TNatural(1000000000);
        for (; n > 0; --n)
            r = r * ten;
        return r;
    }
    // ⌊√a⌋, bit by bit.
    friend TNatural SquareRoot(TNatural n)
    {
        TNatural root;
        TNatural bit(1);
        // The start is a power of four above n, as the method settles one root bit per two bits of
        // n. For n = 10, which has 4 bits, it is 16; then 4 and 1 are both accepted, and the root
        // is 3.
        bit.ShiftLeft(2 * ((n.Bits() + 1) / 2));
        while (!bit.IsZero()) {
            // The trial needs the root as it stood before the shift below, so the order of these
            // two lines matters.
            const TNatural trial = root + bit;
            root.ShiftRight(1);
            if (Compare(n, trial) >= 0) {
                n = n - trial;
                root = root + bit;
            }
            bit.ShiftRight(2);
        }
        return root;
    }

private:
    // Reads zero beyond the top limb, which lets addition and subtraction run over operands of
    // different lengths.
    std::uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }
    // Counts the significant bits, with 0 for zero, so SquareRoot(0) starts at bit 1, accepts
    // nothing and returns 0.
    int Bits() const
    {
        if (limbs_.empty())
            return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top; top >>= 1)
            ++bits;
        return bits;
    }
    void ShiftLeft(int bits)
    {
        limbs_.shiftUp(static_cast<std::size_t>(bits / 32));
        // Whole limbs have been moved already. With no bits left over, the code below would shift
        // by 32, which is undefined for a 32-bit limb.
        if (bits % 32) {
            std::uint32_t carry = 0;
            for (std::uint32_t& l : limbs_) {
                const std::uint32_t next = l >> (32 - bits % 32);
                l = (l << (bits % 32)) | carry;
                carry = next;
            }
            if (carry)
                limbs_.push_back(carry);
        }
        Trim();
    }
    // bits must also be at least 1, since the next limb is shifted by 32 − bits. Walking upward is
    // right here, because each limb needs its upper neighbour unchanged.
    void ShiftRight(int bits) // bits < 32
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i)
            limbs_[i] = (limbs_[i] >> bits) | (i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - bits) : 0);
        Trim();
    }
    TLimbs limbs_;
};

// --- An exact rational, never reduced: the lines are short enough.
struct TRational {
    // Zero is kept non-negative by every operator, because Compare looks at the signs first and
    // would put −0 below 0.
    bool Negative = false;
    TNatural Num;
    // Stays non-zero: products of non-zero denominators are non-zero, and Reciprocal refuses a
    // zero numerator. The defaults make a fresh value 0/1.
    TNatural Den{1};
};

TRational Negated(TRational a)
{
    a.Negative = !a.Negative && !a.Num.IsZero();
    return a;
}

TRational operator*(const TRational& a, const TRational& b)
{
    return {a.Negative != b.Negative && !a.Num.IsZero() && !b.Num.IsZero(), a.Num * b.Num, a.Den * b.Den};
}

TRational Reciprocal(const TRational& a)
{
    if (a.Num.IsZero())
        throw std::domain_error("division by zero");
    return {a.Negative, a.Den, a.Num};
}

// Brings both to the common denominator and, when the signs differ, takes the smaller magnitude
// from the larger and keeps the larger one's sign. 1/2 + (−3/4) gives x = 4, y = 6 and so −2/8.
TRational operator+(const TRational& a, const TRational& b)
{
    const TNatural x = a.Num * b.Den;
    const TNatural y = b.Num * a.Den;
    TRational r;
    r.Den = a.Den * b.Den;
    if (a.Negative == b.Negative) {
        r.Num = x + y;
        r.Negative = a.Negative;
    } else if (Compare(x, y) >= 0) {
        r.Num = x - y;
        // Equal magnitudes cancel to zero, which must drop the sign. The last branch needs no such
        // test, since y is strictly larger there.
        r.Negative = a.Negative && !r.Num.IsZero();
    } else {
        r.Num = y - x;
        r.Negative = b.Negative;
    }
    return r;
}

TRational operator-(const TRational& a, const TRational& b) { return a + Negated(b); }

int Compare(const TRational& a, const TRational& b)
{
    if (a.Negative != b.Negative)
        return a.Negative ? -1 : 1;
    // Cross-multiplying makes unreduced fractions compare by value, so 2/4 equals 1/2. For two
    // negatives the larger magnitude is the smaller number.
    const int magnitude = Compare(a.Num * b.Den, b.Num * a.Den);
    return a.Negative ? -magnitude : magnitude;
}

TRational Integer(std::uint64_t v) { return {false, TNatural(v), TNatural(1)}; }
TRational PowerOfTen(int e)
{
    const TNatural p = TNatural::PowerOfTen(e < 0 ? -e : e);
    return e < 0 ? TRational{false, TNatural(1), p} : TRational{false, p, TNatural(1)};
}

// --- An interval of rationals: exact except below a square root.
struct TInterval {
    // Low is at most High and the true value lies between them. A number read from the text enters
    // with both ends equal.
    TRational Low, High;
};

TInterval Exact(const TRational& r) { return {r, r}; }
const TRational& Min(const TRational& a, const TRational& b) { return Compare(a, b) <= 0 ? a : b; }
const TRational& Max(const TRational& a, const TRational& b) { return Compare(a, b) >= 0 ? a : b; }

TInterval operator+(const TInterval& a, const TInterval& b) { return {a.Low + b.Low, a.High + b.High}; }
// The least difference takes away the other's High and the greatest its Low, so the ends cross
// over.
TInterval operator-(const TInterval& a, const TInterval& b) { return {a.Low - b.High, a.High - b.Low}; }
TInterval operator*(const TInterval& a, const TInterval& b)
{
    // With mixed signs any pair of ends may give an extreme: [−1, 2] × [−3, 4] has the products 3,
    // −4, −6 and 8, hence [−6, 8].
    const TRational p[] = {a.Low * b.Low, a.Low * b.High, a.High * b.Low, a.High * b.High};
    return {Min(Min(p[0], p[1]), Min(p[2], p[3])), Max(Max(p[0], p[1]), Max(p[2], p[3]))};
}
TInterval operator/(const TInterval& a, const TInterval& b)
{
    // A divisor interval that touches or spans zero has no bounded quotient, so it is refused even
    // if the true divisor is not zero.
    if (Compare(b.Low, Integer(0)) <= 0 && Compare(b.High, Integer(0)) >= 0)
        throw std::domain_error("divisor may be zero");
    // Away from zero 1/x falls as x grows, so the ends swap: [2, 4] becomes [1/4, 1/2].
    return a * TInterval{Reciprocal(b.High), Reciprocal(b.Low)};
}

// √(n/d) = √(n·d)/d, bounded below and above at `digits` decimals.
TRational RootBound(const TRational& r, int digits, bool upper)
{
    if (r.Negative)
        throw std::domain_error("root of a negative number");
    const TNatural scale = TNatural::PowerOfTen(digits);
    // The scale goes in squared because it comes out of the root once. For √2 at two decimals,
    // ⌊√20000⌋ = 141 gives the bounds 1.41 and 1.42.
    TNatural root = SquareRoot(r.Num * r.Den * scale * scale);
    // One unit is added even when the root is exact, so √4 also gets two different ends.
    if (upper)
        root = root + TNatural(1);
    return {false, root, r.Den * scale};
}

TInterval Root(const TInterval& a, int digits)
{
    return {RootBound(a.Low, digits, false), RootBound(a.High, digits, true)};
}

// --- The parser of one line of the numbers column.
class TLineReader {
public:
    TLineReader(std::string_view text, std::string_view separator, int rootDigits)
        : text_(text), separator_(separator), rootDigits_(rootDigits)
    {}

    // Reads by recursive descent, Sum over Product over Power over Primary, each level binding
    // tighter and all of them advancing pos_. Text left at the end is an error, so a stray unit
    // cannot pass unnoticed.
    TInterval Whole()
    {
        TInterval v = Sum();
        Blanks();
        if (pos_ != text_.size())
            Fail("unexpected text");
        return v;
    }

    // A decimal as FormatValue writes it: sign, digits, separator, digits, E and exponent.
    static TRational Decimal(std::string_view text, std::string_view separator)
    {
        // The root precision is irrelevant here, since this path goes straight to Number and never
        // reaches a root.
        TLineReader r(text, separator, 0);
        // A result carries an ASCII hyphen as its sign, while Sum recognises just the typographic
        // minus between operands.
        bool negative = r.Take("-");
        TRational v = r.Number();
        if (r.Take("E")) {
            const bool down = r.Take("-");
            int e = 0;
            while (r.pos_ < text.size() && IsDigit(text[r.pos_]))
                e = e * 10 + (text[r.pos_++] - '0');
            // 3.2E-3 becomes 32/10 × 1/1000, still exact.
            v = v * PowerOfTen(down ? -e : e);
        }
        if (r.pos_ != text.size())
            r.Fail("not a decimal");
        return negative ? Negated(v) : v;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    [[noreturn]] void Fail(const char* what) const
    {
        throw std::runtime_error(std::string(what) + " at " + std::to_string(pos_) + " in \"" + std::string(text_) +
                                 "\"");
    }
    void Blanks()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    // Skips blanks before comparing, and they stay skipped when the token does not match.
    // Otherwise the position moves only on a match.
    bool Take(std::string_view token)
    {
        Blanks();
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    // Works left to right over whole products, so 10 − 2,5 × 0,5 subtracts 1,25 and gives 8,75.
    TInterval Sum()
    {
        TInterval v = Product();
        for (;;) {
            if (Take("+"))
                v = v + Product();
            else if (Take("−"))
                v = v - Product();
            else
                return v;
        }
    }
    // Division and multiplication rank equally from left to right: 1 / (a) × 10⁶ is the quotient
    // times 10⁶, not 1 over the product.
    TInterval Product()
    {
        TInterval v = Power();
        for (;;) {
            if (Take("×"))
                v = v * Power();
            else if (Take("/"))
                v = v / Power();
            else
                return v;
        }
    }
    // A superscript exponent after a primary: x², 10⁶, 10⁻⁶.
    TInterval Power()
    {
        TInterval v = Primary();
        // Every superscript begins with one of these two bytes in UTF-8.
        if (pos_ >= text_.size() || (text_[pos_] != '\xE2' && text_[pos_] != '\xC2'))
            return v;
        const bool negative = Take("⁻");
        static const char* const Superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        // −1 means that no digit has been seen, which keeps a missing exponent apart from ⁰. A
        // typographic minus right after a number also passes the byte test above and must leave
        // here unread.
        int e = -1;
        for (bool more = true; more;) {
            more = false;
            // The scan goes on after a match, so ¹² is read in one pass and ²¹ in two. A pass
            // without a match ends the exponent.
            for (int d = 0; d < 10; ++d) {
                if (text_.substr(pos_).starts_with(Superscripts[d])) {
                    pos_ += std::string_view(Superscripts[d]).size();
                    e = (e < 0 ? 0 : e * 10) + d;
                    more = true;
                }
            }
        }
        if (e < 0) {
            if (negative)
                Fail("a minus without an exponent");
            return v;
        }
        TInterval r = Exact(Integer(1));
        for (int i = 0; i < e; ++i)
            r = r * v;
        // 10⁻⁶ is 1 over 10⁶, so a zero base with a negative exponent throws in the division.
        return negative ? Exact(Integer(1)) / r : r;
    }
    TInterval Primary()
    {
        if (Take("(")) {
            TInterval v = Sum();
            if (!Take(")"))
                Fail("missing )");
            return v;
        }
        if (Take("√")) {
            if (!Take("("))
                Fail("√ without (");
            TInterval v = Sum();
            if (!Take(")"))
                Fail("missing )");
            // The one place where a line stops being exact; the digits asked for set how narrow
            // the interval is.
            return Root(v, rootDigits_);
        }
        Blanks();
        return Exact(Number());
    }
    // Collects the digits as one integer and counts those after the separator: 71,2124 is 712124 ×
    // 10⁻⁴. The separator counts once, and only between two digits.
    TRational Number()
    {
        TNatural digits;
        int decimals = 0;
        bool any = false;
        bool fraction = false;
        for (;;) {
            if (pos_ < text_.size() && IsDigit(text_[pos_])) {
                digits = digits * TNatural(10) + TNatural(static_cast<std::uint64_t>(text_[pos_] - '0'));
                any = true;
                decimals += fraction;
                ++pos_;
            } else if (!fraction && any && text_.substr(pos_).starts_with(separator_) &&
                       pos_ + separator_.size() < text_.size() && IsDigit(text_[pos_ + separator_.size()])) {
                fraction = true;
                pos_ += separator_.size();
            } else {
                break;
            }
        }
        if (!any)
            Fail("a number expected");
        return TRational{false, digits, TNatural(1)} * PowerOfTen(-decimals);
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
    int rootDigits_;
};

// Undecided means that the interval still straddled a limit at the highest precision. The tests
// accept it for neither kind of line.
enum class TLanding { Within, Outside, Undecided };

struct TLineCheck {
    bool Approximate = false; // the line says "≈"
    TLanding Landing = TLanding::Undecided;
    bool Tie = false; // exactly half a hundredth from the shown result
};

// One line as the table shows it, "numbers =" or "numbers ≈*", against the result cell.
TLineCheck CheckLine(const std::string& numbers, const std::string& result, const TNumberFormat& fmt)
{
    TLineCheck check;
    std::string_view line = numbers;
    // The suffix is measured in bytes, as "≈" takes three of them in UTF-8.
    if (line.ends_with(" ≈*")) {
        check.Approximate = true;
        line.remove_suffix(std::string_view(" ≈*").size());
    } else if (line.ends_with(" =")) {
        line.remove_suffix(2);
    } else {
        throw std::runtime_error("no relation to the result: \"" + numbers + "\"");
    }
    const TRational shown = TLineReader::Decimal(result, fmt.DecimalSeparator);
    const TRational half{false, TNatural(5), TNatural(1000)};
    // 40 digits settle nearly everything cheaply, and 120 are tried only if the interval straddles
    // a limit. A line without a root has equal ends and is decided in the first round.
    for (int digits : {40, 120}) {
        const TInterval v = TLineReader(line, fmt.DecimalSeparator, digits).Whole();
        if (Compare(v.Low, shown - half) > 0 && Compare(v.High, shown + half) < 0) {
            check.Landing = TLanding::Within;
            break;
        }
        // The limits themselves count as outside, so an exact half fails even if rounding it could
        // give the shown result.
        if (Compare(v.High, shown - half) <= 0 || Compare(v.Low, shown + half) >= 0) {
            check.Landing = TLanding::Outside;
            // A tie can be proved only when both ends coincide, which a root normally prevents.
            check.Tie =
                Compare(v.Low, v.High) == 0 && (Compare(v.Low, shown - half) == 0 || Compare(v.Low, shown + half) == 0);
            break;
        }
    }
    return check;
}

const TNumberFormat Point{".", ","};
const TNumberFormat Comma{",", "."};

// v is a copy, so the table's inputs stay as they were while the missing quantities are worked
// out.
TAnswers Computed(TCircuitType type, TGivenCase givenCase, TValues v)
{
    Calculate(type, givenCase, v);
    return AnswersFromValues(v);
}

// The reference points into s, so the solution must outlive it. A missing step throws and does not
// pass silently.
const TSolutionStep& StepAt(const TSolution& s, TPosition pos)
{
    for (const TSolutionStep& step : s.Steps)
        if (step.Position == pos)
            return step;
    throw std::out_of_range("no such step");
}

// The lines a check by hand found wrong: either the operand search gave up short of
// landing, or the operands gave an exact half and the result the other neighbour.
struct TFixedLine {
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    TCircuitType type;
    TGivenCase givenCase;
    TValues in;
    TPosition line;
    // Written with decimal points and without the relation, which the test appends.
    const char* before; // the line as it read when it missed
};
// GoogleTest calls this to print the parameter in its messages, in place of a dump of its bytes.
void PrintTo(const TFixedLine& c, std::ostream* os) { *os << c.name; }

// The last two work out to exactly 37.155 and 35.715, halfway between two hundredths.
const TFixedLine FixedLines[] = {
    {"VL_search_capped", ctSeries, 2, {.VS = 50, .R = 240, .L = 0.2, .fr = 261}, posVIL, "0.2083333333 × 327.816"},
    {"BW_search_capped", ctParallel, 2, {.VS = 100, .R = 80, .L = 0.1, .fr = 250}, posBW, "250 / 0.5095541401"},
    {"fH_exact_half", ctSeries, 1, {.VS = 100, .R = 120, .L = 0.9, .C = 40}, posFH, "21.2314 × 0.5 + 26.5393"},
    {"VL_exact_half", ctSeries, 1, {.VS = 50, .R = 210, .L = 0.9, .C = 40}, posVIL, "0.2381 × 150"},
};

class FixedLine : public testing::TestWithParam<TFixedLine> {};

TEST_P(FixedLine, NowWorksOutByHandInBothFormats)
{
    const TFixedLine& c = GetParam();
    const TSolution s = SolveExercise(c.type, c.givenCase, Computed(c.type, c.givenCase, c.in));
    const TSolutionStep& step = StepAt(s, c.line);
    for (const TNumberFormat& fmt : {Point, Comma}) {
        const std::string numbers = NumbersText(step, fmt);
        const std::string result = FormatValue(step.Result, 2, fmt);
        const TLineCheck check = CheckLine(numbers, result, fmt);
        // Landing is not enough: the line must also claim equality and not retreat to "≈".
        EXPECT_FALSE(check.Approximate) << numbers;
        EXPECT_EQ(check.Landing, TLanding::Within) << numbers << " for " << result;
        EXPECT_NE(numbers, std::string(c.before) + " =");
    }
    // The line as it read then indeed misses.
    EXPECT_EQ(CheckLine(std::string(c.before) + " =", FormatValue(step.Result, 2), Point).Landing, TLanding::Outside);
}

INSTANTIATE_TEST_SUITE_P(, FixedLine, testing::ValuesIn(FixedLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The capacitance appears once, in one unit: farads written as microfarads times 10⁻⁶.
TEST(ByHand, CapacitanceScaledOnce)
{
    const TSolution s = SolveExercise(ctSeries, 1, Computed(ctSeries, 1, {.VS = 100, .R = 100, .L = 0.5, .C = 10}));
    EXPECT_EQ(NumbersText(StepAt(s, posFr), Point), "1 / (√(0.5 × (10 × 10⁻⁶)) × 6.28) =");
    EXPECT_EQ(NumbersText(StepAt(s, posXC), Comma), "1 / (6,28 × 71,2124 × (10 × 10⁻⁶)) =");
    const TSolution c2 =
        SolveExercise(ctParallel, 2, Computed(ctParallel, 2, {.VS = 120, .R = 500, .L = 0.3, .fr = 200}));
    // 9.8596 is 3.14², and the final 10⁶ turns farads into microfarads.
    EXPECT_EQ(NumbersText(StepAt(c2, posC), Point), "1 / (200² × 4 × 9.8596 × 0.3) × 10⁶ =");
    for (const TSolutionStep& step : c2.Steps)
        EXPECT_EQ(NumbersText(step, Point).find("µF"), std::string::npos);
}

// The reader itself: ties, exponents and the separators.
TEST(ByHand, TheReaderDecidesTiesExactly)
{
    // The operands give exactly 37.155, a tie. With one more digit in the next line they give
    // 37.15499 and land.
    EXPECT_EQ(CheckLine("21.2314 × 0.5 + 26.5393 =", "37.15", Point).Landing, TLanding::Outside);
    EXPECT_EQ(CheckLine("21,23142 × 0,5 + 26,53928 =", "37,15", Comma).Landing, TLanding::Within);
    // The value is about 71.2124, within 0.005 of 71.21 but more than 0.007 from 71.22.
    EXPECT_EQ(CheckLine("1 / (√(0.5 × (10 × 10⁻⁶)) × 6.28) =", "71.21", Point).Landing, TLanding::Within);
    EXPECT_EQ(CheckLine("1 / (√(0.5 × (10 × 10⁻⁶)) × 6.28) =", "71.22", Point).Landing, TLanding::Outside);
    EXPECT_EQ(CheckLine("100 / 31400 ≈*", "3.2E-3", Point).Landing, TLanding::Within);
    EXPECT_TRUE(CheckLine("100 / 31400 ≈*", "3.2E-3", Point).Approximate);
    EXPECT_EQ(CheckLine("1 / (200² × 4 × 9.8596 × 0.3) × 10⁶ =", "2.11", Point).Landing, TLanding::Within);
    EXPECT_EQ(CheckLine("10 − 2,5 × 0,5 =", "8,75", Comma).Landing, TLanding::Within);
    // Reading stops at the unit after 20, and Whole rejects the rest.
    EXPECT_THROW(CheckLine("20 µF × 10⁻⁶ =", "0", Point), std::runtime_error);
    EXPECT_THROW(CheckLine("1.5 × 2", "3", Point), std::runtime_error);
}

// An unset variable, text that is not a number, zero or a negative count all fall back to 100000.
long SamplesFromEnvironment()
{
    const char* text = std::getenv("QUORVEL_SOLUTION_SAMPLES");
    const long n = text ? std::strtol(text, nullptr, 10) : 0;
    return n > 0 ? n : 100000;
}

// Drawn exercises of every type and case, the number formats alternating: no line with "="
// misses, and every "≈" line misses even with its operands in full.
// QUORVEL_SOLUTION_SAMPLES=1000000 for a longer run.
TEST(ByHand, EveryLineOfDrawnExercises)
{
    const long samples = SamplesFromEnvironment();
    TSeededSource source(20261222);
    std::map<std::pair<int, int>, long> seen;
    long lines = 0, approximate = 0, ties = 0, shortest = 0;
    std::map<int, long> decimals;
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0; n < samples; ++n) {
        // The same number appears in the failure messages, so a miss can be traced to its draw.
        source.StartExercise(static_cast<std::uint64_t>(n) + 1);
        TValues values;
        TAnswers answers;
        const TExercise ex = GenerateExercise(TCircuitEnabled{{true, true}}, source, values, answers);
        ++seen[{ex.CircuitType, ex.GivenCase}];
        const TNumberFormat& fmt = n % 2 ? Comma : Point;
        for (const TSolutionStep& step : SolveExercise(ex.CircuitType, ex.GivenCase, answers).Steps) {
            const std::string numbers = NumbersText(step, fmt);
            const std::string result = FormatValue(step.Result, 2, fmt);
            const TLineCheck check = CheckLine(numbers, result, fmt);
            ++lines;
            if (check.Approximate) {
                ++approximate;
                ties += check.Tie;
                // An "≈" on a line that does land is a failure too, so the sign cannot be used as
                // an easy way out. ASSERT stops at the first miss, before the summary.
                ASSERT_EQ(check.Landing, TLanding::Outside)
                    << "exercise " << n + 1 << ": " << QuantitySymbol(step.Position, ex.CircuitType) << " = " << numbers
                    << " " << result;
            } else {
                ASSERT_EQ(check.Landing, TLanding::Within)
                    << "exercise " << n + 1 << ": " << QuantitySymbol(step.Position, ex.CircuitType) << " = " << numbers
                    << " " << result;
            }
            // Each line goes either here or into the histogram, so both together add up to the
            // line count.
            if (step.Shortest)
                ++shortest;
            else
                ++decimals[step.Decimals];
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Six different pairs of type and case must have been drawn, so a run of fewer than six
    // exercises cannot pass.
    EXPECT_EQ(seen.size(), 6u);
    std::string spread;
    for (auto [d, count] : decimals)
        spread += " " + std::to_string(d) + ":" + std::to_string(count);
    std::printf("%ld exercises, %ld lines, %ld with \"≈\" (%ld of them exact halves), %ld with "
                "shortest operands; lines by decimals%s; %.1f s\n",
                samples, lines, approximate, ties, shortest, spread.c_str(), seconds);
    // Puts the figures into GoogleTest's report, where they outlast the console output.
    RecordProperty("exercises", std::to_string(samples));
    RecordProperty("lines", std::to_string(lines));
    RecordProperty("approximate", std::to_string(approximate));
    RecordProperty("exact halves", std::to_string(ties));
    RecordProperty("seconds", std::to_string(seconds));
}

} // namespace
} // namespace rlc
