// The record of a session as CSV text: one row per exercise put to the student (judged,
// viewed or left), written in the C locale so that a spreadsheet reads its numbers whatever
// the user's language.
//
// Columns are only ever added at the end, never renamed or reordered, so that every older
// record stays readable; RecordSchema counts the layouts.
#pragma once

#include "exerciseonscreen.h"
#include "formatting.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rlc {

// A moment and the offset of the local time from UTC then.
struct TTimeStamp {
    std::int64_t UtcSeconds = 0; // since 1970-01-01T00:00:00Z
    std::int32_t OffsetSeconds = 0;
};

// ISO 8601 local time with its offset: 2026-03-01T14:05:09+01:00.
std::string IsoTime(const TTimeStamp& time);

// The layout of the columns: 1 ended with "success"; 2 added "schema" to "version"; 3 added
// "right values"; 4 added "student" and "assignment".
inline constexpr int RecordSchema = 4;

// The program's version, as --version prints it.
std::string_view ProgramVersion();

struct TRecordRow {
    int Sequence = 0; // 1 for the first row of a record
    TTimeStamp Time;
    std::optional<std::uint64_t> Seed;
    std::string Session;        // the random id of the session since start-up or Test > New
    TNumberFormat NumberFormat; // the one the texts were typed in
    std::string Student;        // of the assignment the row belongs to; empty without one
    std::string Assignment;     // its code, as EncodeAssignment writes it
    TExerciseOnScreen Exercise; // Judged, Viewed or Left
};

// The symbol of a position in the header: "VL or IL" where the circuit decides.
std::string RecordSymbol(int position);
// A value as the record writes it: the shortest text that reads back as the same double,
// with a point and no exponent.
std::string RecordNumber(double value);

// A field quoted as RFC 4180 has it: in double quotes, each inner one doubled.
std::string QuotedField(std::string_view text);

// A typed text that a spreadsheet would take for a formula gets a leading apostrophe:
// one that begins with "=" or "@", or with "+" or "-" not followed by a digit or the
// decimal separator. Numbers such as "-5" and "+,5" stay as typed.
std::string Defused(std::string_view typed, std::string_view DecimalSeparator);

// The header line and the line of one row, each ended by CRLF. The row's number format
// gives the decimal separator the student typed with, for the formula rule; the numbers of
// the record are always written with a point.
std::string RecordHeader();
std::string RecordLine(const TRecordRow& row);

// The rows of a record in chunks of a fixed size: a new row never moves the others, so that
// adding the hundred-thousandth costs what adding the first did.
class TRecordRows {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TRecordRow& operator[](std::size_t i) const { return chunks_[i / ChunkRows][i % ChunkRows]; }
    const TRecordRow& push_back(TRecordRow row);
    void clear();

private:
    static constexpr std::size_t ChunkRows = 1024;
    std::vector<std::vector<TRecordRow>> chunks_; // each reserved to ChunkRows
    std::size_t size_ = 0;
};

// The rows of a session since Test > New.
class TRecord {
public:
    // Adds the row with the next sequence number; its exercise must be Judged, Viewed or
    // Left (std::invalid_argument otherwise).
    const TRecordRow& Add(TRecordRow row);
    const TRecordRow& Add(const TExerciseOnScreen& exercise, const TTimeStamp& time, std::optional<std::uint64_t> seed);
    const TRecordRows& Rows() const { return rows_; }
    void Clear() { rows_.clear(); }
    // The header and every row.
    std::string Csv() const;

private:
    TRecordRows rows_;
};

} // namespace rlc
