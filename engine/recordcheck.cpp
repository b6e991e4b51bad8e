/*
 * Checks a stored exercise record, given as CSV bytes, by redoing the work behind it and listing
 * the cells that disagree. The bytes are first parsed and tested for the expected shape; a file
 * that fails is refused as a whole, with no row checked. Each readable row then has its exercise
 * derived again from its assignment, its seed or its own given values, and the answers feed a
 * second judging of the typed texts. The running scores are followed session by session after
 * that, because they build on the verdicts just redone. Findings from these stages gather in one
 * list, which is finally sorted and cut to one per cell.
 */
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
#include <map>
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

// The same whole-text rule for fractions. std::from_chars ignores the locale, so the point is the
// decimal sign here whatever separators the student typed with.
std::optional<double> Real(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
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
std::string Undefused(const std::string& stored, std::string_view DecimalSeparator)
{
    // A leading apostrophe may be the student's own. It is dropped only when defusing the rest
    // would put it back, that is, when the round trip gives exactly the stored text.
    if (stored.starts_with('\'')) {
        const std::string rest = stored.substr(1);
        if (Defused(rest, DecimalSeparator) == stored)
            return rest;
    }
    return stored;
}

// Unreadable is kept apart from Wrong: a text the judging refuses cannot have led to a stored
// verdict, so it points to a changed text and not to a mistaken answer.
enum class TVerdict { Wrong, Right, Unreadable };

// Judges one typed text in the given format and turns a refused entry into a verdict. Other
// exceptions pass through and end in CheckRecord.
TVerdict VerdictOf(int position, const std::string& stored, double answer, const TNumberFormat& fmt)
{
    try {
        return JudgePosition(position, Undefused(stored, fmt.DecimalSeparator), answer, fmt) ? TVerdict::Right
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

// One row of the file, read as far as its fields are what the program writes.
struct TStoredRow {
    // Counts data rows from 1, the header being row 0, so the checked row stands at index Row - 1.
    int Row = 0;
    // Not owned: points into the parsed file held by Run, which must outlive this row and stay
    // unmoved.
    const TCsvRow* Csv = nullptr;
    bool Usable = true; // outcome, circuit, case, exercise and values could all be read
    // Empty when unreadable. That does not make the row unusable; its exercise is still checked,
    // but it takes no part in the session check.
    std::optional<int> Sequence;
    std::string Outcome;
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    // Empty both for a blank cell, which is allowed, and for an unreadable one, which has its own
    // finding.
    std::optional<std::uint64_t> Seed;
    bool SeedReadable = true;
    int Exercise = 0;
    TAnswers Values;
    std::string Session, Student, Assignment;
    // Set only if the file has a decimal separator column and the cell is filled. Without it,
    // Rejudge has to try the possible formats.
    std::optional<TNumberFormat> Format;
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

// Holds the state of one check. The columns are mapped first, then the rows read, then exercises,
// verdicts and sessions checked, each stage adding to the same result. An object serves for one
// Run, and the bytes must stay alive during it.
class TChecker {
public:
    explicit TChecker(std::string_view bytes) : bytes_(bytes) {}
    TRecordCheck Run();

private:
    // Gives -1 for a column the file lacks, which the lookups below turn into a null field or an
    // empty text.
    int ColumnIndex(const std::string& name) const
    {
        const auto it = columns_.find(name);
        return it == columns_.end() ? -1 : it->second;
    }
    bool Has(const std::string& name) const { return ColumnIndex(name) >= 0; }
    const TCsvField* Field(const TStoredRow& row, const std::string& name) const
    {
        const int i = ColumnIndex(name);
        // The index fits because Run refuses a file in which a row has another number of fields
        // than the header.
        return i < 0 ? nullptr : &row.Csv->Fields[static_cast<std::size_t>(i)];
    }
    // An absent column reads like an empty cell. Where the difference matters, Has must be asked
    // as well.
    const std::string& Value(const TStoredRow& row, const std::string& name) const
    {
        static const std::string none;
        const TCsvField* f = Field(row, name);
        return f ? f->Text : none;
    }
    // The columns of each position, looked up once per file: a row reads 50 of them.
    const std::string& ValueOf(const TStoredRow& row, int i) const { return At(row, valueAt_[i]); }
    const std::string& TypedOf(const TStoredRow& row, int i) const { return At(row, typedAt_[i]); }
    const std::string& RightOf(const TStoredRow& row, int i) const { return At(row, rightAt_[i]); }
    // Takes the index unchecked, so it is for the core columns, whose presence Run has confirmed
    // before a row is read.
    static const std::string& At(const TStoredRow& row, int column)
    {
        return row.Csv->Fields[static_cast<std::size_t>(column)].Text;
    }
    // Leaves redone empty when the cell is known to be wrong but no better content can be told.
    void Add(int row, std::string column, TFindingKind kind, std::string stored, std::string redone = {})
    {
        result_.Findings.push_back({row, std::move(column), kind, std::move(stored), std::move(redone)});
    }

    // Turns the texts of one row into typed fields and reports each cell that cannot be read. It
    // goes on after a bad cell, so one row can give several findings.
    TStoredRow ReadRow(int number, const TCsvRow& csv);
    // The exercise the program posed for the row, with findings where the row departs
    // from it.
    TAnswers DeriveExercise(const TStoredRow& row);
    // The fallback without a usable seed or assignment: looks for the smallest change that makes
    // the row agree with itself, reports it and returns the answers to judge by.
    TAnswers FromStoredGivens(const TStoredRow& row);
    void CheckEmpty(const TStoredRow& row, const std::vector<std::string>& names);
    // Follows sequence, exercise numbers and score through one session. Each row passed in must
    // have a sequence, and the verdicts must have been redone already.
    void CheckSession(std::vector<TStoredRow*>& rows);
    // Judges a judged row's texts again and fills the checked row's verdicts.
    void Rejudge(const TStoredRow& row, const TAnswers& answers, TCheckedRow& out);

    std::string_view bytes_;
    std::unordered_map<std::string, int> columns_;
    // The typed and right indices are filled from FirstJudgedPosition on; lower positions have no
    // such columns and must not be asked for.
    TByPosition<int> valueAt_, typedAt_, rightAt_; // every one a core column
    TRecordCheck result_;
    std::vector<TAnswers> reference_; // by row index
};

TStoredRow TChecker::ReadRow(int number, const TCsvRow& csv)
{
    TStoredRow row;
    row.Row = number;
    row.Csv = &csv;
    const auto bad = [&](const std::string& column) { Add(number, column, TFindingKind::Edited, Value(row, column)); };
    if (const auto s = WholeNumber<int>(Value(row, "sequence")); s && *s >= 1)
        row.Sequence = *s;
    else
        bad("sequence");
    row.Outcome = Value(row, "outcome");
    if (row.Outcome != Judged && row.Outcome != Viewed && row.Outcome != Left) {
        bad("outcome");
        row.Usable = false;
    }
    const std::string circuit = Value(row, "circuit");
    if (circuit == CircuitNames[ctSeries])
        row.CircuitType = ctSeries;
    else if (circuit == CircuitNames[ctParallel])
        row.CircuitType = ctParallel;
    else {
        bad("circuit");
        row.Usable = false;
    }
    if (const auto c = WholeNumber<int>(Value(row, "case")); c && *c >= 1 && *c <= 3)
        row.GivenCase = *c;
    else {
        bad("case");
        row.Usable = false;
    }
    // A blank seed is no fault. An unreadable one is reported, yet the row stays usable, since its
    // exercise can still be derived from the assignment or the given values.
    if (const std::string seed = Value(row, "seed"); !seed.empty()) {
        row.Seed = WholeNumber<std::uint64_t>(seed);
        if (!row.Seed) {
            bad("seed");
            row.SeedReadable = false;
        }
    }
    if (const auto k = WholeNumber<int>(Value(row, "exercise")); k && *k >= 1)
        row.Exercise = *k;
    else {
        bad("exercise");
        row.Usable = false;
    }
    // Goes through all positions even after a failure, so that each unreadable value gets its own
    // finding.
    for (int i = 1; i <= PositionCount; ++i) {
        if (const auto v = Real(ValueOf(row, i)))
            row.Values[i] = *v;
        else {
            bad(ValueColumn(i));
            row.Usable = false;
        }
    }
    row.Session = Value(row, "session");
    row.Assignment = Value(row, "assignment");
    // The format is read before the student's name, because undoing the apostrophe below needs the
    // decimal separator.
    if (Has("decimal separator")) {
        TNumberFormat fmt{Value(row, "decimal separator"), Value(row, "group separator")};
        if (!fmt.DecimalSeparator.empty())
            row.Format = fmt;
    }
    row.Student = Undefused(Value(row, "student"), row.Format ? row.Format->DecimalSeparator : ".");
    return row;
}

TAnswers TChecker::FromStoredGivens(const TStoredRow& row)
{
    // Takes the row's own givens at their word and recalculates the rest; if nothing differs, the
    // row is consistent and there is no finding.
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
            // The stored value itself was tried above and did not fit.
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
            // The row's own circuit and case also come up in these loops, but Compare cannot call
            // them CircuitCase, so they are passed over.
            if (Compare(row, c).Match != TMatch::CircuitCase)
                continue;
            if (type != row.CircuitType)
                Add(row.Row, "circuit", TFindingKind::Edited, Value(row, "circuit"), std::string(CircuitNames[type]));
            if (gc != row.GivenCase)
                Add(row.Row, "case", TFindingKind::Edited, Value(row, "case"), Text(std::int64_t{gc}));
            return c.Answers;
        }
    }
    // No single change explains the row. The givens are kept and the calculated values that do not
    // follow from them are reported.
    for (const int i : cmp.Positions)
        Add(row.Row, ValueColumn(i), TFindingKind::Edited, RecordNumber(row.Values[i]), RecordNumber(own.Answers[i]));
    return own.Answers;
}

// Finds the exercise in steps of growing doubt: the row's number under its seed, then other
// numbers of that seed, then the row's own givens. An assignment's seed goes before the seed cell.
// Whichever step succeeds, the answers returned are the ones the typed texts are judged by.
TAnswers TChecker::DeriveExercise(const TStoredRow& row)
{
    std::optional<TAssignment> assignment;
    if (!row.Assignment.empty()) {
        try {
            // A code that cannot be decoded is reported and then treated as absent, so the seed
            // cell still gets its chance.
            assignment = DecodeAssignment(row.Assignment);
        } catch (const EAssignmentCodeError&) {
            Add(row.Row, "assignment", TFindingKind::Edited, row.Assignment);
        }
    }
    if (!assignment && !row.Seed)
        return FromStoredGivens(row);

    const TFindingKind notOf = assignment ? TFindingKind::NotOfAssignment : TFindingKind::NotOfSeed;
    const std::uint64_t seed = assignment ? assignment->Seed : *row.Seed;
    std::vector<TCircuitEnabled> sets;
    if (assignment) {
        // An assignment fixes its circuits, so there is a single set to try.
        sets.push_back(CircuitEnabledOf(assignment->Circuits));
    } else {
        // The circuits menu may have changed at any time: both, or the row's type alone.
        TCircuitEnabled only{};
        only[row.CircuitType] = true;
        sets.push_back({{true, true}});
        sets.push_back(only);
    }
    // Poses exercise k under each set and keeps the closest candidate. If none comes closer than
    // Other, chosen stays at its defaults, so the caller must look at cmp before using it.
    const auto best = [&](std::uint64_t k, TComparison& cmp) {
        TExerciseCandidate chosen;
        cmp = {};
        for (const TCircuitEnabled& enabled : sets) {
            const TExerciseCandidate c = SeedExercise(seed, k, enabled);
            const TComparison here = Compare(row, c);
            // Fewer differing values win: one calculated value off beats two givens off. At equal
            // numbers the match named earlier in TMatch wins, so Same goes before CircuitCase.
            if (here.Rank() < cmp.Rank() || (here.Rank() == cmp.Rank() && here.Match < cmp.Match)) {
                cmp = here;
                chosen = c;
            }
            if (cmp.Match == TMatch::Same)
                break;
        }
        return chosen;
    };

    // These findings do not stop the derivation; the exercise itself is still compared below.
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
        Add(row.Row, "seed", TFindingKind::Edited, Value(row, "seed"), Text(std::int64_t{assignment->Seed}));
    switch (cmp.Match) {
    case TMatch::Same: return c.Answers;
    case TMatch::CircuitCase:
        if (c.CircuitType != row.CircuitType)
            Add(row.Row, "circuit", TFindingKind::Edited, Value(row, "circuit"),
                std::string(CircuitNames[c.CircuitType]));
        if (c.GivenCase != row.GivenCase)
            Add(row.Row, "case", TFindingKind::Edited, Value(row, "case"), Text(std::int64_t{c.GivenCase}));
        return c.Answers;
    // The seed's givens stand in the row, so the calculated values that differ were changed and
    // are simply redone.
    case TMatch::Derived:
        for (const int i : cmp.Positions)
            Add(row.Row, ValueColumn(i), TFindingKind::Edited, RecordNumber(row.Values[i]), RecordNumber(c.Answers[i]));
        return c.Answers;
    // The givens are what the generator draws, so a difference there is reported as not belonging
    // to the seed or assignment, and not as a plain edit.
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
        // Demands a full match. Among so many numbers a near match could belong to an unrelated
        // exercise.
        if (other.Match == TMatch::Same) {
            Add(row.Row, "exercise", notOf, Text(std::int64_t{row.Exercise}), Text(std::int64_t{k}));
            return o.Answers;
        }
    }
    // No number of this seed gives the row, so the source itself is blamed. The answers then come
    // from the stored givens, which can add findings of their own.
    Add(row.Row, assignment ? "assignment" : "seed", notOf, assignment ? row.Assignment : Value(row, "seed"));
    return FromStoredGivens(row);
}

// Reports listed cells that hold text where the row's outcome leaves them blank. Columns the file
// lacks are passed over.
void TChecker::CheckEmpty(const TStoredRow& row, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (const TCsvField* f = Field(row, name); f && !f->Text.empty())
            Add(row.Row, name, TFindingKind::Edited, f->Text);
}

void TChecker::Rejudge(const TStoredRow& row, const TAnswers& answers, TCheckedRow& out)
{
    // For each position: what the row says, what judging again says, and which of the two is
    // finally believed. Empty means unreadable in stored and undecided or refused in redone.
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
    // One unreadable stored flag makes this false for every format, so in such a row the search
    // below finds no replacement and the stored format stands.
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
            // When both separators differ, the finding names the decimal one. A stored pair of ","
            // and "." replaced by "." and "," is thus reported once, as decimal separator ","
            // redone ".".
            const bool decimal = fmt.DecimalSeparator != format->DecimalSeparator;
            Add(row.Row, decimal ? "decimal separator" : "group separator", TFindingKind::Edited,
                decimal ? format->DecimalSeparator : format->ThousandSeparator,
                decimal ? fmt.DecimalSeparator : fmt.ThousandSeparator);
            // Format and verdicts must change together, because the loop below reads the verdicts
            // as soon as a format is set.
            format = fmt;
            verdicts = other;
            break;
        }
    }
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
        const std::string& typed = TypedOf(row, i);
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
                    // Two formats disagree, so the verdict stays open and the position goes to the
                    // unknown list, where the stored flag is taken as it is.
                    verdict.reset();
                    break;
                }
            }
            if (!verdict)
                unknown.push_back(i);
        }
        // Leaves redone empty for this position, so it cannot count as a mismatch and the stored
        // verdict remains.
        if (verdict == TVerdict::Unreadable) {
            // No judged row holds a text the judging refused.
            Add(row.Row, TypedColumn(i), TFindingKind::Edited, typed);
        } else if (verdict) {
            redone[i] = *verdict == TVerdict::Right;
            if (stored[i] && *stored[i] != *redone[i])
                mismatches.push_back(i);
        }
    }
    const std::optional<bool> storedAllRight = Flag(Value(row, "all right"));
    if (!storedAllRight)
        Add(row.Row, "all right", TFindingKind::Edited, Value(row, "all right"));
    // The column is optional. Without it the count is neither demanded nor compared, though it is
    // still worked out for the checked row.
    const bool hasRightValues = Has("right values");
    const std::optional<int> storedRightValues = WholeNumber<int>(Value(row, "right values"));
    if (hasRightValues && !storedRightValues)
        Add(row.Row, "right values", TFindingKind::Edited, Value(row, "right values"));

    // A position without a verdict counts as not right.
    const auto allRightOf = [&](const TByPosition<std::optional<bool>>& v) {
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (!v[i].value_or(false))
                return false;
        return true;
    };
    const auto rightValuesOf = [&](const TByPosition<std::optional<bool>>& v) {
        int n = 0;
        // Positions given by the row's case are left out: they needed no working out and would
        // inflate the count.
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (!IsGiven(i, row.GivenCase) && v[i].value_or(false))
                ++n;
        return n;
    };
    // The stored verdict goes first; the redone one fills in where the stored flag could not be
    // read.
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        best[i] = stored[i] ? stored[i] : redone[i];

    // A stored verdict that disagrees with its text: when the row's own verdicts, flag and
    // count still agree with each other, the program wrote them and the text was changed;
    // otherwise the verdict was.
    const bool selfConsistent = storedAllRight && *storedAllRight == allRightOf(stored) &&
                                (!hasRightValues || (storedRightValues && *storedRightValues == rightValuesOf(stored)));
    // Say one text is judged wrong while its stored verdict is 1. If all verdicts are 1 and "all
    // right" is 1, with a fitting count, the text is blamed and the verdict kept. If "all right"
    // is 0, the verdict is blamed, redone as 0, and the flag then agrees without a finding.
    for (const int i : mismatches) {
        if (selfConsistent) {
            Add(row.Row, TypedColumn(i), TFindingKind::Edited, TypedOf(row, i));
        } else {
            Add(row.Row, RightColumn(i), TFindingKind::Edited, Text(*stored[i]), Text(*redone[i]));
            best[i] = redone[i];
        }
    }
    // Worked out after the mismatches are settled, so one changed verdict does not also bring down
    // a flag and count that were right.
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

void TChecker::CheckSession(std::vector<TStoredRow*>& rows)
{
    // The sort is stable, so among rows with the same sequence the first in the file counts and
    // the later ones are the repeats.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TStoredRow* a, const TStoredRow* b) { return *a->Sequence < *b->Sequence; });
    int expected = 1;
    int lastExercise = 0;
    bool synced = false; // the running score follows from the rows before
    std::int32_t correct = 0, lastQuestions = 0;
    // The judged and left rows met so far, a lower bound for the question count. Viewed rows do
    // not add to it.
    int posed = 0;
    for (TStoredRow* row : rows) {
        TCheckedRow& out = result_.Rows[static_cast<std::size_t>(row->Row - 1)];
        const int sequence = *row->Sequence;
        // A repeat is left out entirely: it moves neither the expected number nor the score.
        if (sequence < expected) {
            Add(row->Row, "sequence", TFindingKind::SequenceRepeat, Text(std::int64_t{sequence}));
            continue;
        }
        if (sequence > expected) {
            // Expected is then taken up from this row, so a single hole gives one finding and not
            // one for each later row. A session that begins at 3 is reported with 1 as the
            // expected number.
            Add(row->Row, "sequence", TFindingKind::SequenceGap, Text(std::int64_t{sequence}),
                Text(std::int64_t{expected}));
            synced = false;
        }
        expected = sequence + 1;
        // The verdict of an unusable row is unknown, so the running count cannot be carried across
        // it.
        if (!row->Usable) {
            synced = false;
            continue;
        }
        // Exercise numbers must rise, and cannot fall behind the sequence, since each row takes an
        // exercise of its own: sequence 4 with exercise 3 is reported.
        if (row->Exercise <= lastExercise || row->Exercise < sequence)
            Add(row->Row, "exercise", TFindingKind::Edited, Text(std::int64_t{row->Exercise}));
        lastExercise = row->Exercise;
        if (row->Outcome == Left)
            ++posed;
        if (row->Outcome != Judged)
            continue;
        ++posed;

        const auto questions = WholeNumber<std::int32_t>(Value(*row, "questions"));
        const auto storedCorrect = WholeNumber<std::int32_t>(Value(*row, "correct"));
        const auto storedSuccess = WholeNumber<std::int32_t>(Value(*row, "success"));
        if (!synced) {
            // After a gap the score before it is unknown: take it from this row.
            correct = storedCorrect.value_or(0) - (out.AllRight ? 1 : 0);
            lastQuestions = 0;
            synced = true;
        }
        correct += out.AllRight ? 1 : 0;
        // The count must rise from one judged row to the next and lie between the questions posed
        // and the exercise number. With 4 posed, 3 at the last judged row and exercise 6, the
        // values 4, 5 and 6 pass.
        if (!questions || *questions < 1 || *questions <= lastQuestions || *questions > row->Exercise ||
            *questions < posed)
            Add(row->Row, "questions", TFindingKind::Edited, Value(*row, "questions"));
        // Compares with the running count and keeps that count, so one changed cell is reported
        // once and does not spread to the rows after it.
        if (!storedCorrect || *storedCorrect != correct)
            Add(row->Row, "correct", TFindingKind::Edited, Value(*row, "correct"), Text(std::int64_t{correct}));
        out.CorrectCount = correct;
        // The rate needs a count of at least 1. A count reported above but readable is still used,
        // so the success cell is checked against the count beside it.
        if (questions && *questions >= 1) {
            lastQuestions = *questions;
            out.QuestionCount = *questions;
            out.SuccessRate = SuccessRate(correct, *questions);
            if (!storedSuccess || *storedSuccess != out.SuccessRate)
                Add(row->Row, "success", TFindingKind::Edited, Value(*row, "success"),
                    Text(std::int64_t{out.SuccessRate}));
        }
    }
}

// Runs the stages in order. Every refusal returns before a row is read, so a refused result has no
// rows and no findings.
TRecordCheck TChecker::Run()
{
    const TRefusal binary{TRefusalKind::Binary, 0, {}, TDamage::None, 0, 0, "not UTF-8 text"};
    // No header line holds a NUL, though a typed text may.
    const std::string_view firstLine = bytes_.substr(0, bytes_.find('\n'));
    if (firstLine.find('\0') != std::string_view::npos) {
        result_.Refusal = binary;
        return result_;
    }
    // The rows below keep pointers into this vector, so it must not be changed once they are read.
    std::vector<TCsvRow> csv;
    try {
        // The reader looks at every byte for UTF-8 before anything else.
        csv = ReadCsv(bytes_);
    } catch (const ECsvError& e) {
        if (e.Kind == TCsvErrorKind::NotText) {
            result_.Refusal = binary;
            return result_;
        }
        const TDamage damage = e.Kind == TCsvErrorKind::UnclosedQuote ? TDamage::UnclosedQuote
                               : e.Kind == TCsvErrorKind::AfterQuote  ? TDamage::AfterQuote
                                                                      : TDamage::QuoteInField;
        result_.Refusal = {TRefusalKind::Damaged, e.Line, {}, damage, 0, 0, e.what()};
        return result_;
    }
    if (csv.empty()) {
        result_.Refusal = {TRefusalKind::Empty, 0, {}, TDamage::None, 0, 0, "no header line"};
        return result_;
    }
    const std::vector<TCsvField>& header = csv.front().Fields;
    // emplace keeps the first of two columns with the same name; the later one is ignored.
    for (std::size_t i = 0; i < header.size(); ++i)
        columns_.emplace(header[i].Text, static_cast<int>(i));
    for (const std::string& name : CoreColumns()) {
        if (!Has(name)) {
            result_.Refusal = {TRefusalKind::Foreign, 1, name, TDamage::None, 0, 0, "no column \"" + name + "\""};
            return result_;
        }
    }
    for (int i = 1; i <= PositionCount; ++i) {
        valueAt_[i] = ColumnIndex(ValueColumn(i));
        if (i >= FirstJudgedPosition) {
            typedAt_[i] = ColumnIndex(TypedColumn(i));
            rightAt_[i] = ColumnIndex(RightColumn(i));
        }
    }
    // Checked for the whole file before a row is read, since the field lookups index by the
    // header's columns without a check of their own.
    for (std::size_t r = 1; r < csv.size(); ++r) {
        if (csv[r].Fields.size() != header.size()) {
            const int fields = static_cast<int>(csv[r].Fields.size());
            result_.Refusal = {TRefusalKind::Damaged,
                               csv[r].Line,
                               {},
                               TDamage::FieldCount,
                               fields,
                               static_cast<int>(header.size()),
                               "line " + std::to_string(csv[r].Line) + ": " + std::to_string(csv[r].Fields.size()) +
                                   " fields where the header has " + std::to_string(header.size())};
            return result_;
        }
    }

    std::vector<TStoredRow> rows;
    rows.reserve(csv.size() - 1);
    for (std::size_t r = 1; r < csv.size(); ++r)
        rows.push_back(ReadRow(static_cast<int>(r), csv[r]));
    // Sized before the checks, which write to the checked rows by row number.
    result_.Rows.resize(rows.size());
    std::map<std::string, std::vector<TStoredRow*>> sessions;
    // Remembers the sessions in the order they first appear, where the map would sort them by
    // name.
    std::vector<std::string> order;
    for (TStoredRow& row : rows) {
        TCheckedRow& out = result_.Rows[static_cast<std::size_t>(row.Row - 1)];
        out.Row = row.Row;
        out.Outcome = row.Outcome;
        out.Session = row.Session;
        out.Sequence = row.Sequence.value_or(0);
        out.Seed = row.Seed;
        out.Exercise = row.Exercise;
        out.CircuitType = row.CircuitType;
        out.GivenCase = row.GivenCase;
        out.Student = row.Student;
        out.Assignment = row.Assignment;
        out.NumberFormat = row.Format;
        if (row.Usable) {
            const TAnswers answers = DeriveExercise(row);
            // The answers are used by judged rows alone, but the derivation runs for each usable
            // row because it also reports departures from the seed or assignment.
            if (row.Outcome == Judged) {
                Rejudge(row, answers, out);
            } else {
                std::vector<std::string> empty{"all right", "questions", "correct", "success", "right values"};
                for (int i = FirstJudgedPosition; i <= PositionCount; ++i) {
                    empty.push_back(RightColumn(i));
                    // A viewed row must have no typed texts, while a left row may hold some that
                    // were not judged.
                    if (row.Outcome == Viewed)
                        empty.push_back(TypedColumn(i));
                }
                CheckEmpty(row, empty);
            }
        }
        if (row.Sequence) {
            auto [it, added] = sessions.try_emplace(row.Session);
            if (added)
                order.push_back(row.Session);
            // The address stays valid because the rows vector is complete by now and does not grow
            // again.
            it->second.push_back(&row);
        }
    }
    // Has to wait until the loop above is done, as the score is added up from the redone verdicts
    // of the session's rows.
    for (const std::string& session : order)
        CheckSession(sessions[session]);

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
        // A name without a column in the file sorts behind the real columns of its row.
        const int column = ColumnIndex(f.Column);
        return std::pair(f.Row, column < 0 ? 1 << 30 : column);
    };
    // Puts findings on the same cell side by side with the most telling first, which is what
    // std::unique needs to keep the right one.
    std::stable_sort(findings.begin(), findings.end(), [&](const TFinding& a, const TFinding& b) {
        return std::tuple(cell(a), priority(a.Kind)) < std::tuple(cell(b), priority(b.Kind));
    });
    findings.erase(std::unique(findings.begin(), findings.end(),
                               [&](const TFinding& a, const TFinding& b) { return cell(a) == cell(b); }),
                   findings.end());
    // An unknown format is a limit of the check and no sign of a change, so it does not mark the
    // row. Gaps and repeats in the sequence do.
    for (const TFinding& f : findings)
        if (f.Kind != TFindingKind::FormatUnknown && f.Row >= 1)
            result_.Rows[static_cast<std::size_t>(f.Row - 1)].Edited = true;
    return result_;
}

} // namespace

// Uncertain formats do not count against a record, but a refused file does not agree even though
// its findings are empty.
bool TRecordCheck::Agrees() const
{
    return !Refused() && std::all_of(Findings.begin(), Findings.end(),
                                     [](const TFinding& f) { return f.Kind == TFindingKind::FormatUnknown; });
}

// Counts rows and not texts: a row with several undecided texts counts once.
int TRecordCheck::FormatUnknownRows() const
{
    return static_cast<int>(
        std::count_if(Rows.begin(), Rows.end(), [](const TCheckedRow& r) { return r.FormatUnknown; }));
}

// The entry point: a standard exception on the way becomes a refusal of kind Internal, and the
// findings gathered until then are dropped.
TRecordCheck CheckRecord(std::string_view bytes)
{
    try {
        return TChecker(bytes).Run();
    } catch (const std::exception& e) {
        // A fault of the checker itself, never of the file: still no crash for the caller.
        TRecordCheck failed;
        failed.Refusal = {
            TRefusalKind::Damaged, 0, {}, TDamage::Internal, 0, 0, std::string("could not be checked: ") + e.what()};
        return failed;
    }
}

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
