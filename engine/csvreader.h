// Reading of CSV text as RFC 4180 writes it, the form of the program's own records.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rlc {

struct TCsvField {
    std::string Text;
    // A record tells a box left empty ("") from a field with no value at all (nothing
    // between the commas), so the quotes are kept apart from the text.
    bool Quoted = false;
};

struct TCsvRow {
    int Line = 0; // the line of the file the row begins on, from 1
    std::vector<TCsvField> Fields;
};

enum class TCsvErrorKind {
    NotText,       // bytes that are no UTF-8
    UnclosedQuote, // a quoted field runs to the end of the file
    AfterQuote,    // something other than a comma or a line end follows a closing quote
    QuoteInField,  // a double quote inside a field that does not begin with one
};

struct ECsvError : std::runtime_error {
    ECsvError(TCsvErrorKind kind, int line);
    TCsvErrorKind Kind;
    int Line;
};

// Every row of the text; lines end with CRLF or LF, and a final line end is optional. A
// UTF-8 byte-order mark at the start is skipped. ECsvError where the text is no CSV.
std::vector<TCsvRow> ReadCsv(std::string_view text);

// Whether the bytes are UTF-8 (NUL included: a typed text may hold one).
bool IsUtf8Text(std::string_view bytes);

} // namespace rlc
