// Any bytes of the help file decode exactly as a reference decoder, written from the
// decoding rules, predicts: the leading mark of UTF-8, UTF-32 or UTF-16 in either byte
// order chooses the encoding and is dropped (a later U+FEFF is text), UTF-8 without one;
// everything that is not valid in that encoding becomes U+FFFD:
// - UTF-8: each byte that does not belong to a complete, valid sequence (shortest form,
//   no surrogate, at most U+10FFFF) is one U+FFFD, and decoding resumes at the next byte,
//   so "ab\xE2\x9C" gives "ab" and two U+FFFD;
// - UTF-16: each unpaired surrogate is one U+FFFD, an odd last byte one more;
// - UTF-32: each unit that is no code point (a surrogate, or above U+10FFFF) is one
//   U+FFFD, one to three bytes left at the end one more.
#include "helpfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using TUnits = std::u16string;
constexpr char16_t Replacement = 0xFFFD;

void Append(TUnits& out, std::uint32_t codePoint)
{
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

bool IsSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDFFF; }

TUnits DecodeUtf8(const std::uint8_t* p, std::size_t n)
{
    TUnits out;
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t b = p[i];
        std::size_t length = 0;
        std::uint32_t cp = 0, least = 0;
        if (b < 0x80) {
            length = 1, cp = b;
        } else if (b >= 0xC0 && b < 0xE0) {
            length = 2, cp = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b < 0xF0) {
            length = 3, cp = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b < 0xF8) {
            length = 4, cp = b & 0x07, least = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            cp = cp << 6 | (p[i + k] & 0x3F);
        }
        valid = valid && cp >= least && !IsSurrogate(cp) && cp <= 0x10FFFF;
        if (valid) {
            Append(out, cp);
            i += length;
        } else {
            out += Replacement;
            ++i;
        }
    }
    return out;
}

TUnits DecodeUtf16(const std::uint8_t* p, std::size_t n, bool big)
{
    TUnits units;
    for (std::size_t i = 0; i + 1 < n; i += 2)
        units += static_cast<char16_t>(big ? p[i] << 8 | p[i + 1] : p[i + 1] << 8 | p[i]);
    TUnits out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += u;
            out += units[++i];
        } else {
            out += IsSurrogate(u) ? Replacement : u;
        }
    }
    if (n % 2)
        out += Replacement;
    return out;
}

TUnits DecodeUtf32(const std::uint8_t* p, std::size_t n, bool big)
{
    TUnits out;
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        const std::uint32_t u = big ? std::uint32_t{p[i]} << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3]
                                    : std::uint32_t{p[i + 3]} << 24 | p[i + 2] << 16 | p[i + 1] << 8 | p[i];
        if (IsSurrogate(u) || u > 0x10FFFF)
            out += Replacement;
        else
            Append(out, u);
    }
    if (n % 4)
        out += Replacement;
    return out;
}

bool StartsWith(const std::uint8_t* p, std::size_t n, const char* mark, std::size_t length)
{
    return n >= length && std::equal(p, p + length, reinterpret_cast<const std::uint8_t*>(mark));
}

TUnits Decode(const std::uint8_t* p, std::size_t n)
{
    // The UTF-32LE mark begins with the UTF-16LE one, so it is looked for first.
    if (StartsWith(p, n, "\xEF\xBB\xBF", 3))
        return DecodeUtf8(p + 3, n - 3);
    if (StartsWith(p, n, "\xFF\xFE\0\0", 4))
        return DecodeUtf32(p + 4, n - 4, false);
    if (StartsWith(p, n, "\0\0\xFE\xFF", 4))
        return DecodeUtf32(p + 4, n - 4, true);
    if (StartsWith(p, n, "\xFF\xFE", 2))
        return DecodeUtf16(p + 2, n - 2, false);
    if (StartsWith(p, n, "\xFE\xFF", 2))
        return DecodeUtf16(p + 2, n - 2, true);
    return DecodeUtf8(p, n);
}

void Print(const char* label, const char16_t* units, std::size_t n)
{
    std::fprintf(stderr, "%s", label);
    for (std::size_t i = 0; i < n; ++i)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(units[i]));
    std::fprintf(stderr, "\n");
}

} // namespace

// The reference must first decode the worked examples of the decoding rules as they say.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const struct {
        std::string bytes;
        TUnits text;
    } examples[] = {
        {"ab\xE2\x9C", u"ab\uFFFD\uFFFD"},
        {"\xEF\xBB\xBFh\xEF\xBB\xBF", u"h\uFEFF"}, // only the leading mark is dropped
        {std::string("\xFF\xFEh\0", 4), u"h"},
        {std::string("\xFE\xFF\0h\xD8\x3D", 6), u"h\uFFFD"}, // a lone high surrogate
        {std::string("\xFF\xFEh", 3), u"\uFFFD"},            // an odd last byte
        {std::string("\xFF\xFE\0\0\0\xD8\0\0h\0\0\0", 12), u"\uFFFDh"},
        {std::string("\0\0\xFE\xFF\0\x11\0\0", 8), u"\uFFFD"}, // above U+10FFFF
        {std::string("\xFF\xFE\0\0\x00\xF6\x01\x00", 8), u"\U0001F600"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // not the shortest form
    };
    for (const auto& e : examples) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(e.bytes.data());
        if (Decode(p, e.bytes.size()) != e.text) {
            std::fprintf(stderr, "the reference decodes an example wrongly\n");
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeHelpText(bytes);
    const TUnits expected = Decode(data, size);
    const TUnits decoded(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    if (decoded != expected) {
        Print("decoded: ", decoded.data(), decoded.size());
        Print("expected:", expected.data(), expected.size());
        std::abort();
    }
    return 0;
}
