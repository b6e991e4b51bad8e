// Reading of a typed entry as a real, and the comparison at two decimals.
#pragma once

#include "formatting.h"
#include "quantities.h"

#include <optional>
#include <string>

namespace rlc {

// What each of the fifteen boxes holds, exactly as typed.
using TFieldTexts = TByPosition<std::string>;

// A typed text as a real in the user's number format; EConvertError when it is not one.
double ReadEntry(const std::string& text, const TNumberFormat& fmt = {});

// A text that is no number only because its decimal mark is the other one of "." and ",",
// rewritten with the format's own; nothing for any other text.
std::optional<std::string> WithOwnDecimalSeparator(const std::string& text, const TNumberFormat& fmt = {});

// Whole hundredths of both, compared; EOverflow or EInvalidOp where they cannot be formed.
bool SameAtTwoDecimals(double typed, double answer);

} // namespace rlc
