// Rendering of values with a number of decimals, in the user's number format.
#pragma once

#include <string>

namespace rlc {

// One character each (UTF-8), taken from the user's locale by the caller.
struct TNumberFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
};

double RealPower(double x, int n);

// The text shown for a value; always called with two decimals by the program.
std::string FormatValue(double value, int decimals, const TNumberFormat& fmt = {});

// Round to 15 significant digits; positional for exponents -5 to 14, else 1E15 style.
std::string GeneralForm(double x, const TNumberFormat& fmt = {});

// x rounded to k significant digits, a half away from zero judged on the shortest
// decimal of x: 4.5E-3.
std::string ExponentForm(double x, int k, const TNumberFormat& fmt = {});

namespace detail {
// The one path every value took before FormatValue wrote whole hundredths directly; still
// the path for every other value, and the reference that the direct digits must match.
std::string FormatValueThroughGeneralForm(double value, int decimals, const TNumberFormat& fmt);
} // namespace detail

} // namespace rlc
