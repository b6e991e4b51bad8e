#include "recordcheck.h"

#include "assignment.h"
#include "csvreader.h"
#include "errors.h"
#include "generation.h"
#include "judging.h"
#include "record.h"
#include "score.h"
#include "seededsource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <span>
#include <system_error>
#include <tuple>
#include <unordered_map>

namespace rlc {
namespace {

// The three outcomes a row may have; another word makes the row unusable. Judged rows are judged
// again, while viewed and left rows must have empty verdict and score cells.
constexpr std::string_view Judged = "judged", Viewed = "viewed", Left = "left";

// The columns of the first layout; a file without any of them is no record.
std::vector<std::string> CoreColumns()
{
    // The order decides which name a refusal reports, since the check stops at the first column
    // missing. Optional columns such as "session", "seed"-independent "assignment" or "right
    // values" are left out, so that a file without them is still read.
    std::vector<std::string> names{"sequence", "time", "outcome", "circuit", "case", "seed", "exercise"};
    for (int i = 1; i <= PositionCount; ++i)
        names.push_back(RecordSymbol(i));
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        names.push_back("typed " + RecordSymbol(i));
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        names.push_back("right " + RecordSymbol(i));
    for (const char* name : {"all right", "questions", "correct", "success"})
        names.push_back(name);
    return names;
}

// The names of the columns of each position, made once: they are looked up for every row.
const std::string& ColumnName(int position, std::string_view prefix)
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const auto names = [] {
        std::array<TByPosition<std::string>, 3> all;
        for (int i = 1; i <= PositionCount; ++i) {
            all[0][i] = RecordSymbol(i);
            all[1][i] = "typed " + RecordSymbol(i);
            all[2][i] = "right " + RecordSymbol(i);
        }
        return all;
    }();
    // An empty prefix picks the value columns and "typed" the typed ones; whatever else is passed
    // falls to the "right" columns.
    return names[prefix.empty() ? 0 : prefix == "typed" ? 1 : 2][position];
}
const std::string& ValueColumn(int i) { return ColumnName(i, ""); }
const std::string& TypedColumn(int i) { return ColumnName(i, "typed"); }
const std::string& RightColumn(int i) { return ColumnName(i, "right"); }

// Accepts a text only if the number uses it up to the last character: "12" gives 12, while "12a",
// " 12", "+12" and the empty text give nothing. A number too large for T gives nothing as well,
// instead of wrapping round.
template <typename T>
std::optional<T> WholeNumber(std::string_view text)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Into `value`, false where the text is no number: read for 15 values of every row, where
// an optional returned through memory costs more than the reading.
bool ReadReal(std::string_view text, double& value)
{
    double read = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return false;
    value = read;
    return true;
}

// Strict on purpose of comparison: "true", "01" or an empty cell give no value, which callers
// report as a changed cell instead of reading it as false.
std::optional<bool> Flag(std::string_view text)
{
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    return std::nullopt;
}

// Writes a flag in the form that Flag reads back.
std::string Text(bool on) { return on ? "1" : "0"; }
// Callers wrap an int as std::int64_t{n}, because a plain int converts equally well to bool and to
// std::int64_t and the call would be ambiguous.
std::string Text(std::int64_t n) { return std::to_string(n); }

// The typed text as the student left it: the record put an apostrophe before a text that
// a spreadsheet would take for a formula.
std::string_view Undefused(std::string_view stored, std::string_view DecimalSeparator)
{
    if (stored.starts_with('\'')) {
        const std::string_view rest = stored.substr(1);
        if (Defused(rest, DecimalSeparator) == stored)
            return rest;
    }
    return stored;
}

// Unreadable is kept apart from Wrong: a text the judging refuses cannot have led to a stored
// verdict, so it points to a changed text and not to a mistaken answer.
enum class TVerdict { Wrong, Right, Unreadable };

TVerdict VerdictOf(int position, std::string_view stored, double answer, const TNumberFormat& fmt)
{
    try {
        return JudgePosition(position, std::string(Undefused(stored, fmt.DecimalSeparator)), answer, fmt)
                   ? TVerdict::Right
                   : TVerdict::Wrong;
    } catch (const EEntryError&) {
        return TVerdict::Unreadable;
    }
}

// The number formats an older record may have been typed in: the separators that locales
// use, each pair with two different characters.
const std::vector<TNumberFormat>& PossibleFormats()
{
    // Gives 22 pairs: seven groups for ".", seven for ",", and all eight for U+066B, which is not
    // among the groups. The order matters to Rejudge, which settles on the first pair that fits.
    static const std::vector<TNumberFormat> formats = [] {
        std::vector<TNumberFormat> all;
        for (const char* decimal : {".", ",", "\u066B"})
            for (const char* group : {",", ".", " ", "\u00A0", "\u202F", "'", "\u2019", "\u066C"})
                if (std::string_view(decimal) != group)
                    all.push_back({decimal, group});
        return all;
    }();
    return formats;
}

// The columns a row is read by, besides those of the positions.
enum TNamed {
    cSequence,
    cOutcome,
    cCircuit,
    cCase,
    cSeed,
    cExercise,
    cAllRight,
    cQuestions,
    cCorrect,
    cSuccess,
    cSession,
    cDecimalSeparator,
    cGroupSeparator,
    cRightValues,
    cStudent,
    cAssignment,
    NamedCount
};
constexpr std::array<std::string_view, NamedCount> NamedColumns{
    "sequence",        "outcome",      "circuit", "case",      "seed",    "exercise",
    "all right",       "questions",    "correct", "success",   "session", "decimal separator",
    "group separator", "right values", "student", "assignment"};

// One row of the file, read as far as its fields are what the program writes; its texts
// are those of the reader, valid while the row is checked.
struct TStoredRow {
    int Row = 0;
    std::span<const TCsvFieldView> Fields;
    bool Usable = true; // outcome, circuit, case, exercise and values could all be read
    std::optional<int> Sequence;
    std::string_view Outcome;
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::optional<std::uint64_t> Seed;
    bool SeedReadable = true;
    int Exercise = 0;
    TAnswers Values;
    std::string_view Session, Assignment;
    // Set only if the file has a decimal separator column and the cell is filled. Without it,
    // Rejudge has to try the possible formats.
    std::optional<TNumberFormat> Format;
};

// What the check of a session needs of a row, kept small: a record may have millions.
struct TSessionRow {
    int Row = 0, Sequence = 0, Exercise = 0;
    // Where the texts of the counts are kept, when any is not the one the program writes
    // of its value; -1 otherwise.
    std::int32_t OddCounts = -1;
    bool Usable = false, Judged = false, Left = false, AllRight = false;
    std::array<std::optional<std::int32_t>, 3> Counts; // questions, correct, success
};

// An exercise worked out anew, to be held against a stored row: the kind of circuit, the case and
// the value at each position.
struct TExerciseCandidate {
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    TAnswers Answers;
};

// Computes the full set of answers from stored values under a chosen circuit and case. Passing
// another type or case than the row's asks what the same numbers would give there, which is how a
// changed circuit or case is traced.
TExerciseCandidate FromGivens(TCircuitType type, TGivenCase GivenCase, const TAnswers& stored)
{
    TValues v;
    v.VS = stored[posVS];
    v.R = stored[posR];
    v.L = stored[posL];
    v.C = stored[posC];
    v.fr = stored[posFr];
    Calculate(type, GivenCase, v);
    return {type, GivenCase, AnswersFromValues(v)};
}

// Poses exercise k of a seed again. This relies on the generator giving the same exercise for the
// same seed, number and enabled circuits; a change in the order of its draws would make older
// records disagree.
TExerciseCandidate SeedExercise(std::uint64_t seed, std::uint64_t k, const TCircuitEnabled& enabled)
{
    TSeededSource source(seed, k);
    TValues values;
    TAnswers answers;
    const TExercise ex = GenerateExercise(enabled, source, values, answers);
    return {ex.CircuitType, ex.GivenCase, answers};
}

// How a row's exercise stands to a candidate of the program's.
enum class TMatch { Same, CircuitCase, Derived, Given, Other };

// The result of holding a row against a candidate. Matches are ranked by how few values differ,
// and the order of the TMatch names breaks ties, so reordering them changes which candidate wins.
struct TComparison {
    TMatch Match = TMatch::Other;
    std::vector<int> Positions; // the values that differ
    // Other ranks at 1000, behind every match with a few differing values. Same and CircuitCase
    // both rank 0, as neither has a differing value, and Same wins the tie by standing first in
    // TMatch.
    int Rank() const { return Match == TMatch::Other ? 1000 : static_cast<int>(Positions.size()); }
};

// Sorts the differences into what they say about the row. With the same circuit and case,
// differences in calculated values alone give Derived, in given values alone Given, and a mixture
// stays Other. Which values are given follows from the candidate's case.
TComparison Compare(const TStoredRow& row, const TExerciseCandidate& c)
{
    TComparison result;
    // The comparison is exact, without tolerance, so both sides must come from the same
    // calculation and rounding.
    for (int i = 1; i <= PositionCount; ++i)
        if (!(row.Values[i] == c.Answers[i]))
            result.Positions.push_back(i);
    const bool sameKind = row.CircuitType == c.CircuitType && row.GivenCase == c.GivenCase;
    if (!sameKind) {
        // The numbers all agree though the circuit or case does not: the label was changed, not
        // the values. If numbers differ too, the candidate explains nothing.
        result.Match = result.Positions.empty() ? TMatch::CircuitCase : TMatch::Other;
        return result;
    }
    if (result.Positions.empty()) {
        result.Match = TMatch::Same;
        return result;
    }
    const auto given = [&](int i) { return IsGiven(i, c.GivenCase); };
    if (std::none_of(result.Positions.begin(), result.Positions.end(), given))
        result.Match = TMatch::Derived;
    else if (std::all_of(result.Positions.begin(), result.Positions.end(), given))
        result.Match = TMatch::Given;
    return result;
}

// The draws of the generator, for telling which given value an edit changed.
std::vector<double> GridOf(int position)
{
    std::vector<double> grid;
    const auto add = [&](int count, auto value) {
        for (int k = 0; k < count; ++k)
            grid.push_back(value(k));
    };
    // The ranges are 10 to 220 for VS, 10 to 1000 for R, 0.1 to 1.0 for L, 10 to 470 for C and 25
    // to 500 for fr. They have to follow the generator, since a draw missing here cannot be found
    // again. Other positions give an empty grid and so no trials.
    switch (position) {
    case posVS: add(22, [](int k) { return (k + 1) * 10.0; }); break;
    case posR: add(100, [](int k) { return (k + 1) * 10.0; }); break;
    // Divides by ten instead of multiplying by 0.1: 3 / 10.0 is the double that "0.3" reads as,
    // while 3 * 0.1 is slightly larger and would fail the exact comparison.
    case posL: add(10, [](int k) { return (k + 1) / 10.0; }); break;
    case posC: add(47, [](int k) { return (k + 1) * 10.0; }); break;
    case posFr: add(476, [](int k) { return k + 25.0; }); break;
    default: break;
    }
    return grid;
}

TRecordCheck Refusing(TRefusal refusal)
{
    TRecordCheck check;
    check.Refusal = std::move(refusal);
    return check;
}

class TChecker {
public:
    explicit TChecker(TRowsKept kept) : keep_(kept == TRowsKept::All) {}
    TRecordCheck Run(TCsvReader& reader);

private:
    int ColumnIndex(std::string_view name) const
    {
        const auto it = columns_.find(std::string(name));
        return it == columns_.end() ? -1 : it->second;
    }
    bool Has(TNamed column) const { return named_[column] >= 0; }
    static std::string_view At(const TStoredRow& row, int column)
    {
        return row.Fields[static_cast<std::size_t>(column)].Text;
    }
    std::string_view Value(const TStoredRow& row, TNamed column) const
    {
        return named_[column] < 0 ? std::string_view() : At(row, named_[column]);
    }
    static std::string Name(TNamed column) { return std::string(NamedColumns[column]); }
    // The columns of each position, looked up once per file: a row reads 50 of them.
    std::string_view ValueOf(const TStoredRow& row, int i) const { return At(row, valueAt_[i]); }
    std::string_view TypedOf(const TStoredRow& row, int i) const { return At(row, typedAt_[i]); }
    std::string_view RightOf(const TStoredRow& row, int i) const { return At(row, rightAt_[i]); }
    void Add(int row, std::string column, TFindingKind kind, std::string_view stored, std::string redone = {})
    {
        result_.Findings.push_back({row, std::move(column), kind, std::string(stored), std::move(redone)});
    }

    void ReadHeader(std::span<const TCsvFieldView> header);
    void CheckRow(int number, std::span<const TCsvFieldView> fields);
    TStoredRow ReadRow(int number, std::span<const TCsvFieldView> fields);
    // The exercise the program posed for the row, with findings where the row departs
    // from it.
    TAnswers DeriveExercise(const TStoredRow& row);
    TAnswers FromStoredGivens(const TStoredRow& row);
    // The assignment of the row's code, decoded once for the rows that share it.
    const std::optional<TAssignment>& AssignmentOf(const TStoredRow& row);
    void CheckEmpty(const TStoredRow& row, const std::vector<int>& columns);
    void KeepForSession(const TStoredRow& row, bool allRight);
    void CheckSession(std::deque<TSessionRow>& rows);
    std::string CountText(const TSessionRow& row, int count) const;
    // Judges a judged row's texts again and fills the checked row's verdicts.
    void Rejudge(const TStoredRow& row, const TAnswers& answers, TCheckedRow& out);
    void SortFindings();

    bool keep_;
    std::unordered_map<std::string, int> columns_;
    std::vector<std::string> header_;
    std::array<int, NamedCount> named_{};
    TByPosition<int> valueAt_, typedAt_, rightAt_; // every one a core column
    std::vector<int> emptyViewed_, emptyLeft_;     // what a row that was not judged leaves empty
    TRecordCheck result_;
    // The sessions in the order they first come, each with its rows as they come.
    // A deque, so that a session of millions of rows never moves them all to grow.
    std::vector<std::pair<std::string, std::deque<TSessionRow>>> sessions_;
    std::unordered_map<std::string, std::size_t> sessionAt_;
    std::size_t lastSession_ = 0;
    std::vector<std::array<std::string, 3>> oddCounts_;
    std::string lastCode_;
    std::optional<TAssignment> lastAssignment_;
    bool lastCodeRead_ = false, lastCodeBad_ = false;
};

void TChecker::ReadHeader(std::span<const TCsvFieldView> header)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        header_.emplace_back(header[i].Text);
        columns_.emplace(header_.back(), static_cast<int>(i));
    }
    for (int c = 0; c < NamedCount; ++c)
        named_[static_cast<std::size_t>(c)] = ColumnIndex(NamedColumns[static_cast<std::size_t>(c)]);
    for (int i = 1; i <= PositionCount; ++i) {
        valueAt_[i] = ColumnIndex(ValueColumn(i));
        if (i >= FirstJudgedPosition) {
            typedAt_[i] = ColumnIndex(TypedColumn(i));
            rightAt_[i] = ColumnIndex(RightColumn(i));
        }
    }
    for (const TNamed c : {cAllRight, cQuestions, cCorrect, cSuccess, cRightValues}) {
        emptyViewed_.push_back(named_[c]);
        emptyLeft_.push_back(named_[c]);
    }
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        emptyViewed_.push_back(rightAt_[i]);
        emptyViewed_.push_back(typedAt_[i]);
        emptyLeft_.push_back(rightAt_[i]);
    }
}

TStoredRow TChecker::ReadRow(int number, std::span<const TCsvFieldView> fields)
{
    TStoredRow row;
    row.Row = number;
    row.Fields = fields;
    const auto bad = [&](TNamed column) { Add(number, Name(column), TFindingKind::Edited, Value(row, column)); };
    if (const auto s = WholeNumber<int>(Value(row, cSequence)); s && *s >= 1)
        row.Sequence = *s;
    else
        bad(cSequence);
    row.Outcome = Value(row, cOutcome);
    if (row.Outcome != Judged && row.Outcome != Viewed && row.Outcome != Left) {
        bad(cOutcome);
        row.Usable = false;
    }
    const std::string_view circuit = Value(row, cCircuit);
    if (circuit == CircuitNames[ctSeries])
        row.CircuitType = ctSeries;
    else if (circuit == CircuitNames[ctParallel])
        row.CircuitType = ctParallel;
    else {
        bad(cCircuit);
        row.Usable = false;
    }
    if (const auto c = WholeNumber<int>(Value(row, cCase)); c && *c >= 1 && *c <= 3)
        row.GivenCase = *c;
    else {
        bad(cCase);
        row.Usable = false;
    }
    if (const std::string_view seed = Value(row, cSeed); !seed.empty()) {
        row.Seed = WholeNumber<std::uint64_t>(seed);
        if (!row.Seed) {
            bad(cSeed);
            row.SeedReadable = false;
        }
    }
    if (const auto k = WholeNumber<int>(Value(row, cExercise)); k && *k >= 1)
        row.Exercise = *k;
    else {
        bad(cExercise);
        row.Usable = false;
    }
    for (int i = 1; i <= PositionCount; ++i) {
        if (!ReadReal(ValueOf(row, i), row.Values[i])) {
            Add(number, ValueColumn(i), TFindingKind::Edited, ValueOf(row, i));
            row.Usable = false;
        }
    }
    row.Session = Value(row, cSession);
    row.Assignment = Value(row, cAssignment);
    if (Has(cDecimalSeparator)) {
        if (const std::string_view decimal = Value(row, cDecimalSeparator); !decimal.empty())
            row.Format = TNumberFormat{std::string(decimal), std::string(Value(row, cGroupSeparator))};
    }
    return row;
}

TAnswers TChecker::FromStoredGivens(const TStoredRow& row)
{
    const TExerciseCandidate own = FromGivens(row.CircuitType, row.GivenCase, row.Values);
    const TComparison cmp = Compare(row, own);
    if (cmp.Match == TMatch::Same)
        return own.Answers;

    // One given value changed: the one draw of the generator that gives back every other
    // stored value.
    for (int g = 1; g <= PositionCount; ++g) {
        if (!IsGiven(g, row.GivenCase))
            continue;
        TAnswers values = row.Values;
        for (const double x : GridOf(g)) {
            if (x == row.Values[g])
                continue;
            values[g] = x;
            TExerciseCandidate c = FromGivens(row.CircuitType, row.GivenCase, values);
            if (Compare(row, c).Match == TMatch::Given) {
                Add(row.Row, ValueColumn(g), TFindingKind::Edited, RecordNumber(row.Values[g]), RecordNumber(x));
                return c.Answers;
            }
        }
    }
    // The circuit or the case changed: another computation gives back every value.
    for (const TCircuitType type : {ctSeries, ctParallel}) {
        for (TGivenCase gc = 1; gc <= 3; ++gc) {
            const TExerciseCandidate c = FromGivens(type, gc, row.Values);
            if (Compare(row, c).Match != TMatch::CircuitCase)
                continue;
            if (type != row.CircuitType)
                Add(row.Row, "circuit", TFindingKind::Edited, Value(row, cCircuit), std::string(CircuitNames[type]));
            if (gc != row.GivenCase)
                Add(row.Row, "case", TFindingKind::Edited, Value(row, cCase), Text(std::int64_t{gc}));
            return c.Answers;
        }
    }
    for (const int i : cmp.Positions)
        Add(row.Row, ValueColumn(i), TFindingKind::Edited, RecordNumber(row.Values[i]), RecordNumber(own.Answers[i]));
    return own.Answers;
}

const std::optional<TAssignment>& TChecker::AssignmentOf(const TStoredRow& row)
{
    if (!lastCodeRead_ || row.Assignment != lastCode_) {
        lastCodeRead_ = true;
        lastCode_ = row.Assignment;
        lastAssignment_.reset();
        lastCodeBad_ = false;
        try {
            lastAssignment_ = DecodeAssignment(row.Assignment);
        } catch (const EAssignmentCodeError&) {
            lastCodeBad_ = true;
        }
    }
    if (lastCodeBad_)
        Add(row.Row, "assignment", TFindingKind::Edited, row.Assignment);
    return lastAssignment_;
}

TAnswers TChecker::DeriveExercise(const TStoredRow& row)
{
    static const std::optional<TAssignment> none;
    const std::optional<TAssignment>& assignment = row.Assignment.empty() ? none : AssignmentOf(row);
    if (!assignment && !row.Seed)
        return FromStoredGivens(row);

    const TFindingKind notOf = assignment ? TFindingKind::NotOfAssignment : TFindingKind::NotOfSeed;
    const std::uint64_t seed = assignment ? assignment->Seed : *row.Seed;
    std::array<TCircuitEnabled, 2> sets{};
    std::size_t setCount = 1;
    if (assignment) {
        sets[0] = CircuitEnabledOf(assignment->Circuits);
    } else {
        // The circuits menu may have changed at any time: both, or the row's type alone.
        TCircuitEnabled only{};
        only[row.CircuitType] = true;
        sets[0] = {{true, true}};
        sets[1] = only;
        setCount = 2;
    }
    const auto best = [&](std::uint64_t k, TComparison& cmp) {
        TExerciseCandidate chosen;
        cmp = {};
        for (std::size_t s = 0; s < setCount; ++s) {
            const TExerciseCandidate c = SeedExercise(seed, k, sets[s]);
            const TComparison here = Compare(row, c);
            if (here.Rank() < cmp.Rank() || (here.Rank() == cmp.Rank() && here.Match < cmp.Match)) {
                cmp = here;
                chosen = c;
            }
            if (cmp.Match == TMatch::Same)
                break;
        }
        return chosen;
    };

    if (assignment) {
        if (row.Exercise > assignment->Count)
            Add(row.Row, "exercise", notOf, Text(std::int64_t{row.Exercise}));
        if (row.Outcome == Viewed && !assignment->ViewAllowed)
            Add(row.Row, "outcome", notOf, row.Outcome);
    }
    TComparison cmp;
    const TExerciseCandidate c = best(static_cast<std::uint64_t>(row.Exercise), cmp);
    // The code's exercise, beside another seed: the seed was changed, not the code.
    if (assignment && cmp.Match != TMatch::Other && row.Seed && *row.Seed != assignment->Seed)
        Add(row.Row, "seed", TFindingKind::Edited, Value(row, cSeed), Text(std::int64_t{assignment->Seed}));
    switch (cmp.Match) {
    case TMatch::Same: return c.Answers;
    case TMatch::CircuitCase:
        if (c.CircuitType != row.CircuitType)
            Add(row.Row, "circuit", TFindingKind::Edited, Value(row, cCircuit),
                std::string(CircuitNames[c.CircuitType]));
        if (c.GivenCase != row.GivenCase)
            Add(row.Row, "case", TFindingKind::Edited, Value(row, cCase), Text(std::int64_t{c.GivenCase}));
        return c.Answers;
    case TMatch::Derived:
        for (const int i : cmp.Positions)
            Add(row.Row, ValueColumn(i), TFindingKind::Edited, RecordNumber(row.Values[i]), RecordNumber(c.Answers[i]));
        return c.Answers;
    case TMatch::Given:
        for (const int i : cmp.Positions)
            Add(row.Row, ValueColumn(i), notOf, RecordNumber(row.Values[i]), RecordNumber(c.Answers[i]));
        return c.Answers;
    case TMatch::Other: break;
    }
    // Another exercise of the same seed, under a number that was changed?
    const int last = assignment ? assignment->Count : std::clamp(row.Exercise * 2, 200, 10000);
    for (int k = 1; k <= last; ++k) {
        if (k == row.Exercise)
            continue;
        TComparison other;
        const TExerciseCandidate o = best(static_cast<std::uint64_t>(k), other);
        if (other.Match == TMatch::Same) {
            Add(row.Row, "exercise", notOf, Text(std::int64_t{row.Exercise}), Text(std::int64_t{k}));
            return o.Answers;
        }
    }
    Add(row.Row, assignment ? "assignment" : "seed", notOf, assignment ? row.Assignment : Value(row, cSeed));
    return FromStoredGivens(row);
}

void TChecker::CheckEmpty(const TStoredRow& row, const std::vector<int>& columns)
{
    for (const int column : columns)
        if (column >= 0 && !At(row, column).empty())
            Add(row.Row, header_[static_cast<std::size_t>(column)], TFindingKind::Edited, At(row, column));
}

void TChecker::Rejudge(const TStoredRow& row, const TAnswers& answers, TCheckedRow& out)
{
    TByPosition<std::optional<bool>> stored, redone, best;
    std::vector<int> mismatches;
    std::vector<int> unknown;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        stored[i] = Flag(RightOf(row, i));
        if (!stored[i])
            Add(row.Row, RightColumn(i), TFindingKind::Edited, RightOf(row, i));
    }
    // The row's number format, unless it was changed: then another gives back every
    // stored verdict, and the format is the one cell to blame.
    std::optional<TNumberFormat> format = row.Format;
    const auto verdictsIn = [&](const TNumberFormat& fmt) {
        TByPosition<TVerdict> v;
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            v[i] = VerdictOf(i, TypedOf(row, i), answers[i], fmt);
        return v;
    };
    const auto givesStoredVerdicts = [&](const TByPosition<TVerdict>& v) {
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (!stored[i] || v[i] == TVerdict::Unreadable || (v[i] == TVerdict::Right) != *stored[i])
                return false;
        return true;
    };
    // Judged once in the format that stands: the same verdicts serve below.
    TByPosition<TVerdict> verdicts;
    if (format)
        verdicts = verdictsIn(*format);
    if (format && !givesStoredVerdicts(verdicts)) {
        for (const TNumberFormat& fmt : PossibleFormats()) {
            const TByPosition<TVerdict> other = verdictsIn(fmt);
            if (!givesStoredVerdicts(other))
                continue;
            const bool decimal = fmt.DecimalSeparator != format->DecimalSeparator;
            Add(row.Row, decimal ? "decimal separator" : "group separator", TFindingKind::Edited,
                decimal ? format->DecimalSeparator : format->ThousandSeparator,
                decimal ? fmt.DecimalSeparator : fmt.ThousandSeparator);
            format = fmt;
            verdicts = other;
            break;
        }
    }
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        const std::string_view typed = TypedOf(row, i);
        std::optional<TVerdict> verdict;
        if (format) {
            verdict = verdicts[i];
        } else {
            // An older record: a verdict that every possible format agrees on is sure.
            for (const TNumberFormat& fmt : PossibleFormats()) {
                const TVerdict v = VerdictOf(i, typed, answers[i], fmt);
                if (!verdict)
                    verdict = v;
                else if (*verdict != v) {
                    verdict.reset();
                    break;
                }
            }
            if (!verdict)
                unknown.push_back(i);
        }
        if (verdict == TVerdict::Unreadable) {
            // No judged row holds a text the judging refused.
            Add(row.Row, TypedColumn(i), TFindingKind::Edited, typed);
        } else if (verdict) {
            redone[i] = *verdict == TVerdict::Right;
            if (stored[i] && *stored[i] != *redone[i])
                mismatches.push_back(i);
        }
    }
    const std::optional<bool> storedAllRight = Flag(Value(row, cAllRight));
    if (!storedAllRight)
        Add(row.Row, "all right", TFindingKind::Edited, Value(row, cAllRight));
    const bool hasRightValues = Has(cRightValues);
    const std::optional<int> storedRightValues = WholeNumber<int>(Value(row, cRightValues));
    if (hasRightValues && !storedRightValues)
        Add(row.Row, "right values", TFindingKind::Edited, Value(row, cRightValues));

    const auto allRightOf = [&](const TByPosition<std::optional<bool>>& v) {
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (!v[i].value_or(false))
                return false;
        return true;
    };
    const auto rightValuesOf = [&](const TByPosition<std::optional<bool>>& v) {
        int n = 0;
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (!IsGiven(i, row.GivenCase) && v[i].value_or(false))
                ++n;
        return n;
    };
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        best[i] = stored[i] ? stored[i] : redone[i];

    // A stored verdict that disagrees with its text: when the row's own verdicts, flag and
    // count still agree with each other, the program wrote them and the text was changed;
    // otherwise the verdict was.
    const bool selfConsistent = storedAllRight && *storedAllRight == allRightOf(stored) &&
                                (!hasRightValues || (storedRightValues && *storedRightValues == rightValuesOf(stored)));
    for (const int i : mismatches) {
        if (selfConsistent) {
            Add(row.Row, TypedColumn(i), TFindingKind::Edited, TypedOf(row, i));
        } else {
            Add(row.Row, RightColumn(i), TFindingKind::Edited, Text(*stored[i]), Text(*redone[i]));
            best[i] = redone[i];
        }
    }
    out.AllRight = allRightOf(best);
    out.RightValues = rightValuesOf(best);
    if (storedAllRight && *storedAllRight != out.AllRight)
        Add(row.Row, "all right", TFindingKind::Edited, Text(*storedAllRight), Text(out.AllRight));
    if (storedRightValues && *storedRightValues != out.RightValues)
        Add(row.Row, "right values", TFindingKind::Edited, Text(std::int64_t{*storedRightValues}),
            Text(std::int64_t{out.RightValues}));
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        out.Right[i] = best[i].value_or(false);
    for (const int i : unknown)
        out.TakenAsStored[i] = true;
    // One finding per row, at its first such text: an older record has many.
    if (!unknown.empty()) {
        out.FormatUnknown = true;
        Add(row.Row, TypedColumn(unknown.front()), TFindingKind::FormatUnknown, TypedOf(row, unknown.front()));
    }
}

void TChecker::KeepForSession(const TStoredRow& row, bool allRight)
{
    if (sessions_.empty() || sessions_[lastSession_].first != row.Session) {
        const auto [it, added] = sessionAt_.try_emplace(std::string(row.Session), sessions_.size());
        if (added)
            sessions_.emplace_back(it->first, std::deque<TSessionRow>{});
        lastSession_ = it->second;
    }
    TSessionRow kept;
    kept.Row = row.Row;
    kept.Sequence = *row.Sequence;
    kept.Exercise = row.Exercise;
    kept.Usable = row.Usable;
    kept.Judged = row.Outcome == Judged;
    kept.Left = row.Outcome == Left;
    kept.AllRight = allRight;
    if (kept.Usable && kept.Judged) {
        const std::array<std::string_view, 3> texts{Value(row, cQuestions), Value(row, cCorrect), Value(row, cSuccess)};
        bool asWritten = true;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            kept.Counts[k] = WholeNumber<std::int32_t>(texts[k]);
            char written[16];
            asWritten =
                asWritten && kept.Counts[k] &&
                std::string_view(written, std::to_chars(written, written + 16, *kept.Counts[k]).ptr) == texts[k];
        }
        if (!asWritten) {
            kept.OddCounts = static_cast<std::int32_t>(oddCounts_.size());
            oddCounts_.push_back({std::string(texts[0]), std::string(texts[1]), std::string(texts[2])});
        }
    }
    sessions_[lastSession_].second.push_back(kept);
}

std::string TChecker::CountText(const TSessionRow& row, int count) const
{
    const auto k = static_cast<std::size_t>(count);
    return row.OddCounts >= 0 ? oddCounts_[static_cast<std::size_t>(row.OddCounts)][k]
                              : Text(std::int64_t{*row.Counts[k]});
}

void TChecker::CheckSession(std::deque<TSessionRow>& rows)
{
    const auto bySequence = [](const TSessionRow& a, const TSessionRow& b) { return a.Sequence < b.Sequence; };
    if (!std::is_sorted(rows.begin(), rows.end(), bySequence))
        std::stable_sort(rows.begin(), rows.end(), bySequence);
    int expected = 1;
    int lastExercise = 0;
    bool synced = false; // the running score follows from the rows before
    std::int32_t correct = 0, lastQuestions = 0;
    int posed = 0;
    for (const TSessionRow& row : rows) {
        const int sequence = row.Sequence;
        if (sequence < expected) {
            Add(row.Row, "sequence", TFindingKind::SequenceRepeat, Text(std::int64_t{sequence}));
            continue;
        }
        if (sequence > expected) {
            Add(row.Row, "sequence", TFindingKind::SequenceGap, Text(std::int64_t{sequence}),
                Text(std::int64_t{expected}));
            synced = false;
        }
        expected = sequence + 1;
        if (!row.Usable) {
            synced = false;
            continue;
        }
        if (row.Exercise <= lastExercise || row.Exercise < sequence)
            Add(row.Row, "exercise", TFindingKind::Edited, Text(std::int64_t{row.Exercise}));
        lastExercise = row.Exercise;
        if (row.Left)
            ++posed;
        if (!row.Judged)
            continue;
        ++posed;

        const std::optional<std::int32_t> questions = row.Counts[0], storedCorrect = row.Counts[1],
                                          storedSuccess = row.Counts[2];
        if (!synced) {
            // After a gap the score before it is unknown: take it from this row.
            correct = storedCorrect.value_or(0) - (row.AllRight ? 1 : 0);
            lastQuestions = 0;
            synced = true;
        }
        correct += row.AllRight ? 1 : 0;
        if (!questions || *questions < 1 || *questions <= lastQuestions || *questions > row.Exercise ||
            *questions < posed)
            Add(row.Row, "questions", TFindingKind::Edited, CountText(row, 0));
        if (!storedCorrect || *storedCorrect != correct)
            Add(row.Row, "correct", TFindingKind::Edited, CountText(row, 1), Text(std::int64_t{correct}));
        TCheckedRow* out = keep_ ? &result_.Rows[static_cast<std::size_t>(row.Row - 1)] : nullptr;
        if (out)
            out->CorrectCount = correct;
        if (questions && *questions >= 1) {
            lastQuestions = *questions;
            const std::int32_t success = SuccessRate(correct, *questions);
            if (out) {
                out->QuestionCount = *questions;
                out->SuccessRate = success;
            }
            if (!storedSuccess || *storedSuccess != success)
                Add(row.Row, "success", TFindingKind::Edited, CountText(row, 2), Text(std::int64_t{success}));
        }
    }
}

void TChecker::CheckRow(int number, std::span<const TCsvFieldView> fields)
{
    const TStoredRow row = ReadRow(number, fields);
    TCheckedRow out;
    out.Row = row.Row;
    out.Sequence = row.Sequence.value_or(0);
    out.Seed = row.Seed;
    out.Exercise = row.Exercise;
    out.CircuitType = row.CircuitType;
    out.GivenCase = row.GivenCase;
    if (keep_) {
        out.Outcome = row.Outcome;
        out.Session = row.Session;
        out.Student = Undefused(Value(row, cStudent), row.Format ? row.Format->DecimalSeparator : ".");
        out.Assignment = row.Assignment;
        out.NumberFormat = row.Format;
    }
    if (row.Usable) {
        const TAnswers answers = DeriveExercise(row);
        if (row.Outcome == Judged)
            Rejudge(row, answers, out);
        else
            CheckEmpty(row, row.Outcome == Viewed ? emptyViewed_ : emptyLeft_);
    }
    ++result_.RowCount;
    if (out.FormatUnknown)
        ++result_.FormatUnknownRows;
    if (row.Sequence)
        KeepForSession(row, out.AllRight);
    if (keep_)
        result_.Rows.push_back(std::move(out));
}

void TChecker::SortFindings()
{
    std::vector<TFinding>& findings = result_.Findings;
    // One finding per cell, the most telling: what it is not of before that it was edited.
    const auto priority = [](TFindingKind kind) {
        switch (kind) {
        case TFindingKind::Edited: return 1;
        case TFindingKind::FormatUnknown: return 2;
        default: return 0;
        }
    };
    const auto cell = [&](const TFinding& f) {
        const int column = ColumnIndex(f.Column);
        return std::pair(f.Row, column < 0 ? 1 << 30 : column);
    };
    std::stable_sort(findings.begin(), findings.end(), [&](const TFinding& a, const TFinding& b) {
        return std::tuple(cell(a), priority(a.Kind)) < std::tuple(cell(b), priority(b.Kind));
    });
    findings.erase(std::unique(findings.begin(), findings.end(),
                               [&](const TFinding& a, const TFinding& b) { return cell(a) == cell(b); }),
                   findings.end());
    if (keep_)
        for (const TFinding& f : findings)
            if (f.Kind != TFindingKind::FormatUnknown && f.Row >= 1)
                result_.Rows[static_cast<std::size_t>(f.Row - 1)].Edited = true;
}

TRecordCheck TChecker::Run(TCsvReader& reader)
{
    const TRefusal binary{TRefusalKind::Binary, 0, {}, TDamage::None, 0, 0, "not UTF-8 text"};
    // What refuses the file once every byte is read, the first found of each kind. The
    // file's bytes outrank the CSV, the CSV its columns, and they the rows' fields.
    bool empty = false;
    std::optional<std::string> missing; // a core column
    std::optional<TRefusal> fieldCount;
    std::optional<std::string> fault; // of the check itself
    try {
        if (!reader.Next()) {
            empty = true;
        } else {
            ReadHeader(reader.Fields());
            for (const std::string& name : CoreColumns()) {
                if (columns_.find(name) == columns_.end()) {
                    missing = name;
                    break;
                }
            }
            const std::size_t width = header_.size();
            int number = 0;
            while (reader.Next()) {
                std::span<const TCsvFieldView> fields = reader.Fields();
                if (missing || fieldCount)
                    continue; // only the bytes still count
                ++number;
                if (fields.size() != width) {
                    const int line = reader.Line();
                    fieldCount = {TRefusalKind::Damaged,
                                  line,
                                  {},
                                  TDamage::FieldCount,
                                  static_cast<int>(fields.size()),
                                  static_cast<int>(width),
                                  "line " + std::to_string(line) + ": " + std::to_string(fields.size()) +
                                      " fields where the header has " + std::to_string(width)};
                    continue;
                }
                if (fault)
                    continue;
                try {
                    CheckRow(number, fields);
                } catch (const std::exception& e) {
                    fault = e.what();
                }
            }
        }
    } catch (const ECsvError& e) {
        if (e.Kind != TCsvErrorKind::NotText) {
            try {
                reader.SkipRest();
            } catch (const ECsvError&) {
                return Refusing(binary);
            }
        }
        if (e.Kind == TCsvErrorKind::NotText || reader.NulInFirstLine())
            return Refusing(binary);
        const TDamage damage = e.Kind == TCsvErrorKind::UnclosedQuote ? TDamage::UnclosedQuote
                               : e.Kind == TCsvErrorKind::AfterQuote  ? TDamage::AfterQuote
                                                                      : TDamage::QuoteInField;
        return Refusing({TRefusalKind::Damaged, e.Line, {}, damage, 0, 0, e.what()});
    }
    // No header line holds a NUL, though a typed text may.
    if (reader.NulInFirstLine())
        return Refusing(binary);
    if (empty)
        return Refusing({TRefusalKind::Empty, 0, {}, TDamage::None, 0, 0, "no header line"});
    if (missing)
        return Refusing({TRefusalKind::Foreign, 1, *missing, TDamage::None, 0, 0, "no column \"" + *missing + "\""});
    if (fieldCount)
        return Refusing(*fieldCount);
    if (fault)
        throw std::runtime_error(*fault);

    for (auto& [session, rows] : sessions_)
        CheckSession(rows);
    SortFindings();
    return std::move(result_);
}

// The file's bytes in place, or read from a source.
template <typename Input>
TRecordCheck CheckInput(const Input& input, TRowsKept kept)
{
    try {
        TCsvReader reader(input);
        return TChecker(kept).Run(reader);
    } catch (const std::exception& e) {
        // A fault of the checker itself, never of the file: still no crash for the caller.
        return Refusing(
            {TRefusalKind::Damaged, 0, {}, TDamage::Internal, 0, 0, std::string("could not be checked: ") + e.what()});
    }
}

} // namespace

// Uncertain formats do not count against a record, but a refused file does not agree even though
// its findings are empty.
bool TRecordCheck::Agrees() const
{
    return !Refused() && std::all_of(Findings.begin(), Findings.end(),
                                     [](const TFinding& f) { return f.Kind == TFindingKind::FormatUnknown; });
}

TRecordCheck CheckRecord(std::string_view bytes) { return CheckInput(bytes, TRowsKept::All); }

TRecordCheck CheckRecord(const TByteSource& source, TRowsKept kept) { return CheckInput(source, kept); }

std::string_view FindingKindName(TFindingKind kind)
{
    // Without a default case, a compiler can warn when a new kind is missing here; the empty text
    // after the switch serves values outside the enumeration.
    switch (kind) {
    case TFindingKind::Edited: return "edited";
    case TFindingKind::NotOfSeed: return "exercise not of its seed";
    case TFindingKind::NotOfAssignment: return "exercise not of its assignment";
    case TFindingKind::SequenceGap: return "rows missing before this one";
    case TFindingKind::SequenceRepeat: return "sequence number repeated";
    case TFindingKind::FormatUnknown: return "format unknown";
    }
    return "";
}

// Formats one finding as a line of text. A redone value brings the stored one with it, even if
// that is empty, so a cell that was blanked still shows both sides.
std::string FindingLine(const TFinding& f)
{
    std::string line =
        "row " + std::to_string(f.Row) + ", " + QuotedField(f.Column) + ": " + std::string(FindingKindName(f.Kind));
    if (!f.Redone.empty())
        line += " (stored " + QuotedField(f.Stored) + ", redone " + QuotedField(f.Redone) + ")";
    else if (!f.Stored.empty())
        line += " (stored " + QuotedField(f.Stored) + ")";
    return line;
}

} // namespace rlc
