// Reading of a typed entry as a real, and the comparison at two decimals.
#pragma once

#include "formatting.h"

#include <string>

namespace rlc {

// A typed text as a real in the user's number format; EConvertError when it is not one.
double ReadEntry(const std::string& text, const TNumberFormat& fmt = {});

// Whole hundredths of both, compared; EOverflow or EInvalidOp where they cannot be formed.
bool SameAtTwoDecimals(double typed, double answer);

} // namespace rlc
