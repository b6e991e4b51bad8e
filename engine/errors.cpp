#include "errors.h"

#include <cmath>

namespace rlc {

std::int64_t RoundToInt64(double x)
{
    if (!std::isfinite(x))
        throw EInvalidOp();
    const double r = std::nearbyint(x);             // the default rounding mode: half to even
    constexpr double Limit = 9223372036854775808.0; // 2^63, exact in a double
    if (!(r >= -Limit && r < Limit))
        throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

double CheckedProduct(double x, double y)
{
    const double p = x * y;
    if (std::isinf(p) && std::isfinite(x) && std::isfinite(y))
        throw EOverflow();
    return p;
}

} // namespace rlc
