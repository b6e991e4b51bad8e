// Deliberately plain references for the fuzz targets, written from the reading, rounding,
// rendering and score rules alone: they share no code with the engine, so that a fault in
// the engine cannot hide by being copied into its own check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ref {

struct TFormat {
    std::string Decimal;
    std::string Thousands;
};

// The number formats the targets draw from: the usual two, blanks and narrow no-break
// spaces as group marks, multi-byte separators, and equal separators.
const TFormat& FormatNumber(unsigned index);
inline constexpr unsigned FormatCount = 8;

// The typed text as a real; nullopt where the text is invalid.
std::optional<double> ReadEntry(const std::string& text, const TFormat& fmt);

// '"' text '"' " is an invalid float", the text exactly as typed.
std::string ConversionMessage(const std::string& text);

enum class TFault { None, InvalidOp, Overflow };
const char* FaultMessage(TFault fault);

struct THundredths {
    TFault Fault = TFault::None;
    std::int64_t Count = 0;
};

// 100 × x as a double product, rounded a half to even into int64.
THundredths Hundredths(double x);

// Half to even of a finite double, as an exact integer; nullopt outside int64.
std::optional<std::int64_t> RoundHalfEven(double y);

// Every text the rendering with two decimals may give for x (two only where the
// 15-digit rounding meets an exact tie, which the rules leave open); or the fault.
struct TRendering {
    TFault Fault = TFault::None;
    std::vector<std::string> Texts;
};
TRendering Render(double x, const TFormat& fmt);

// Success rate in whole percent: right × 100 / posed, rounded a half to even, exactly.
std::int32_t SuccessRate(std::int32_t right, std::int32_t posed);

// Printable form of arbitrary bytes for a failure report.
std::string Quote(const std::string& bytes);

} // namespace ref
