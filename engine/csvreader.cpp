#include "csvreader.h"

#include <algorithm>
#include <array>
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

// The bytes that end an unquoted field, or make it wrong.
constexpr std::array<bool, 256> Special = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : {',', '\n', '\r', '"'})
        special[c] = true;
    return special;
}();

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
    const std::string_view text(data_, valid_);
    const bool end = done_; // then every byte has been read and validated
    const std::size_t n = text.size();
    std::size_t i = pos_;
    int line = line_;
    spans_.clear();
    scratch_.clear();
    for (;;) {
        TSpan span{i, 0, false, false};
        if (i < n && text[i] == '"') {
            span.Quoted = true;
            const int opened = line;
            const std::size_t start = ++i;
            bool doubled = false;
            for (;;) {
                // Up to the next quote at once, counting the line ends inside.
                const std::size_t quote = text.find('"', i);
                if (quote == std::string_view::npos) {
                    if (end)
                        throw ECsvError(TCsvErrorKind::UnclosedQuote, opened);
                    return false;
                }
                const std::string_view part = text.substr(i, quote - i);
                line += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
                if (doubled)
                    scratch_.append(part);
                i = quote + 1;
                if (i == n && !end)
                    return false; // a doubled quote may follow
                if (i < n && text[i] == '"') {
                    if (!doubled) {
                        doubled = true;
                        span.Start = scratch_.size();
                        scratch_.append(part);
                    }
                    scratch_ += '"';
                    ++i;
                    continue;
                }
                span.Scratch = doubled;
                span.Size = doubled ? scratch_.size() - span.Start : quote - start;
                if (!doubled)
                    span.Start = start;
                break;
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                throw ECsvError(TCsvErrorKind::AfterQuote, line);
        } else {
            while (i < n && !Special[static_cast<unsigned char>(text[i])])
                ++i;
            if (i < n && text[i] == '"')
                throw ECsvError(TCsvErrorKind::QuoteInField, line);
            if (i == n && !end)
                return false;
            span.Size = i - span.Start;
        }
        spans_.push_back(span);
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
    rowLine_ = line_;
    line_ = line;
    pos_ = i;
    fields_.resize(spans_.size());
    for (std::size_t k = 0; k < spans_.size(); ++k) {
        const TSpan& s = spans_[k];
        fields_[k] = {(s.Scratch ? std::string_view(scratch_) : text).substr(s.Start, s.Size), s.Quoted};
    }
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
