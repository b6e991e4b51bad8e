// Any typed text either reads as a real and compares, or raises one of the three
// documented errors; nothing else may come out of it.
#include "entry.h"
#include "errors.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool comma = data[0] & 1;
    const rlc::TNumberFormat fmt = comma ? rlc::TNumberFormat{",", "."} : rlc::TNumberFormat{".", ","};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    double value = 0;
    try {
        value = rlc::ReadEntry(text, fmt);
    } catch (const rlc::EConvertError& e) {
        // what() is a C string: a typed NUL ends the message there
        const std::string expected = '"' + text + "\" is an invalid float";
        if (std::string_view(e.what()) != std::string_view(expected.c_str()))
            std::abort();
        return 0;
    }
    try {
        rlc::SameAtTwoDecimals(value, 1.5);
    } catch (const rlc::EOverflow&) {
    } catch (const rlc::EInvalidOp&) {
    }
    return 0;
}
