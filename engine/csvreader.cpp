/*
 * Turns CSV text into rows of fields in one forward pass and throws at the first breach of the
 * format. ReadCsv has the whole text checked as UTF-8 before it parses, then compares single bytes
 * with commas, quotes and line ends; that works because every byte of a multi-byte sequence is
 * 0x80 or above. The index and the line counter are shared by the loops and their lambdas and must
 * advance together, or rows and errors would carry wrong line numbers.
 */
#include "csvreader.h"

#include <algorithm>

namespace rlc {
namespace {

const char* Describe(TCsvErrorKind kind)
{
    switch (kind) {
    case TCsvErrorKind::NotText: return "not UTF-8 text";
    case TCsvErrorKind::UnclosedQuote: return "a quoted field is never closed";
    case TCsvErrorKind::AfterQuote: return "text after a closing quote";
    case TCsvErrorKind::QuoteInField: return "a quote inside an unquoted field";
    }
    return "not CSV";
}

// The length of the UTF-8 sequence at s[i], or 0 where none begins there. Overlong forms,
// surrogates and values above U+10FFFF are refused, as the standard has it.
std::size_t SequenceLength(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the first value that needs three bytes; a lower second byte would be
        // an overlong form.
        if (b == 0xE0)
            low = 0xA0;
        // ED 9F BF is U+D7FF, the last value before the surrogates.
        if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // its second byte is read.
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

ECsvError::ECsvError(TCsvErrorKind kind, int line)
    : std::runtime_error("line " + std::to_string(line) + ": " + Describe(kind)), Kind(kind), Line(line)
{}

bool IsUtf8Text(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::vector<TCsvRow> ReadCsv(std::string_view text)
{
    if (!IsUtf8Text(text))
        throw ECsvError(TCsvErrorKind::NotText, 1);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    std::vector<TCsvRow> rows;
    std::size_t i = 0;
    int line = 1;
    const auto atLineEnd = [&] { return text[i] == '\n' || text[i] == '\r'; };
    // Past CRLF, LF or a lone CR.
    const auto skipLineEnd = [&] {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++i;
        ++line;
    };
    while (i < text.size()) {
        TCsvRow row;
        row.Line = line;
        // As many fields as the header has, without growing a vector for each row.
        row.Fields.reserve(rows.empty() ? 8 : rows.front().Fields.size());
        // Each pass reads one field. A comma leads to another pass even at the end of the text, so
        // "a," gives two fields, the second empty. An empty line gives a row with one empty,
        // unquoted field.
        for (;;) {
            TCsvField field;
            if (i < text.size() && text[i] == '"') {
                field.Quoted = true;
                // Kept because line moves on with the line ends inside the field, while an
                // unclosed quote is reported where it opened.
                const int opened = line;
                ++i;
                for (;;) {
                    // Up to the next quote at once, counting the line ends inside.
                    const std::size_t quote = text.find('"', i);
                    if (quote == std::string_view::npos)
                        throw ECsvError(TCsvErrorKind::UnclosedQuote, opened);
                    const std::string_view part = text.substr(i, quote - i);
                    line += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
                    field.Text.append(part);
                    i = quote + 1;
                    // A doubled quote stands for one quote and the field goes on: "a""b" is
                    // collected as a, then a quote, then b.
                    if (i < text.size() && text[i] == '"') {
                        field.Text += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (i < text.size() && text[i] != ',' && !atLineEnd())
                    throw ECsvError(TCsvErrorKind::AfterQuote, line);
            } else {
                const std::size_t start = i;
                while (i < text.size() && text[i] != ',' && !atLineEnd()) {
                    if (text[i] == '"')
                        throw ECsvError(TCsvErrorKind::QuoteInField, line);
                    ++i;
                }
                field.Text.assign(text.substr(start, i - start));
            }
            row.Fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // After a final line end the outer loop stops, so it adds no empty row.
            if (i < text.size())
                skipLineEnd();
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace rlc
