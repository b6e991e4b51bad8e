// The engine's errors; what() is the exact message the student sees.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace rlc {

struct EConvertError : std::runtime_error {
    // text is quoted exactly as it was passed, blanks and all
    explicit EConvertError(const std::string& text)
        : std::runtime_error('"' + text + "\" is an invalid float") {}
};

struct EInvalidOp : std::runtime_error {
    EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

struct EOverflow : std::runtime_error {
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

struct EZeroDivide : std::runtime_error {
    EZeroDivide() : std::runtime_error("Floating point division by zero") {}
};

// Round to nearest, a half to even, into int64. EInvalidOp for NaN, infinities and
// values outside -2^63 <= x < 2^63.
std::int64_t RoundToInt64(double x);

// x * y, raising EOverflow where finite factors give an infinite product.
double CheckedProduct(double x, double y);

} // namespace rlc
