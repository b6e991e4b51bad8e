/*
 * Checks how ended exercises become rows of a CSV record, down to the exact bytes. Posed builds an
 * exercise with its computed values and Judged adds texts, verdicts and a score; the tests put
 * these into a TRecordRow or straight into TRecord::Add, which numbers the rows in the order they
 * come. Csv is then compared with the header and the lines that RecordLine gives. The last tests
 * take the helpers for time, quoting and formula-like texts on their own.
 */
#include "record.h"

#include "judging.h"
#include "score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rlc {
namespace {

TExerciseOnScreen Posed(int number, TCircuitType type, TGivenCase givenCase, double VS, double R, double L, double C,
                        double fr)
{
    TExerciseOnScreen ex;
    ex.Number = number;
    ex.CircuitType = type;
    ex.GivenCase = givenCase;
    ex.Values.VS = VS;
    ex.Values.R = R;
    ex.Values.L = L;
    ex.Values.C = C;
    ex.Values.fr = fr;
    // Overwrites the value left open by givenCase, so callers pass 0 there: the viewed exercise of
    // SessionAsCsv gives C as 0 and its row shows 1.397209450006487. The answers must be taken
    // after this, since they come from the finished values.
    Calculate(type, givenCase, ex.Values);
    ex.Answers = AnswersFromValues(ex.Values);
    return ex;
}

// The first worked example as the window holds it once judged: the texts as typed, the
// verdicts and the score are the record's to write, whatever they are.
TExerciseOnScreen Judged(const TFieldTexts& typed, const TByPosition<bool>& right, std::int32_t QuestionCount,
                         std::int32_t CorrectCount)
{
    TExerciseOnScreen ex = Posed(QuestionCount, ctSeries, 1, 100, 100, 0.5, 10, 0);
    ex.Outcome = TOutcome::Judged;
    ex.Typed = typed;
    ex.Right = right;
    ex.AllRight = true;
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        ex.AllRight = ex.AllRight && right[i];
    // Counts right verdicts outside the given quantities. In the first row of SessionAsCsv eight
    // judged positions are right; L and C are given in case 1, so 6 is written.
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        ex.RightValues += right[i] && !IsGiven(i, ex.GivenCase);
    ex.Score = ScoreExercise(ex.AllRight, QuestionCount, CorrectCount);
    ex.QuestionCount = QuestionCount;
    // The CorrectCount passed in is the count before this exercise; the score returns it with this
    // one included, so 0 becomes 1 when all is right.
    ex.CorrectCount = ex.Score.CorrectCount;
    return ex;
}

// Positions start at 1, so the first item lands there. Callers name T for texts, because string
// literals alone would make it const char*.
template <typename T>
TByPosition<T> ByPosition(std::initializer_list<T> items)
{
    TByPosition<T> t;
    int i = 1;
    for (const T& item : items)
        t[i++] = item;
    return t;
}

TEST(Record, SessionAsCsv)
{
    TRecord record;
    // VS and R are never judged, so their texts are not written.
    // VS and R are never judged, so their texts are not written. A text holding quotes, a
    // comma and a line break stays one field.
    const auto typed = ByPosition<std::string>({"=VS", "@R", "0.50", "10.00", "223.61", "=1+2", "say \"100\",\r\nohm",
                                                "71.21", "1", "+2.24", "", "55.29", "-.5", "-223.61", "  223.61 "});
    const auto right = ByPosition<bool>(
        {false, false, true, true, true, false, false, true, true, true, false, true, false, false, true});
    const auto row = [](const TExerciseOnScreen& ex, TTimeStamp time, std::optional<std::uint64_t> seed,
                        std::string session, TNumberFormat fmt) {
        TRecordRow r;
        r.Time = time;
        r.Seed = seed;
        r.Session = std::move(session);
        r.NumberFormat = std::move(fmt);
        r.Exercise = ex;
        return r;
    };
    const std::string session = "0f8e4a2c-5b1d-4c3e-9a7f-6d2b8e1c0a93";
    record.Add(row(Judged(typed, right, 1, 0), {1790000000, 3600}, 42u, session, {}));
    TExerciseOnScreen viewed = Posed(2, ctParallel, 2, 100, 730, 0.1, 0, 426);
    viewed.Outcome = TOutcome::Viewed;
    // These counts are set, yet the written row leaves questions and correct empty: a viewed
    // exercise has thirty empty columns, from typed L to success.
    viewed.QuestionCount = 1;
    viewed.CorrectCount = 0;
    record.Add(row(viewed, {1790000123, 3600}, 42u, session, {}));
    // All right, in a session without a seed, west of Greenwich, typed with a decimal comma.
    const auto allTyped = ByPosition<std::string>({"", "", "0,50", "10,00", "223,61", "223,61", "100", "71,21", "1,00",
                                                   "2,24", "31,85", "55,29", "87,14", "223,61", "223,61"});
    TByPosition<bool> allRight;
    allRight.items.fill(true);
    // 1790000456 is 14:20:56 UTC, and 12600 seconds less makes 10:50:56-03:30. The computed
    // columns keep the point as decimal separator; only the typed texts carry the comma.
    record.Add(row(Judged(allTyped, allRight, 3, 0), {1790000456, -12600}, std::nullopt, "", {",", "."}));

    const std::string version(ProgramVersion());
    // Texts are quoted and numbers are not, so a box left empty is a pair of quotes, while a
    // column that does not apply has nothing between its commas. Numbers keep the digits that tell
    // the double apart, as in 267.52799999999996, and are not rounded to the two decimals typed.
    // The line break in the text typed for Z stays inside its quotes and does not end the row.
    const std::string expected =
        std::string(R"("sequence","time","outcome","circuit","case","seed","exercise",)"
                    R"("VS","R","L","C","XL","XC","Z","fr","I","Q","BW","fL","fH","VL or IL","VC or IC",)"
                    R"("typed L","typed C","typed XL","typed XC","typed Z","typed fr","typed I","typed Q",)"
                    R"("typed BW","typed fL","typed fH","typed VL or IL","typed VC or IC",)"
                    R"("right L","right C","right XL","right XC","right Z","right fr","right I","right Q",)"
                    R"("right BW","right fL","right fH","right VL or IL","right VC or IC",)"
                    R"("all right","questions","correct","success","schema","session","decimal separator",)"
                    R"("group separator","version","right values","student","assignment")"
                    "\r\n") +
        R"(1,"2026-09-21T15:13:20+01:00","judged","series RLC",1,42,1,)"
        R"(100,100,0.5,10,223.60679774997902,223.60679774997894,100,71.2123559713309,1,)"
        R"(2.2360679774997902,31.84713375796178,55.28878909235,87.13592285031179,)"
        R"(223.60679774997902,223.60679774997894,)"
        R"("0.50","10.00","223.61","'=1+2","say ""100"",)"
        "\r\n"
        R"(ohm","71.21","1","+2.24","",)"
        R"("55.29","-.5","-223.61","  223.61 ",)"
        R"(1,1,1,0,0,1,1,1,0,1,0,0,1,0,1,0,0,4,"0f8e4a2c-5b1d-4c3e-9a7f-6d2b8e1c0a93",".",",",")" +
        version +
        "\",6,\"\",\"\"\r\n"
        R"(2,"2026-09-21T15:15:23+01:00","viewed","parallel RLC",2,42,2,)"
        R"(100,730,0.1,1.397209450006487,267.528,267.52799999999996,730,426,0.136986301369863,)"
        R"(2.728686343111749,156.1190794520548,347.9404602739726,504.0595397260274,)"
        R"(0.37379264974133547,0.3737926497413355,)"
        R"(,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,4,"0f8e4a2c-5b1d-4c3e-9a7f-6d2b8e1c0a93",".",",",")" +
        version +
        "\",,\"\",\"\"\r\n"
        R"(3,"2026-09-21T10:50:56-03:30","judged","series RLC",1,,3,)"
        R"(100,100,0.5,10,223.60679774997902,223.60679774997894,100,71.2123559713309,1,)"
        R"(2.2360679774997902,31.84713375796178,55.28878909235,87.13592285031179,)"
        R"(223.60679774997902,223.60679774997894,)"
        R"("0,50","10,00","223,61","223,61","100","71,21","1,00","2,24","31,85","55,29","87,14",)"
        R"("223,61","223,61",1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,33,4,"",",",".",")" +
        version + "\",11,\"\",\"\"\r\n";
    EXPECT_EQ(record.Csv(), expected);
    // The search finds where the second row starts: the line break after the header is followed by
    // 1, and the one inside the typed text by ohm. Adding 2 keeps the first row's own line break.
    EXPECT_EQ(RecordHeader() + RecordLine(record.Rows()[0]), expected.substr(0, expected.find("\r\n2,") + 2));
    ASSERT_EQ(record.Rows().size(), 3u);
    EXPECT_EQ(record.Rows()[2].Sequence, 3);
}

// Posed leaves Outcome as it was built, which both forms of Add refuse with invalid_argument. An
// exercise that was left does get a row, as LeftRowHasItsTextsAndNoScore checks.
TEST(Record, OnlyJudgedAndViewedExercisesHaveRows)
{
    TRecord record;
    const TExerciseOnScreen open = Posed(1, ctSeries, 1, 100, 100, 0.5, 10, 0);
    EXPECT_THROW(record.Add(open, {}, std::nullopt), std::invalid_argument);
    TRecordRow row;
    row.Exercise = open;
    EXPECT_THROW(record.Add(row), std::invalid_argument);
    EXPECT_TRUE(record.Rows().empty());
    EXPECT_EQ(record.Csv(), RecordHeader());
}

// Rows past the first chunks keep their order and their place: a row once added is never
// moved, so what Add returned still names it, and Clear starts again from one.
TEST(Record, ManyRowsStayInPlace)
{
    TRecord record;
    const TExerciseOnScreen viewed = [] {
        TExerciseOnScreen ex = Posed(1, ctSeries, 1, 100, 100, 0.5, 10, 0);
        ex.Outcome = TOutcome::Viewed;
        return ex;
    }();
    constexpr std::size_t Rows = 2500;
    std::vector<const TRecordRow*> added;
    std::string lines;
    for (std::size_t i = 0; i < Rows; ++i) {
        // Keeps the address Add returned while more rows arrive; storage that moved its rows on
        // growth would leave these pointers dangling and break the comparison below.
        added.push_back(&record.Add(viewed, {1790000000 + std::int64_t(i), 0}, i));
        lines += RecordLine(*added.back());
    }
    ASSERT_EQ(record.Rows().size(), Rows);
    for (std::size_t i = 0; i < Rows; ++i) {
        EXPECT_EQ(&record.Rows()[i], added[i]) << i;
        EXPECT_EQ(record.Rows()[i].Sequence, int(i) + 1) << i;
        EXPECT_EQ(record.Rows()[i].Seed, std::optional<std::uint64_t>(i)) << i;
    }
    EXPECT_EQ(record.Csv(), RecordHeader() + lines);
    record.Clear();
    EXPECT_TRUE(record.Rows().empty());
    EXPECT_EQ(record.Add(viewed, {}, std::nullopt).Sequence, 1);
}

// A left exercise carries what was typed so far, and neither verdicts nor a score.
TEST(Record, LeftRowHasItsTextsAndNoScore)
{
    TExerciseOnScreen left = Posed(4, ctSeries, 1, 100, 100, 0.5, 10, 0);
    left.Outcome = TOutcome::Left;
    // The counts do not reach the line: after the last text come seventeen empty columns, the
    // thirteen verdicts, all right, questions, correct and success.
    left.QuestionCount = 4;
    left.CorrectCount = 2;
    left.Typed = ByPosition<std::string>(
        {"100.00", "100.00", "0.50", "10.00", "223.6", "", "=9", "", "", "", "", "", "", "", ""});
    TRecord record;
    record.Add(left, {1790000000, 0}, std::nullopt);
    const std::string line = RecordLine(record.Rows()[0]);
    const std::string version(ProgramVersion());
    // Cuts the line before VS and R, both 100; the empty place between 1 and 4 is the seed.
    EXPECT_EQ(line.substr(0, line.find(",100,100,")), R"(1,"2026-09-21T14:13:20+00:00","left","series RLC",1,,4)");
    EXPECT_EQ(line.substr(line.find(R"("0.50")")), R"("0.50","10.00","223.6","","'=9","","","","","","","","",)"
                                                   R"(,,,,,,,,,,,,,,,,,4,"",".",",",")" +
                                                       version + "\",,\"\",\"\"\r\n");
}

TEST(Record, AnAssignmentsRowsNameTheStudentAndTheCode)
{
    TExerciseOnScreen viewed = Posed(1, ctSeries, 1, 100, 100, 0.5, 10, 0);
    viewed.Outcome = TOutcome::Viewed;
    TRecordRow row;
    row.Exercise = viewed;
    row.Assignment = "42AXA-XAMVH";
    // The name that holds a bracket followed by a quote needs the q delimiter, or the raw string
    // would end there.
    const struct {
        std::string Student;
        std::string Written;
    } cases[] = {
        {"Ann Smith", R"("Ann Smith")"},
        {"Ann \"Nan\" Smith", R"("Ann ""Nan"" Smith")"},
        // A name is text the student typed: a spreadsheet must not run it.
        {"=HYPERLINK(\"http://x\")", R"q("'=HYPERLINK(""http://x"")")q"},
        {"-Ann", R"("'-Ann")"},
    };
    for (const auto& c : cases) {
        row.Student = c.Student;
        const std::string line = RecordLine(row);
        // Seventeen characters stand around the written name: the comma before it, the comma after
        // it, the eleven-character code in its quotes (13) and the line break (2).
        EXPECT_EQ(line.substr(line.size() - c.Written.size() - 17), "," + c.Written +
                                                                        R"(,"42AXA-XAMVH")"
                                                                        "\r\n")
            << c.Student;
    }
}

// A leading = or @ gets the apostrophe. A leading + or - gets it unless a digit follows, or the
// given decimal separator and a digit: -,5 stays as typed when the separator is a comma and is
// changed when it is a point. A sign further in, as in 5=5, and a text that already starts with an
// apostrophe are left alone.
TEST(Record, FormulaLikeTextsGetAnApostrophe)
{
    struct TCase {
        const char* typed;
        const char* decimal;
        const char* written;
    };
    const TCase cases[] = {
        {"=1+2", ".", "'=1+2"},
        {"@SUM(A1)", ".", "'@SUM(A1)"},
        {"+A1", ".", "'+A1"},
        {"-A1", ".", "'-A1"},
        {"+", ".", "'+"},
        {"-", ",", "'-"},
        {"- 5", ".", "'- 5"},
        {"-,5", ".", "'-,5"}, // a comma is no decimal separator here
        {"-,5", ",", "-,5"},
        {"-.5", ".", "-.5"},
        {"+.5", ",", "'+.5"},
        {"-5", ".", "-5"},
        {"+0,5", ",", "+0,5"},
        {"5=5", ".", "5=5"},
        {" =1", ".", " =1"}, // a spreadsheet reads it as text
        {"", ".", ""},
        {"'=1", ".", "'=1"},
        {"-Â·"
         "5",
         "Â·",
         "-Â·"
         "5"}, // a separator of two bytes
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Defused(c.typed, c.decimal), c.written) << c.typed << " with " << c.decimal;
}

// The offset shifts the clock and is then written after it: 14:13:20 UTC with 19800 seconds
// becomes 19:43:20+05:30. Times before 1970 must round down to their day, not towards zero, so -1
// falls on the last second of 1969.
TEST(Record, IsoTimeWithItsOffset)
{
    struct TCase {
        std::int64_t utc;
        std::int32_t offset;
        const char* text;
    };
    const TCase cases[] = {
        {0, 0, "1970-01-01T00:00:00+00:00"},
        {-1, 0, "1969-12-31T23:59:59+00:00"},
        {951782400, 0, "2000-02-29T00:00:00+00:00"},
        {1790000000, 19800, "2026-09-21T19:43:20+05:30"},
        {1790000000, -36000, "2026-09-21T04:13:20-10:00"},
        {1798761599, 3600, "2027-01-01T00:59:59+01:00"}, // over the turn of a year
        {1798761600, -3600, "2026-12-31T23:00:00-01:00"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsoTime({c.utc, c.offset}), c.text) << c.utc << " " << c.offset;
}

TEST(Record, QuotedFieldDoublesInnerQuotes)
{
    EXPECT_EQ(QuotedField(""), "\"\"");
    EXPECT_EQ(QuotedField("a,b"), "\"a,b\"");
    // Two inner quotes become four, and the pair around the field makes six.
    EXPECT_EQ(QuotedField("\"\""), "\"\"\"\"\"\"");
    EXPECT_EQ(QuotedField("x\r\ny"), "\"x\r\ny\"");
}

} // namespace
} // namespace rlc
