// Any bytes in the help file decode to some text; nothing crashes or hangs.
#include "helpfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeHelpText(bytes);
    // Nothing may be lost beyond the mark: every two bytes give at most one UTF-16 unit
    // more than UTF-8 does; a text never grows beyond the bytes it came from.
    if (text.size() > bytes.size())
        __builtin_trap();
    return 0;
}
