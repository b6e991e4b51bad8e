// Reading of CSV text as RFC 4180 writes it, the form of the program's own records.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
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

// Where bytes come from piece by piece: writes up to `size` bytes to `buffer` and returns
// how many, 0 at the end.
using TByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// A field of the row just read; the text lives in the reader until the next row.
struct TCsvFieldView {
    std::string_view Text;
    bool Quoted = false;
};

// Rows one at a time, as ReadCsv reads them, holding no more than the longest row and a
// piece of the input: a file of any size reads in bounded memory.
class TCsvReader {
public:
    explicit TCsvReader(TByteSource source);
    explicit TCsvReader(std::string_view text); // read in place
    // The next row; false after the last. ECsvError where the text is no CSV, NotText as
    // soon as bytes that are no UTF-8 come in.
    bool Next();
    int Line() const { return rowLine_; } // where the row just read begins
    std::span<const TCsvFieldView> Fields() const { return {fields_.data(), fieldCount_}; }
    // Reads what is left only to see that it is text: NotText where it is not. Bytes that
    // are no UTF-8 outrank a damage found before them.
    void SkipRest();
    // Whether a NUL comes before the first LF, of the bytes read so far.
    bool NulInFirstLine() const { return nulInFirstLine_; }

private:
    void Fill();
    void Validate();
    bool ParseRow();

    TByteSource source_;
    std::string own_; // the bytes read from the source and not yet consumed
    const char* data_ = nullptr;
    std::size_t size_ = 0;   // bytes read into data_
    std::size_t valid_ = 0;  // of those, the ones known to be UTF-8
    std::size_t pos_ = 0;    // where the next row begins
    std::size_t inView_ = 0; // of an in-place text, what Fill has handed out
    std::string_view view_;
    bool done_ = false; // the source has nothing more
    bool started_ = false;
    bool firstLineSeen_ = false, nulInFirstLine_ = false;
    int line_ = 1, rowLine_ = 0;
    std::vector<TCsvFieldView> fields_; // as many as the widest row yet: never shrunk
    std::size_t fieldCount_ = 0;
    // The fields whose doubled quotes were undone, in scratch_.
    struct TUnquoted {
        std::size_t Field, Start, Size;
    };
    std::vector<TUnquoted> unquoted_;
    std::string scratch_;
};

// Every row of the text; lines end with CRLF or LF, and a final line end is optional. A
// UTF-8 byte-order mark at the start is skipped. ECsvError where the text is no CSV; bytes
// that are no UTF-8 anywhere outrank any other fault.
std::vector<TCsvRow> ReadCsv(std::string_view text);

// Whether the bytes are UTF-8 (NUL included: a typed text may hold one).
bool IsUtf8Text(std::string_view bytes);

} // namespace rlc
