#include "csvreader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

constexpr std::size_t Invalid = std::string_view::npos;

// How far the bytes are UTF-8: their length, or less where `more` may follow and the last
// sequence is cut off; Invalid where they are not. Overlong forms, surrogates and values
// above U+10FFFF are refused, as the standard has it.
std::size_t Utf8Prefix(std::string_view s, bool more)
{
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        // A record is nearly all ASCII: eight bytes at a time.
        if (std::uint64_t w; i + 8 <= n && (std::memcpy(&w, b + i, 8), (w & 0x8080808080808080u) == 0)) {
            i += 8;
            continue;
        }
        const unsigned char lead = b[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        } else {
            return Invalid;
        }
        if (i + length > n)
            return more ? i : Invalid;
        if (b[i + 1] < low || b[i + 1] > high)
            return Invalid;
        for (std::size_t k = 2; k < length; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return Invalid;
        i += length;
    }
    return i;
}

// Eight bytes at a time, as one word: a field is mostly a few bytes, its row some hundred.
constexpr bool WordWise = std::endian::native == std::endian::little;
constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u, Lows = 0x7F7F7F7F7F7F7F7Fu;

std::uint64_t Word(const char* at)
{
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
}

// The high bit of each byte of w that is c, and no other.
std::uint64_t BytesOf(std::uint64_t w, char c)
{
    const std::uint64_t v = w ^ (Ones * static_cast<unsigned char>(c));
    return ~(((v & Lows) + Lows) | v | Lows);
}

// Where the unquoted field from i ends: at a comma, a line end, a quote (wrong there) or n.
std::size_t FieldEndAfter(const char* text, std::size_t i, std::size_t n)
{
    if constexpr (WordWise) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t w = Word(text + i);
            if (const std::uint64_t m = BytesOf(w, ',') | BytesOf(w, '\n') | BytesOf(w, '\r') | BytesOf(w, '"'))
                return i + static_cast<std::size_t>(std::countr_zero(m) / 8);
        }
    }
    while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r' && text[i] != '"')
        ++i;
    return i;
}

// Where the next quote from i is, or n; `line` counts the LFs before it.
std::size_t QuoteAfter(const char* text, std::size_t i, std::size_t n, int& line)
{
    if constexpr (WordWise) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t w = Word(text + i);
            const std::uint64_t lf = BytesOf(w, '\n');
            const std::uint64_t quote = BytesOf(w, '"');
            if (lf) // rare: a text typed over lines
                line += std::popcount(quote ? lf & (quote ^ (quote - 1)) : lf);
            if (quote)
                return i + static_cast<std::size_t>(std::countr_zero(quote) / 8);
        }
    }
    for (; i < n && text[i] != '"'; ++i)
        line += text[i] == '\n';
    return i;
}

// Read at a time from a source: large enough that a read costs little, small enough to
// stay in the cache while its rows are checked.
constexpr std::size_t Piece = std::size_t{1} << 18;

} // namespace

ECsvError::ECsvError(TCsvErrorKind kind, int line)
    : std::runtime_error("line " + std::to_string(line) + ": " + Describe(kind)), Kind(kind), Line(line)
{}

bool IsUtf8Text(std::string_view bytes) { return Utf8Prefix(bytes, false) != Invalid; }

TCsvReader::TCsvReader(TByteSource source) : source_(std::move(source)) {}

TCsvReader::TCsvReader(std::string_view text) : data_(text.data()), view_(text) {}

// Reads on until the buffer is full, so that a row cut off is parsed again only once for
// each time the buffer doubles, however small the pieces of the source.
void TCsvReader::Fill()
{
    if (done_)
        return;
    if (!source_) {
        // In place: handed out a piece at a time only to be looked at for UTF-8, at least
        // as much again as the row cut off.
        size_ = std::min(view_.size(), size_ + std::max(Piece, size_ - pos_));
        done_ = size_ == view_.size();
        Validate();
        return;
    }
    if (pos_ > 0) {
        std::memmove(own_.data(), own_.data() + pos_, size_ - pos_);
        size_ -= pos_;
        valid_ -= pos_;
        pos_ = 0;
    }
    if (size_ == own_.size()) // a row longer than the buffer
        own_.resize(std::max(Piece, 2 * own_.size()));
    while (size_ < own_.size() && !done_) {
        const std::size_t room = own_.size() - size_;
        const std::size_t n = std::min(source_(own_.data() + size_, room), room);
        done_ = n == 0;
        size_ += n;
    }
    data_ = own_.data();
    Validate();
}

void TCsvReader::Validate()
{
    const std::string_view fresh(data_ + valid_, size_ - valid_);
    const std::size_t length = Utf8Prefix(fresh, !done_);
    if (length == Invalid)
        throw ECsvError(TCsvErrorKind::NotText, 1);
    if (!firstLineSeen_) {
        const std::string_view seen = fresh.substr(0, length);
        const std::string_view line = seen.substr(0, seen.find('\n'));
        firstLineSeen_ = line.size() < seen.size();
        nulInFirstLine_ = nulInFirstLine_ || line.find('\0') != std::string_view::npos;
    }
    valid_ += length;
}

void TCsvReader::SkipRest()
{
    while (!done_) {
        if (source_)
            pos_ = valid_; // nothing more is parsed: the buffer need not grow
        Fill();
    }
}

bool TCsvReader::Next()
{
    if (!started_) {
        started_ = true;
        while (valid_ < 3 && !done_)
            Fill();
        if (std::string_view(data_, valid_).starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
    }
    for (;;) {
        if (pos_ < valid_) {
            if (ParseRow())
                return true;
        } else if (done_) {
            return false;
        }
        Fill();
    }
}

// One row from pos_ on; false where the bytes read end inside it and more may come, and
// then it is parsed again from its start once they have.
bool TCsvReader::ParseRow()
{
    const char* const text = data_;
    const bool end = done_; // then every byte has been read and validated
    const std::size_t n = valid_;
    std::size_t i = pos_;
    int line = line_;
    // Written in place, member by member: the row's fields are the hottest stores here.
    std::size_t count = 0;
    TCsvFieldView* out = fields_.data();
    const auto add = [&](std::string_view field, bool quoted) {
        if (count == fields_.size()) {
            fields_.resize(std::max<std::size_t>(64, 2 * fields_.size()));
            out = fields_.data();
        }
        out[count].Text = field;
        out[count].Quoted = quoted;
        ++count;
    };
    unquoted_.clear();
    scratch_.clear();
    for (;;) {
        if (i < n && text[i] == '"') {
            const int opened = line;
            const std::size_t start = ++i;
            std::size_t undone = std::string::npos; // where in scratch_, once a quote was doubled
            for (;;) {
                // Up to the next quote, counting the line ends inside; a field is short.
                const std::size_t from = i;
                i = QuoteAfter(text, i, n, line);
                if (i == n) {
                    if (end)
                        throw ECsvError(TCsvErrorKind::UnclosedQuote, opened);
                    return false;
                }
                if (undone != std::string::npos)
                    scratch_.append(text + from, i - from);
                if (++i == n && !end)
                    return false; // a doubled quote may follow
                if (i < n && text[i] == '"') {
                    if (undone == std::string::npos) {
                        undone = scratch_.size();
                        scratch_.append(text + from, i - 1 - from);
                    }
                    scratch_ += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (undone == std::string::npos) {
                add(std::string_view(text + start, i - 1 - start), true);
            } else {
                // Made a view once the row is whole: scratch_ may still move.
                unquoted_.push_back({count, undone, scratch_.size() - undone});
                add({}, true);
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                throw ECsvError(TCsvErrorKind::AfterQuote, line);
        } else {
            const std::size_t start = i;
            i = FieldEndAfter(text, i, n);
            if (i < n && text[i] == '"')
                throw ECsvError(TCsvErrorKind::QuoteInField, line);
            if (i == n && !end)
                return false;
            add(std::string_view(text + start, i - start), false);
        }
        if (i < n && text[i] == ',') {
            ++i;
            continue;
        }
        if (i < n) {
            // Past CRLF, LF or a lone CR.
            if (text[i] == '\r') {
                if (i + 1 == n && !end)
                    return false;
                if (i + 1 < n && text[i + 1] == '\n')
                    ++i;
            }
            ++i;
            ++line;
        }
        break;
    }
    for (const TUnquoted& u : unquoted_)
        fields_[u.Field].Text = std::string_view(scratch_).substr(u.Start, u.Size);
    fieldCount_ = count;
    rowLine_ = line_;
    line_ = line;
    pos_ = i;
    return true;
}

std::vector<TCsvRow> ReadCsv(std::string_view text)
{
    TCsvReader reader(text);
    std::vector<TCsvRow> rows;
    try {
        while (reader.Next()) {
            TCsvRow& row = rows.emplace_back();
            row.Line = reader.Line();
            row.Fields.reserve(reader.Fields().size());
            for (const TCsvFieldView& field : reader.Fields())
                row.Fields.push_back({std::string(field.Text), field.Quoted});
        }
    } catch (const ECsvError& e) {
        if (e.Kind != TCsvErrorKind::NotText)
            reader.SkipRest();
        throw;
    }
    return rows;
}

} // namespace rlc
