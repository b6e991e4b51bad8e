// The check of saved records: records the program writes agree, every kind of edit is
// found at its row and column, older records are read as far as they go, and files that
// are no record are refused.
#include "recordcheck.h"

#include "assignment.h"
#include "csvreader.h"
#include "errors.h"
#include "judging.h"
#include "record.h"
#include "score.h"
#include "seededsource.h"
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace rlc {
namespace {

// Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty string,
// which the callers' expectations then catch.
std::string DataFile(const std::string& name)
{
    std::ifstream file(std::string(QUORVEL_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The exercise cycle of the program's own session, each exercise that ends added to the
// record as the window adds it.
class TScriptedSession {
public:
    TScriptedSession(std::optional<std::uint64_t> seed, const TNumberFormat& fmt) : session_(fmt)
    {
        if (seed)
            session_.UseSeed(*seed);
        else
            session_.UseRandomSource(unseeded_);
        Apply(session_.TestNew());
    }
    // The name opens with a formula sign, so the record has to guard it and the check has to take
    // the guard off again.
    TScriptedSession(const TAssignment& assignment, const TNumberFormat& fmt) : TScriptedSession(std::nullopt, fmt)
    {
        Apply(session_.StartAssignment(assignment, "=Ann"));
    }

    void Enable(TCircuitType type, bool on) { Apply(session_.SetCircuit(type, on)); }
    void SetView(bool on) { Apply(session_.SetView(on)); }
    // Start or Next: drawn and put to the student (viewed at once with View on).
    void Pose()
    {
        // Both results go through Apply, so an exercise that either step ends reaches the record.
        Apply(session_.Press());
        Apply(session_.PutToStudent());
    }
    // The button while it reads View.
    void View() { Apply(session_.Press()); }
    // Every box to fill in typed right, as the window shows the answer.
    void TypeAll()
    {
        // Boxes before FirstJudgedPosition and those with the Given role are left alone; typing
        // starts where judging does.
        for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
            if (session_.boxRole(i) != TBoxRole::Given)
                Type(i, Right(i));
    }
    void Type(int i, std::string text) { session_.Type(i, std::move(text)); }
    // Rounded to two decimals, so a text typed from here may differ slightly from the exact answer
    // and must still be judged right.
    std::string Right(int i) const { return FormatValue(Answer(i), 2, session_.numberFormat()); }
    double Answer(int i) const { return session_.answers()[i]; }
    // Check: false where an entry was refused and nothing was judged.
    bool Check()
    {
        const TChanges changes = session_.Press();
        Apply(changes);
        return changes.Judged;
    }
    void TestNew() { Apply(session_.TestNew()); }

    // The record as Save record writes it.
    std::string Csv() const { return record_.Csv(); }

private:
    // The one way into the record: every change the session reports passes here, and a row is
    // added only where an exercise has ended.
    void Apply(const TChanges& changes)
    {
        if (!changes.Ended)
            return;
        TRecordRow row = *changes.Ended;
        // The time is made from the exercise number, not the clock, so it does not vary between
        // runs: exercise 2 gets 1766400120.
        row.Time = {1766400000 + 60 * row.Exercise.Number, 3600};
        record_.Add(std::move(row));
    }

    // Declared before session_, so it is built first and destroyed last, and outlives the session
    // that was told to use it.
    TStdRandomSource unseeded_{77};
    TSession session_;
    TRecord record_;
};

// Right, wrong, empty and formula-like entries, an unreadable one corrected, View before
// and after posing, one circuit type alone and the other again.
std::string ScriptedRecord(std::optional<std::uint64_t> seed, const TNumberFormat& fmt)
{
    // The order of the steps is fixed by the tests, which name rows by number: 1 all right, 2
    // mixed, 3 viewed at once, 4 viewed after posing, 5 empty, 6 one value wrong, 7 all right, 8
    // left.
    TScriptedSession s(seed, fmt);
    s.Pose();
    s.TypeAll();
    EXPECT_TRUE(s.Check());

    s.Pose();
    s.TypeAll();
    s.Type(posXL, "1");
    s.Type(posZ, "");
    s.Type(posQ, "=1+2");
    // The formula in Q cannot be read, so nothing is judged and no row is added. The same exercise
    // stays open for the correction below.
    EXPECT_FALSE(s.Check());
    // A leading plus sign must still be read as a number. XL and Z keep their bad entries, so this
    // row mixes wrong values with right ones in unusual forms.
    s.Type(posQ, "+" + s.Right(posQ));
    s.Type(posI, FormatValue(s.Answer(posI), 5, fmt)); // more decimals than shown
    EXPECT_TRUE(s.Check());

    s.SetView(true);
    s.Pose(); // viewed at once
    s.SetView(false);
    s.Pose();
    s.SetView(true);
    s.View(); // viewed after posing
    s.SetView(false);
    // With series off the next exercise has to be a parallel one. Series is turned on again before
    // the one after it.
    s.Enable(ctSeries, false);
    s.Pose();
    EXPECT_TRUE(s.Check()); // every box empty
    s.Enable(ctSeries, true);
    s.Pose();
    s.TypeAll();
    // A number that opens with the separator: 0.5 written in the session's own format.
    s.Type(posBW, fmt.DecimalSeparator + "5");
    EXPECT_TRUE(s.Check());
    s.Pose();
    s.TypeAll();
    EXPECT_TRUE(s.Check());
    // Typed into, then View on and off again: left, with its texts.
    s.Pose();
    // One text is enough to show that a row left unfinished keeps what was typed into it.
    s.Type(posXL, s.Right(posXL));
    s.SetView(true);
    s.SetView(false);
    return s.Csv();
}

// The refusal's reason, if there is one, then one line for each finding. It serves as a failure
// message, and also as the form in which two checks are compared.
std::string Lines(const TRecordCheck& check)
{
    std::string text = check.Refusal.Reason;
    for (const TFinding& f : check.Findings)
        text += FindingLine(f) + "\n";
    return text;
}

// An empty Seed runs the session on its own random source instead of a seed.
struct TFormatCase {
    std::optional<std::uint64_t> Seed;
    TNumberFormat Format;
};

class ScriptedSessionRecord : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(ScriptedSessionRecord, VerifiesWithNoFinding)
{
    const std::string csv = ScriptedRecord(GetParam().Seed, GetParam().Format);
    const TRecordCheck check = CheckRecord(csv);
    EXPECT_TRUE(check.Agrees()) << Lines(check);
    // Stricter than Agrees, which still holds when the findings only say that the number format is
    // unknown.
    EXPECT_TRUE(check.Findings.empty()) << Lines(check);
    ASSERT_EQ(check.Rows.size(), 8u);
    EXPECT_EQ(check.Rows[7].Outcome, "left");
    // The redone score is the one the session kept.
    EXPECT_EQ(check.Rows[6].CorrectCount, 2);
    EXPECT_EQ(check.Rows[6].QuestionCount, 6);
    // Two right out of six is 33.3 per cent, kept as 33.
    EXPECT_EQ(check.Rows[6].SuccessRate, 33);
    EXPECT_EQ(check.Rows[1].RightValues, 9);
    EXPECT_FALSE(check.Rows[1].Right[posXL]);
    EXPECT_TRUE(check.Rows[1].Right[posI]);
    EXPECT_EQ(check.Rows[2].Outcome, "viewed");
}

// The last case has a no-break space as its second separator, so a character outside ASCII passes
// through the record too.
INSTANTIATE_TEST_SUITE_P(SeededAndNot, ScriptedSessionRecord,
                         ::testing::Values(TFormatCase{20261222, {".", ","}}, TFormatCase{20261222, {",", "."}},
                                           TFormatCase{std::nullopt, {".", ","}},
                                           TFormatCase{std::nullopt, {",", "\u00A0"}}));

// Texts the judging reads past (blanks and control characters around a number, a NUL
// among them) are written as typed and judged the same again.
TEST(RecordCheck, TextsWithControlCharactersVerify)
{
    TScriptedSession s(7, {".", ","});
    s.Pose();
    s.TypeAll();
    // The length is given because a string built from the bare literal would end at its first NUL
    // and hold nothing.
    s.Type(posXL, " " + s.Right(posXL) + std::string("\0\r\t", 3));
    ASSERT_TRUE(s.Check());
    const TRecordCheck check = CheckRecord(s.Csv());
    EXPECT_TRUE(check.Findings.empty()) << Lines(check);
    ASSERT_EQ(check.Rows.size(), 1u);
    EXPECT_TRUE(check.Rows[0].Right[posXL]);
}

// A record as cells, to be edited the way a student with a text editor would.
struct TCells {
    // Row 0 is the header, so an index into Rows is also the row number that the findings use.
    explicit TCells(const std::string& csv)
    {
        for (const TCsvRow& row : ReadCsv(csv))
            Rows.push_back(row.Fields);
    }
    int Column(const std::string& name) const
    {
        for (std::size_t i = 0; i < Rows[0].size(); ++i)
            if (Rows[0][i].Text == name)
                return static_cast<int>(i);
        // Marks the test as failed and goes on with the first column, so At still has a valid
        // index.
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    std::string& At(int row, const std::string& column)
    {
        // A reference, so that an edit writes straight into the cell. It must not be kept across a
        // change to Rows.
        return Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(Column(column))].Text;
    }
    std::string Csv() const
    {
        std::string out;
        for (const auto& row : Rows) {
            // Each cell keeps the quoting it was read with, so only the edit differs from the
            // saved record. An edit that puts a comma or a line break into an unquoted cell would
            // split the row.
            for (std::size_t i = 0; i < row.size(); ++i)
                out += (i ? "," : "") + (row[i].Quoted ? QuotedField(row[i].Text) : row[i].Text);
            out += "\r\n";
        }
        return out;
    }
    std::vector<std::vector<TCsvField>> Rows;
};

// Whole numbers only, as std::stoi drops what follows them and throws where there is no number. An
// edit that appends "0" to the result stays on a multiple of ten: 120 becomes 121, then 1210.
std::string Raised(const std::string& number) { return std::to_string(std::stoi(number) + 1); }

// The text the window shows for a row's value, which the judging takes as right.
std::string RightText(TCells& cells, int row, const std::string& symbol, const TNumberFormat& fmt)
{
    // The value cell is read as a plain number with a point. Only the text made from it follows
    // fmt.
    return FormatValue(std::stod(cells.At(row, symbol)), 2, fmt);
}

// Row, Column and Kind describe the first finding expected after Apply. Row counts in the edited
// file, so for a deleted row it is the place where the next one now stands.
struct TEdit {
    const char* What;
    std::function<void(TCells&)> Apply;
    int Row;
    const char* Column;
    TFindingKind Kind;
};

std::string SeededRecord() { return ScriptedRecord(20261222, {".", ","}); }
std::string UnseededRecord() { return ScriptedRecord(std::nullopt, {",", "."}); }

std::string AssignmentRecord()
{
    TAssignment a;
    a.Seed = 4242;
    a.Count = 4;
    a.Circuits = TAssignmentCircuits::Parallel;
    a.ViewAllowed = false;
    TScriptedSession s(a, {".", ","});
    // Three of the four exercises are done, the second with one wrong value, so the record is
    // valid though the assignment is unfinished.
    for (int k = 1; k <= 3; ++k) {
        s.Pose();
        s.TypeAll();
        if (k == 2)
            s.Type(posFH, "1");
        EXPECT_TRUE(s.Check());
    }
    return s.Csv();
}

TEST(RecordCheck, EveryEditIsFoundAtItsRowAndColumn)
{
    const TRecordCheck assignment = CheckRecord(AssignmentRecord());
    ASSERT_EQ(assignment.Rows.size(), 3u);
    EXPECT_EQ(assignment.Rows[0].Student, "=Ann"); // the record's apostrophe taken off
    EXPECT_FALSE(assignment.Rows[0].Assignment.empty());
    // Each record comes with the edits made to it. The same edit can be expected under another
    // kind, since a seeded record can be compared with its seed and an unseeded one only with
    // itself.
    const std::vector<std::pair<std::function<std::string()>, std::vector<TEdit>>> records = {
        {SeededRecord,
         {
             {"a verdict flipped", [](TCells& c) { c.At(1, "right XC") = "0"; }, 1, "right XC", TFindingKind::Edited},
             {"a wrong verdict made right", [](TCells& c) { c.At(2, "right XL") = "1"; }, 2, "right XL",
              TFindingKind::Edited},
             {"the score raised", [](TCells& c) { c.At(2, "correct") = Raised(c.At(2, "correct")); }, 2, "correct",
              TFindingKind::Edited},
             {"the success raised", [](TCells& c) { c.At(7, "success") = "100"; }, 7, "success", TFindingKind::Edited},
             {"the count of right values raised",
              [](TCells& c) { c.At(2, "right values") = Raised(c.At(2, "right values")); }, 2, "right values",
              TFindingKind::Edited},
             {"the all-right flag set", [](TCells& c) { c.At(2, "all right") = "1"; }, 2, "all right",
              TFindingKind::Edited},
             {"a typed text changed", [](TCells& c) { c.At(2, "typed XL") = RightText(c, 2, "XL", {}); }, 2, "typed XL",
              TFindingKind::Edited},
             {"a given value changed", [](TCells& c) { c.At(1, "VS") = Raised(c.At(1, "VS")) + "0"; }, 1, "VS",
              TFindingKind::NotOfSeed},
             {"a computed value changed", [](TCells& c) { c.At(1, "Z") = "1"; }, 1, "Z", TFindingKind::Edited},
             {"a row deleted", [](TCells& c) { c.Rows.erase(c.Rows.begin() + 2); }, 2, "sequence",
              TFindingKind::SequenceGap},
             {"a row repeated", [](TCells& c) { c.Rows.insert(c.Rows.begin() + 2, c.Rows[2]); }, 3, "sequence",
              TFindingKind::SequenceRepeat},
             {"a seeded row moved to another seed", [](TCells& c) { c.At(3, "seed") = "20261223"; }, 3, "seed",
              TFindingKind::NotOfSeed},
             {"the exercise number changed", [](TCells& c) { c.At(2, "exercise") = "9"; }, 2, "exercise",
              TFindingKind::NotOfSeed},
             {"the outcome changed", [](TCells& c) { c.At(1, "outcome") = "viewed"; }, 1, "typed L",
              TFindingKind::Edited},
         }},
        {UnseededRecord,
         {
             {"a given value changed", [](TCells& c) { c.At(1, "R") = Raised(c.At(1, "R")) + "0"; }, 1, "R",
              TFindingKind::Edited},
             {"a given value off the generator's grid", [](TCells& c) { c.At(2, "VS") = "15"; }, 2, "VS",
              TFindingKind::Edited},
             {"the circuit changed",
              [](TCells& c) {
                  // Takes whichever circuit the row does not have, so the cell changes whatever
                  // was drawn.
                  c.At(1, "circuit") = c.At(1, "circuit") == "series RLC" ? "parallel RLC" : "series RLC";
              },
              1, "circuit", TFindingKind::Edited},
             {"a typed text changed",
              [](TCells& c) {
                  // Row 2 left Z empty, so a right text there contradicts the stored verdict.
                  c.At(2, "typed Z") = RightText(c, 2, "Z", {",", "."});
              },
              2, "typed Z", TFindingKind::Edited},
             {"a typed text made unreadable", [](TCells& c) { c.At(1, "typed Q") = "1.5"; }, 1, "typed Q",
              TFindingKind::Edited},
             {"the number format changed", [](TCells& c) { c.At(1, "decimal separator") = "."; }, 1,
              "decimal separator", TFindingKind::Edited},
             {"the number format changed and a text with it",
              [](TCells& c) {
                  // The separator alone is blamed when it is the only change. Here "1.5" cannot be
                  // read with a comma, so putting the comma back would not mend the row, and the
                  // first finding falls on a typed text instead.
                  c.At(1, "decimal separator") = ".";
                  c.At(1, "typed Q") = "1.5";
              },
              1, "typed L", TFindingKind::Edited},
         }},
        {AssignmentRecord,
         {
             {"the assignment code changed",
              [](TCells& c) {
                  // Encoding the changed assignment again gives a well-formed code for another
                  // assignment, so the row is found not to belong to it. The mistyped code in the
                  // next edit counts as edited.
                  TAssignment other = DecodeAssignment(c.At(1, "assignment"));
                  other.Seed += 1;
                  c.At(1, "assignment") = EncodeAssignment(other);
              },
              1, "assignment", TFindingKind::NotOfAssignment},
             {"the assignment code mistyped",
              [](TCells& c) {
                  std::string& code = c.At(2, "assignment");
                  // Chosen by what stands there, so the first character always changes.
                  code[0] = code[0] == 'A' ? 'B' : 'A';
              },
              2, "assignment", TFindingKind::Edited},
             {"a seeded row moved to another seed", [](TCells& c) { c.At(3, "seed") = "4243"; }, 3, "seed",
              TFindingKind::Edited},
             {"the score raised", [](TCells& c) { c.At(3, "correct") = "3"; }, 3, "correct", TFindingKind::Edited},
             {"an exercise beyond the assignment's count",
              [](TCells& c) {
                  // The copy gets the next sequence number so that no repeat is reported first.
                  // Exercise 5 is then beyond the count of 4.
                  c.Rows.push_back(c.Rows[3]);
                  c.At(4, "sequence") = "4";
                  c.At(4, "exercise") = "5";
              },
              4, "exercise", TFindingKind::NotOfAssignment},
         }},
    };
    for (const auto& [make, edits] : records) {
        const std::string csv = make();
        // The untouched record must give no finding, or the first finding after an edit might not
        // be the edit's own.
        ASSERT_TRUE(CheckRecord(csv).Findings.empty()) << Lines(CheckRecord(csv));
        for (const TEdit& edit : edits) {
            SCOPED_TRACE(edit.What);
            // Fresh cells for each edit, so that edits do not add up.
            TCells cells(csv);
            edit.Apply(cells);
            const TRecordCheck check = CheckRecord(cells.Csv());
            EXPECT_FALSE(check.Refused()) << check.Refusal.Reason;
            EXPECT_FALSE(check.Agrees());
            ASSERT_FALSE(check.Findings.empty());
            // Only the first finding is compared, because an edit such as a changed outcome may
            // upset several cells of its row.
            const TFinding& first = check.Findings.front();
            EXPECT_EQ(first.Row, edit.Row) << Lines(check);
            EXPECT_EQ(first.Column, edit.Column) << Lines(check);
            EXPECT_EQ(first.Kind, edit.Kind) << Lines(check);
        }
    }
}

// The edits that leave one cell wrong name that cell alone: the rows after it, and the
// score along the session, are not blamed for it.
TEST(RecordCheck, OneEditOneFinding)
{
    const std::string csv = SeededRecord();
    const std::vector<std::pair<const char*, std::function<void(TCells&)>>> edits = {
        {"a verdict", [](TCells& c) { c.At(1, "right XC") = "0"; }},
        {"a typed text", [](TCells& c) { c.At(2, "typed XL") = RightText(c, 2, "XL", {}); }},
        {"the seed", [](TCells& c) { c.At(3, "seed") = "1"; }},
        {"the score", [](TCells& c) { c.At(2, "correct") = "2"; }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        TCells cells(csv);
        edit(cells);
        const TRecordCheck check = CheckRecord(cells.Csv());
        // Scores run on along the session. Row 2 is given 2 where only row 1 was all right, yet
        // the later rows still fit the true total and must add no finding.
        EXPECT_EQ(check.Findings.size(), 1u) << Lines(check);
    }
    TCells deleted(csv);
    deleted.Rows.erase(deleted.Rows.begin() + 1); // an all-right row: the later scores are one too high
    const TRecordCheck check = CheckRecord(deleted.Csv());
    // The missing row may be reported once, as the gap in the sequence; the higher scores after it
    // must not be reported again.
    EXPECT_EQ(check.Findings.size(), 1u) << Lines(check);
}

// A new session identifier starts a new sequence.
TEST(RecordCheck, SessionsAreCheckedEachInTurn)
{
    TCells one(SeededRecord());
    TCells two(UnseededRecord());
    for (std::size_t r = 1; r < two.Rows.size(); ++r) {
        // Both records number their rows from 1, so the second needs an identifier of its own to
        // be checked apart.
        two.At(static_cast<int>(r), "session") = "s2";
        one.Rows.push_back(two.Rows[r]);
    }
    // Rows 1 to 8 are the first session and 9 to 16 the second. The swap puts the second's row 1
    // among the first's rows, and the first's row 2 after its row 8.
    std::swap(one.Rows[2], one.Rows[9]); // sessions interleaved, sequence out of order
    EXPECT_TRUE(CheckRecord(one.Csv()).Findings.empty()) << Lines(CheckRecord(one.Csv()));
    // The moved row has sequence 1, so the first session now holds that number twice and the
    // second has lost it: one repeat and one gap.
    one.At(2, "session") = one.At(1, "session"); // a row of the second session moved into the first
    const TRecordCheck check = CheckRecord(one.Csv());
    std::set<TFindingKind> kinds;
    for (const TFinding& f : check.Findings)
        kinds.insert(f.Kind);
    EXPECT_TRUE(kinds.count(TFindingKind::SequenceRepeat)) << Lines(check);
    EXPECT_TRUE(kinds.count(TFindingKind::SequenceGap)) << Lines(check);
}

// The records of the first layout, saved by the window before the record had its number
// format: every row re-derived and re-judged; where a text's verdict depends on the
// separator, "format unknown", never "edited".
TEST(RecordCheck, FirstLayoutFixturesVerify)
{
    // Each fixture is paired with the rows whose verdicts hang on the separator, in file order and
    // each named once.
    for (const auto& [name, unknownRows] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"old-seeded-point.csv", {1, 2, 3, 7}}, {"old-unseeded-comma.csv", {1, 2, 3, 6, 7}}}) {
        SCOPED_TRACE(name);
        const std::string csv = DataFile(name);
        ASSERT_FALSE(csv.empty());
        const TRecordCheck check = CheckRecord(csv);
        // Findings of an unknown format do not keep a record from agreeing.
        EXPECT_TRUE(check.Agrees()) << Lines(check);
        ASSERT_EQ(check.Rows.size(), 7u);
        std::vector<int> rows;
        for (const TFinding& f : check.Findings) {
            EXPECT_EQ(f.Kind, TFindingKind::FormatUnknown);
            rows.push_back(f.Row);
        }
        EXPECT_EQ(rows, unknownRows);
        // Row 6 holds only empty boxes and integers: judged without doubt.
        EXPECT_FALSE(check.Rows[5].TakenAsStored[posXL]);
        EXPECT_EQ(check.Rows[6].CorrectCount, 2);
        EXPECT_EQ(check.Rows[6].SuccessRate, 33);
        EXPECT_FALSE(check.Rows[0].NumberFormat);

        // What does not depend on the separator is still checked.
        TCells cells(csv);
        cells.At(2, "typed Z") = "30"; // wrong either way, stored wrong: fine
        cells.At(2, "correct") = "2";
        // 75 is not a multiple of ten, so the generator cannot have drawn it, with a seed or
        // without.
        cells.At(4, "VS") = "75";
        const TRecordCheck edited = CheckRecord(cells.Csv());
        std::vector<std::string> columns;
        // The findings about the format are expected here as well, so they are left out and only
        // the real edits compared.
        for (const TFinding& f : edited.Findings)
            if (f.Kind != TFindingKind::FormatUnknown)
                columns.push_back(std::to_string(f.Row) + " " + f.Column);
        EXPECT_EQ(columns, (std::vector<std::string>{"2 correct", "4 VS"})) << Lines(edited);
    }
}

TEST(RecordCheck, FilesThatAreNoRecordAreRefused)
{
    const std::string record = SeededRecord();
    // The header with its line end, so that a case can put its own row straight after it.
    const std::string header = record.substr(0, record.find("\r\n") + 2);
    struct TCase {
        const char* What;
        std::string Bytes;
        TRefusalKind Kind;
    };
    // The bytes need an explicit length where they hold a NUL. C0 AF would spell a slash in two
    // bytes, which UTF-8 allows only as the single byte 2F.
    const std::vector<TCase> cases = {
        {"empty", "", TRefusalKind::Empty},
        {"a NUL byte in the first line",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         TRefusalKind::Binary},
        {"not UTF-8", "\xFF\xD8\xFF\xE0 JFIF", TRefusalKind::Binary},
        {"an overlong UTF-8 form", header + "\xC0\xAF", TRefusalKind::Binary},
        {"a foreign CSV", "name,mark\r\nAnn,5\r\n", TRefusalKind::Foreign},
        {"a quoted field never closed", header + "1,\"2026", TRefusalKind::Damaged},
        {"text after a closing quote", header + "1,\"a\"b\r\n", TRefusalKind::Damaged},
        {"a row too short", header + "1,2,3\r\n", TRefusalKind::Damaged},
        {"a row cut off", record.substr(0, record.size() - 20), TRefusalKind::Damaged},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TRecordCheck check = CheckRecord(c.Bytes);
        EXPECT_EQ(check.Refusal.Kind, c.Kind) << check.Refusal.Reason;
        EXPECT_FALSE(check.Agrees());
    }
    // The refusal names a column the record needs and this header lacks.
    EXPECT_EQ(CheckRecord("name,mark\r\n").Refusal.Column, "sequence");
    const TRefusal cut = CheckRecord(header + "1,2,3\r\n").Refusal;
    EXPECT_EQ(cut.Damage, TDamage::FieldCount);
    EXPECT_EQ(cut.Line, 2);
    EXPECT_EQ(cut.Fields, 3);
    EXPECT_EQ(cut.HeaderFields, static_cast<int>(ReadCsv(header).front().Fields.size()));
    // A header alone is a record with no rows; a newer layout's extra columns are read past.
    EXPECT_TRUE(CheckRecord(header).Agrees());
    TCells wider(record);
    // The header is widened along with the rows. A cell added to the rows alone would make their
    // field count differ from the header's, which is damage.
    for (auto& row : wider.Rows)
        row.push_back({"later", true});
    EXPECT_TRUE(CheckRecord(wider.Csv()).Findings.empty());
}

// Bytes handed out a few at a time, as a file is read.
TByteSource Pieces(const std::string& bytes, std::size_t piece)
{
    // bytes is held by reference, so the string must outlive the source and must not be a
    // temporary. The position lives in the closure, so each source made here starts at the
    // beginning.
    return [&bytes, piece, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        // Ten bytes in pieces of seven come as 7, 3 and then 0, and the 0 marks the end.
        const std::size_t n = std::min({size, piece, bytes.size() - at});
        std::copy_n(bytes.data() + at, n, buffer);
        at += n;
        return n;
    };
}

// A file read in pieces of any size is checked as the same bytes in memory, and a check
// that only counts its rows finds the same.
TEST(RecordCheck, ReadInPiecesAsInMemory)
{
    const std::string seeded = SeededRecord();
    const std::string header = seeded.substr(0, seeded.find("\r\n") + 2);
    TCells interleaved(seeded);
    TCells other(UnseededRecord());
    for (std::size_t r = 1; r < other.Rows.size(); ++r) {
        other.At(static_cast<int>(r), "session") = "s2";
        // Position 2 * r puts each row of the second session right after the row of the first with
        // the same number: row 1 at index 2, row 2 at index 4.
        interleaved.Rows.insert(interleaved.Rows.begin() + static_cast<std::ptrdiff_t>(2 * r), other.Rows[r]);
    }
    // Indexes 3 and 11 hold rows 2 and 6 of the first session, which are now out of order.
    std::swap(interleaved.Rows[3], interleaved.Rows[11]);
    TCells gaps(seeded);
    // Without row 3 and with row 1 copied in, the rows run 1, 2, 4, 5, 1, 6, 7, 8. The two cells
    // changed next hold a count with a leading zero and an empty one.
    gaps.Rows.erase(gaps.Rows.begin() + 3);
    gaps.Rows.insert(gaps.Rows.begin() + 5, gaps.Rows[1]);
    gaps.At(6, "questions") = "07";
    gaps.At(2, "correct") = "";
    TCells longText(seeded);
    // Far longer than the largest piece, with quotes and a line break that must be quoted to
    // survive.
    longText.At(2, "typed Z") = std::string(300000, '7') + "\"\r\n\"";
    std::string crOnly;
    // Swaps each CR LF for a CR. Every line must end in CR LF, the last one too, since the search
    // goes on from two characters past the one found.
    for (std::size_t at = 0, end; at < seeded.size(); at = end + 2) {
        end = seeded.find("\r\n", at);
        crOnly += seeded.substr(at, end - at) + "\r";
    }
    struct TFile {
        const char* What;
        std::string Bytes;
        TRefusalKind Refusal;
    };
    // The refusal must not depend on where reading stops: bytes that are not UTF-8 count as binary
    // even when they come thousands of bytes after a damaged row. A comma for each byte of the
    // header is sure to give more fields than it has.
    const std::vector<TFile> files = {
        {"seeded", seeded, TRefusalKind::None},
        {"unseeded", UnseededRecord(), TRefusalKind::None},
        {"assignment", AssignmentRecord(), TRefusalKind::None},
        {"first layout", DataFile("old-unseeded-comma.csv"), TRefusalKind::None},
        {"sessions interleaved, out of order", interleaved.Csv(), TRefusalKind::None},
        {"rows missing and repeated, counts edited", gaps.Csv(), TRefusalKind::None},
        {"a text longer than a piece", longText.Csv(), TRefusalKind::None},
        {"a byte-order mark, lines ended by CR alone", "\xEF\xBB\xBF" + crOnly, TRefusalKind::None},
        {"cut inside a quoted field", seeded.substr(0, seeded.size() / 2 + 7), TRefusalKind::Damaged},
        {"a row too long", header + "1" + std::string(header.size(), ',') + "\r\n", TRefusalKind::Damaged},
        {"no UTF-8 after the damage", header + "1,\"a\"b\r\n" + std::string(5000, 'x') + "\xC3", TRefusalKind::Binary},
        {"a NUL in the first line", std::string("sequence\0,x\r\n", 14) + seeded, TRefusalKind::Binary},
        {"a header alone", header, TRefusalKind::None},
        {"empty", "", TRefusalKind::Empty},
    };
    for (const auto& [what, bytes, refusal] : files) {
        SCOPED_TRACE(what);
        const TRecordCheck whole = CheckRecord(bytes);
        EXPECT_EQ(whole.Refusal.Kind, refusal) << whole.Refusal.Reason;
        // Pieces of one byte cut through every pair of quotes, line end and UTF-8 sequence. Those
        // of 2 and 7 cut at shifting places, and 4096 can hold several rows at once.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE(piece);
            for (const TRowsKept kept : {TRowsKept::All, TRowsKept::Counted}) {
                const TRecordCheck read = CheckRecord(Pieces(bytes, piece), kept);
                EXPECT_EQ(read.Refusal.Reason, whole.Refusal.Reason);
                EXPECT_EQ(read.Refusal.Kind, whole.Refusal.Kind);
                EXPECT_EQ(read.Refusal.Line, whole.Refusal.Line);
                EXPECT_EQ(Lines(read), Lines(whole));
                EXPECT_EQ(read.RowCount, whole.RowCount);
                EXPECT_EQ(read.FormatUnknownRows, whole.FormatUnknownRows);
                // Counting drops the rows themselves, but RowCount and the findings must come out
                // the same.
                EXPECT_EQ(read.Rows.size(), kept == TRowsKept::All ? whole.Rows.size() : 0u);
                for (std::size_t r = 0; kept == TRowsKept::All && r < read.Rows.size(); ++r) {
                    EXPECT_EQ(read.Rows[r].CorrectCount, whole.Rows[r].CorrectCount);
                    EXPECT_EQ(read.Rows[r].Right, whole.Rows[r].Right);
                    EXPECT_EQ(read.Rows[r].Edited, whole.Rows[r].Edited);
                }
            }
        }
        if (!whole.Refused()) {
            EXPECT_EQ(whole.RowCount, static_cast<int>(whole.Rows.size()));
        }
    }
}

TEST(RecordCheck, ReadCsvKeepsQuotesApartFromText)
{
    const std::vector<TCsvRow> rows = ReadCsv("a,\"\",,\"x,\"\"y\"\"\r\nz\"\r\n\"last\"");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].Fields.size(), 4u);
    EXPECT_FALSE(rows[0].Fields[0].Quoted);
    // An empty field in quotes and one without differ only in this flag, which TCells needs to
    // write a record back as it was.
    EXPECT_TRUE(rows[0].Fields[1].Quoted);
    EXPECT_EQ(rows[0].Fields[1].Text, "");
    EXPECT_FALSE(rows[0].Fields[2].Quoted);
    EXPECT_EQ(rows[0].Fields[3].Text, "x,\"y\"\r\nz");
    EXPECT_EQ(rows[1].Line, 3);
    EXPECT_EQ(rows[1].Fields[0].Text, "last");
    // A line end after the last row does not begin another one.
    EXPECT_EQ(ReadCsv("a\nb\n").size(), 2u);

    // A byte at a time: a quote, a CR or a UTF-8 sequence cut between two pieces.
    const std::string text = "\xEF\xBB\xBF"
                             "a,\"\",,\"x,\"\"y\"\"\r\nz\"\r\n\"\xC3\xA9\"\r\r\n\"\"\"\"";
    const std::vector<TCsvRow> whole = ReadCsv(text);
    ASSERT_EQ(whole.size(), 4u);
    TCsvReader reader(Pieces(text, 1));
    for (const TCsvRow& row : whole) {
        // The reader shows one row at a time, so its line and fields are compared before the next
        // call.
        ASSERT_TRUE(reader.Next());
        EXPECT_EQ(reader.Line(), row.Line);
        ASSERT_EQ(reader.Fields().size(), row.Fields.size());
        for (std::size_t i = 0; i < row.Fields.size(); ++i) {
            EXPECT_EQ(reader.Fields()[i].Text, row.Fields[i].Text);
            EXPECT_EQ(reader.Fields()[i].Quoted, row.Fields[i].Quoted);
        }
    }
    EXPECT_FALSE(reader.Next());
}

} // namespace
} // namespace rlc
