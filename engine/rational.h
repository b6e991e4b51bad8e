// Exact rationals of any size, so that a line of the worked solution can be worked out as a
// teacher would, in exact decimals, where doubles cannot tell which side of a tie it lands.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rlc {

// A natural number in base 10⁹, least significant limb first, no leading zero limb.
class TNatural {
public:
    TNatural() = default;
    explicit TNatural(std::uint64_t value);
    bool IsZero() const { return Limbs.empty(); }
    friend int Compare(const TNatural& a, const TNatural& b);
    friend TNatural operator+(const TNatural& a, const TNatural& b);
    friend TNatural operator-(const TNatural& a, const TNatural& b); // a ≥ b
    friend TNatural operator*(const TNatural& a, const TNatural& b);

private:
    std::vector<std::uint32_t> Limbs;
};

// Never reduced: a line's numbers are few and short.
struct TRational {
    bool Negative = false;
    TNatural Numerator;
    TNatural Denominator{1};
};

TRational operator+(const TRational& a, const TRational& b);
TRational operator-(const TRational& a, const TRational& b);
TRational operator*(const TRational& a, const TRational& b);
TRational operator/(const TRational& a, const TRational& b); // std::domain_error for b = 0
int Compare(const TRational& a, const TRational& b);

// "-12.5", "3.2E-3": a decimal written with a point, exactly.
TRational DecimalValue(std::string_view text);
// The exact value of a finite double.
TRational DoubleValue(double x);

// Bounds on √x for x > 0, near being a double close to x; they differ from the root by
// about 10⁻³² of it.
void SquareRootBounds(const TRational& x, double near, TRational& low, TRational& high);

} // namespace rlc
