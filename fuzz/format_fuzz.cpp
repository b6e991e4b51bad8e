// The text shown for any double, typed back, is judged right against that double
// wherever the general form still holds every hundredth (below 10^13).
#include "entry.h"
#include "errors.h"
#include "formatting.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const bool comma = data[sizeof x] & 1;
    const rlc::TNumberFormat fmt = comma ? rlc::TNumberFormat{",", "."} : rlc::TNumberFormat{".", ","};
    std::string text;
    try {
        text = rlc::FormatValue(x, 2, fmt);
    } catch (const rlc::EOverflow&) {
        if (!std::isfinite(x) || std::isfinite(x * 100))
            std::abort();
        return 0;
    } catch (const rlc::EInvalidOp&) {
        if (std::isfinite(x) && std::fabs(x * 100) < 9.2e18)
            std::abort();
        return 0;
    }
    if (std::fabs(x) < 1e13 && !rlc::SameAtTwoDecimals(rlc::ReadEntry(text, fmt), x))
        std::abort();
    return 0;
}
