// The engine's errors; what() is the exact message the student sees.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace rlc {

// text is quoted exactly as it was passed, blanks and all
inline std::string ConvertErrorMessage(const std::string& text) { return '"' + text + "\" is an invalid float"; }

struct EConvertError : std::runtime_error {
    explicit EConvertError(const std::string& text) : std::runtime_error(ConvertErrorMessage(text)) {}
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

// A judged entry that cannot be read or compared. One type for every such failure, so the
// window can name the box and quote the text in its own words. Message is the exact
// message of the underlying error at full length; what(), a C string, ends at a NUL.
enum class TEntryErrorKind { Conversion, InvalidOp, Overflow };

struct EEntryError : std::runtime_error {
    EEntryError(TEntryErrorKind kind, int position, std::string text, std::string message)
        : std::runtime_error(message), Kind(kind), Position(position), Text(std::move(text)),
          Message(std::move(message))
    {}
    TEntryErrorKind Kind;
    int Position;
    std::string Text; // the typed text, full length (it may hold NULs)
    std::string Message;
};

// Round to nearest, a half to even, into int64. EInvalidOp for NaN, infinities and
// values outside -2^63 <= x < 2^63.
std::int64_t RoundToInt64(double x);

// x * y, raising EOverflow where finite factors give an infinite product.
double CheckedProduct(double x, double y);

} // namespace rlc
