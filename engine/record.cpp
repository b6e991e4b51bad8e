/*
 * Builds the CSV text of a session's exercises and holds the rows it is built from. TRecord::Add
 * checks the outcome, numbers the row and stores it in the chunks; Csv later writes RecordHeader
 * and then RecordLine for each row. Both writers go through TLine and must add their columns in
 * the same order, as nothing else ties a value to its name. The outcome decides which columns are
 * filled, and an unfilled one stays as an empty field, so that rows keep their width.
 */
#include "record.h"

#include "judging.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace rlc {
namespace {

// "VL or IL" where the circuit decides which quantity the row holds.
std::string SymbolOf(int position)
{
    const std::string_view series = QuantitySymbol(position, ctSeries);
    const std::string_view parallel = QuantitySymbol(position, ctParallel);
    return series == parallel ? std::string(series) : std::string(series) + " or " + std::string(parallel);
}

// The shortest text that reads back as the same double, with a point and no exponent.
std::string Number(double value)
{
    // Fixed notation can be long: the smallest double takes 324 decimals, which 400 characters
    // hold. to_chars ignores the locale and writes no terminator, hence the end pointer below.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (ec != std::errc())
        throw std::runtime_error("a record value could not be written");
    return std::string(buffer.data(), end);
}

// An int would match the double and both integer overloads equally well and not compile, so
// callers cast to std::int64_t first.
std::string Number(std::int64_t value) { return std::to_string(value); }
std::string Number(std::uint64_t value) { return std::to_string(value); }
std::string Flag(bool on) { return on ? "1" : "0"; }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Integer division truncates toward zero, so a negative inexact quotient is one too high: -1 /
    // 86400 gives 0, while the floor is -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string_view OutcomeName(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Judged: return "judged";
    case TOutcome::Viewed: return "viewed";
    case TOutcome::Left: return "left";
    case TOutcome::Open: break;
    }
    throw std::invalid_argument("only a judged, viewed or left exercise has a row in the record");
}

// Fields joined by commas, the line ended by CRLF.
class TLine {
public:
    void Add(std::string_view field)
    {
        // A flag rather than a test for an empty text_, since an empty first field still needs a
        // comma after it.
        if (!first_)
            text_ += ',';
        first_ = false;
        text_ += field;
    }
    std::string End() && { return std::move(text_) + "\r\n"; }

private:
    std::string text_;
    bool first_ = true;
};

} // namespace

std::string IsoTime(const TTimeStamp& time)
{
    using namespace std::chrono;
    // The offset is added first, so that date and time are both local. With UtcSeconds = -1 and no
    // offset, days is -1 and secondOfDay 86399: 1969-12-31T23:59:59.
    const std::int64_t local = time.UtcSeconds + time.OffsetSeconds;
    const std::int64_t days = FloorDiv(local, 86400);
    const std::int64_t secondOfDay = local - days * 86400;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    const std::int32_t offsetMinutes = time.OffsetSeconds / 60;
    // The sign is printed apart from the digits, because an offset of -1800 seconds has 0 whole
    // hours and would lose it; it comes out as -00:30.
    const std::int32_t absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;

    std::array<char, 64> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                                     static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                     static_cast<unsigned>(date.day()), static_cast<int>(secondOfDay / 3600),
                                     static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                                     offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string QuotedField(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string Defused(std::string_view typed, std::string_view DecimalSeparator)
{
    bool formula = false;
    if (!typed.empty()) {
        const char first = typed.front();
        if (first == '=' || first == '@') {
            formula = true;
        } else if (first == '+' || first == '-') {
            const std::string_view rest = typed.substr(1);
            const bool digit = !rest.empty() && rest.front() >= '0' && rest.front() <= '9';
            // Any text starts with an empty separator, so that case is excluded. A lone "-" has no
            // rest and counts as a formula.
            const bool separator = !DecimalSeparator.empty() && rest.starts_with(DecimalSeparator);
            formula = !digit && !separator;
        }
    }
    // Quoting alone would not do: a spreadsheet strips the quotes before it looks for a formula,
    // so RecordLine applies this first and QuotedField after it.
    return formula ? "'" + std::string(typed) : std::string(typed);
}

std::string RecordHeader()
{
    TLine line;
    // Seven leading columns, fifteen answers, thirteen typed texts, thirteen verdicts and twelve
    // closing columns make 60, the number RecordLine adds.
    for (const std::string_view name : {"sequence", "time", "outcome", "circuit", "case", "seed", "exercise"})
        line.Add(QuotedField(name));
    for (int i = 1; i <= PositionCount; ++i)
        line.Add(QuotedField(SymbolOf(i)));
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        line.Add(QuotedField("typed " + SymbolOf(i)));
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        line.Add(QuotedField("right " + SymbolOf(i)));
    for (const std::string_view name :
         {"all right", "questions", "correct", "success", "schema", "session", "decimal separator", "group separator",
          "version", "right values", "student", "assignment"})
        line.Add(QuotedField(name));
    return std::move(line).End();
}

std::string_view ProgramVersion() { return QUORVEL_VERSION; }

std::string RecordLine(const TRecordRow& row)
{
    const TExerciseOnScreen& ex = row.Exercise;
    const TNumberFormat& fmt = row.NumberFormat;
    const std::string_view outcome = OutcomeName(ex.Outcome);
    const bool judged = ex.Outcome == TOutcome::Judged;
    const bool typed = judged || ex.Outcome == TOutcome::Left;

    TLine line;
    line.Add(Number(static_cast<std::int64_t>(row.Sequence)));
    line.Add(QuotedField(IsoTime(row.Time)));
    line.Add(QuotedField(outcome));
    line.Add(QuotedField(CircuitNames[ex.CircuitType]));
    line.Add(Number(static_cast<std::int64_t>(ex.GivenCase)));
    line.Add(row.Seed ? Number(*row.Seed) : std::string());
    // The exercise's number in the session: with a seed, the one an answer key is made for.
    line.Add(Number(static_cast<std::int64_t>(ex.Number)));
    for (int i = 1; i <= PositionCount; ++i)
        line.Add(Number(ex.Answers[i]));
    // A viewed exercise was never typed into: its fields stay empty, unlike a box left
    // empty, whose text is "". A left one has its texts, but no verdicts and no score.
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        line.Add(typed ? QuotedField(Defused(ex.Typed[i], fmt.DecimalSeparator)) : std::string());
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        line.Add(judged ? Flag(ex.Right[i]) : std::string());
    line.Add(judged ? Flag(ex.AllRight) : std::string());
    line.Add(judged ? Number(static_cast<std::int64_t>(ex.QuestionCount)) : std::string());
    line.Add(judged ? Number(static_cast<std::int64_t>(ex.Score.CorrectCount)) : std::string());
    line.Add(judged ? Number(static_cast<std::int64_t>(ex.Score.SuccessRate)) : std::string());
    line.Add(Number(static_cast<std::int64_t>(RecordSchema)));
    line.Add(QuotedField(row.Session));
    line.Add(QuotedField(fmt.DecimalSeparator));
    line.Add(QuotedField(fmt.ThousandSeparator));
    line.Add(QuotedField(ProgramVersion()));
    // How close a judged exercise came: the right ones of the values to fill in.
    line.Add(judged ? Number(static_cast<std::int64_t>(ex.RightValues)) : std::string());
    // Who worked on which assignment; both "" outside one. The name is the student's own
    // text, so it is defused like a typed one.
    line.Add(QuotedField(Defused(row.Student, fmt.DecimalSeparator)));
    line.Add(QuotedField(row.Assignment));
    return std::move(line).End();
}

const TRecordRow& TRecordRows::push_back(TRecordRow row)
{
    // The chunk gets its full room at once, so filling it never moves a row; the outer vector may
    // grow, but it moves the chunks without touching their rows. The returned reference therefore
    // holds until clear. Row index 1024 opens the second chunk.
    if (chunks_.empty() || chunks_.back().size() == ChunkRows) {
        chunks_.emplace_back();
        chunks_.back().reserve(ChunkRows);
    }
    ++size_;
    return chunks_.back().emplace_back(std::move(row));
}

void TRecordRows::clear()
{
    chunks_.clear();
    size_ = 0;
}

const TRecordRow& TRecord::Add(TRecordRow row)
{
    // Called for its exception alone, before the row is numbered or stored, so that a refused row
    // leaves the record as it was.
    OutcomeName(row.Exercise.Outcome);
    // Replaces whatever Sequence the caller set; numbers run 1, 2, 3 without gaps and start again
    // at 1 after Clear.
    row.Sequence = static_cast<int>(rows_.size()) + 1;
    return rows_.push_back(std::move(row));
}

const TRecordRow& TRecord::Add(const TExerciseOnScreen& exercise, const TTimeStamp& time,
                               std::optional<std::uint64_t> seed)
{
    // Session, NumberFormat, Student and Assignment keep their defaults here; a caller who needs
    // them fills a TRecordRow and uses the other overload.
    TRecordRow row;
    row.Time = time;
    row.Seed = seed;
    row.Exercise = exercise;
    return Add(std::move(row));
}

std::string TRecord::Csv() const
{
    std::string text = RecordHeader();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        text += RecordLine(rows_[i]);
    return text;
}

} // namespace rlc

namespace rlc {

// SymbolOf and Number have internal linkage, so these two give other files the very texts the
// record uses.
std::string RecordSymbol(int position) { return SymbolOf(position); }
std::string RecordNumber(double value) { return Number(value); }

} // namespace rlc
