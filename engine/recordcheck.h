// The re-judging of a saved record: every row redone from its exercise and its typed texts
// by the program's own computations, so that an edited record shows where it was edited.
#pragma once

#include "csvreader.h"
#include "formatting.h"
#include "quantities.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rlc {

enum class TFindingKind {
    Edited,          // the stored value is not the one the program makes of the row
    NotOfSeed,       // the exercise is not the seed's exercise of that number
    NotOfAssignment, // nor the assignment's
    SequenceGap,     // rows of the session are missing before this one
    SequenceRepeat,  // a sequence number of the session comes again
    // An older record without its number format, where the verdict on a text depends on
    // the decimal or group separator: taken as stored, never called edited.
    FormatUnknown,
};

struct TFinding {
    int Row = 0;        // the record's rows counted from 1 after the header
    std::string Column; // the column's name in the header
    TFindingKind Kind = TFindingKind::Edited;
    std::string Stored; // the row's value as it stands in the file
    std::string Redone; // what the program makes of it; empty where nothing can be said
};

// Why a file is no record that can be checked at all.
enum class TRefusalKind {
    None,
    Binary,  // bytes that are no UTF-8 text, or a NUL in the first line
    Empty,   // no header line
    Foreign, // a CSV without the record's columns; Column names the first one missing
    Damaged, // the CSV is broken at Line (see Reason), or a row has too few or many fields
};

// What is broken in a damaged file.
enum class TDamage {
    None,
    UnclosedQuote, // a quoted field runs to the end of the file
    AfterQuote,    // something other than a comma or a line end follows a closing quote
    QuoteInField,  // a double quote inside a field that does not begin with one
    FieldCount,    // a row has Fields fields where the header has HeaderFields
    Internal,      // the check itself failed (Reason says how): a fault of the program
};

struct TRefusal {
    TRefusalKind Kind = TRefusalKind::None;
    int Line = 0;
    std::string Column;
    TDamage Damage = TDamage::None;
    int Fields = 0, HeaderFields = 0;
    std::string Reason; // in English, for logs and tests
};

// One row as the program makes it from the file, for those that sum records up.
struct TCheckedRow {
    int Row = 0;
    std::string Outcome; // "judged", "viewed" or "left"
    std::string Session; // empty in records that have no session column
    int Sequence = 0;
    std::optional<std::uint64_t> Seed;
    int Exercise = 0;
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::string Student;                       // empty where the record has none
    std::string Assignment;                    // the code as stored
    std::optional<TNumberFormat> NumberFormat; // empty in older records
    // For a judged row: the redone verdicts (the stored ones where the format is unknown),
    // and the score redone from them along the session.
    TByPosition<bool> Right;
    TByPosition<bool> TakenAsStored; // the format is unknown and the verdict depends on it
    bool AllRight = false;
    int RightValues = 0; // of the values the student had to fill in
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    std::int32_t SuccessRate = 0;
    bool Edited = false;        // a finding other than FormatUnknown names the row
    bool FormatUnknown = false; // some verdict could only be taken as stored
};

struct TRecordCheck {
    TRefusal Refusal;               // Kind None: the file was checked
    std::vector<TCheckedRow> Rows;  // empty where the check was asked only to count them
    std::vector<TFinding> Findings; // by row, then by column
    int RowCount = 0;
    int FormatUnknownRows = 0; // rows with a verdict taken as stored

    bool Refused() const { return Refusal.Kind != TRefusalKind::None; }
    // Checked, and every row is what the program wrote; "format unknown" does not count.
    bool Agrees() const;
};

// Checks the bytes of one record file. Never throws for any content.
TRecordCheck CheckRecord(std::string_view bytes);

enum class TRowsKept { All, Counted };
// The same of a file read piece by piece, in memory that does not grow with the rows
// beyond a few words each; with Counted, the rows are only counted, for a summary.
TRecordCheck CheckRecord(const TByteSource& source, TRowsKept kept = TRowsKept::All);

// Names of the record's columns that the check reads, and English words for a finding, as
// tests and logs write them: `row 3, "right XL": edited (stored 1, redone 0)`.
std::string_view FindingKindName(TFindingKind kind);
std::string FindingLine(const TFinding& finding);

} // namespace rlc
