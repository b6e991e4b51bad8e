/*
 * Tests the path of a student's entry from text to score. ReadEntry turns a text into a number
 * under a given format, SameAtTwoDecimals compares it with the answer, JudgeExercise does both for
 * a whole set of boxes and returns corrections and a count, and ScoreExercise turns the verdict
 * into a running count, a percentage and a colour band. Errors matter as much as values: reading
 * and comparing throw different types, and JudgeExercise reports them as one EEntryError that
 * names the position and the kind.
 */
#include "errors.h"
#include "judging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rlc {
namespace {

const TNumberFormat Point{".", ","};
const TNumberFormat Comma{",", "."};
const TNumberFormat Unicode{"\u066B", "\u00A0"}; // Arabic decimal mark, no-break space
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Reading {
    const char* text;
    double value;
};
// Test names show control characters and non-ASCII bytes as \xHH.
std::string Escaped(std::string_view text)
{
    std::string out = "\"";
    // Taken as unsigned so that bytes from 0x80 up do not turn negative and index outside hex. A
    // tab becomes \x09.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            const char* hex = "0123456789ABCDEF";
            out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        }
    }
    return out + '"';
}

void PrintTo(const Reading& r, std::ostream* os) { *os << Escaped(r.text); }

class ReadsWithPoint : public testing::TestWithParam<Reading> {};

TEST_P(ReadsWithPoint, AndTheSameWithComma)
{
    const Reading& r = GetParam();
    std::string comma = r.text;
    for (char& c : comma)
        if (c == '.')
            c = ',';
    for (const auto& [text, fmt] : {std::pair{std::string(r.text), Point}, std::pair{comma, Comma}}) {
        const double v = ReadEntry(text, fmt);
        // NaN equals nothing, itself included, so it needs its own test. EXPECT_EQ in turn takes
        // -0.0 and 0.0 as equal.
        if (std::isnan(r.value))
            EXPECT_TRUE(std::isnan(v)) << text;
        else
            EXPECT_EQ(v, r.value) << text;
    }
}

// Blanks, tabs and line ends around the number are skipped, and a value too small for a double
// reads as 0, while one too large is an error in the table of invalid entries.
INSTANTIATE_TEST_SUITE_P(, ReadsWithPoint,
                         testing::Values(Reading{"12.5", 12.5}, Reading{"  -3.25\t", -3.25}, Reading{"+7", 7},
                                         Reading{"5.", 5}, Reading{".5", 0.5}, Reading{"3.2E-3", 0.0032},
                                         Reading{"1e+2", 100}, Reading{"-0", -0.0}, Reading{"000223.607", 223.607},
                                         Reading{"\n1\r\n", 1}, Reading{"1e-400", 0}, Reading{"inf", Inf},
                                         Reading{"-INF", -Inf}, Reading{"+iNf", Inf},
                                         Reading{"NaN", std::numeric_limits<double>::quiet_NaN()},
                                         Reading{"-nan", std::numeric_limits<double>::quiet_NaN()}));

struct Invalid {
    const char* text;
    TNumberFormat fmt;
};
void PrintTo(const Invalid& c, std::ostream* os)
{
    *os << Escaped(c.text) << " with " << Escaped(c.fmt.DecimalSeparator + c.fmt.ThousandSeparator);
}

class InvalidEntries : public testing::TestWithParam<Invalid> {};

// The message has to quote the whole text with its blanks, not a trimmed copy.
TEST_P(InvalidEntries, RaiseTheConversionErrorQuotingTheTextAsPassed)
{
    const Invalid& c = GetParam();
    try {
        ReadEntry(c.text, c.fmt);
        FAIL() << "read " << c.text;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), '"' + std::string(c.text) + "\" is an invalid float");
    }
}

// Grouping marks are refused, not skipped: 1,000 is no number under Point. Forms the C function
// strtod would take, such as 0x10, Infinity and nan(1), are refused as well, and an empty text is
// an error here although JudgeExercise counts an empty box as merely wrong.
INSTANTIATE_TEST_SUITE_P(, InvalidEntries,
                         testing::Values(Invalid{"", Point}, Invalid{"   ", Point}, Invalid{".", Point},
                                         Invalid{"-", Point}, Invalid{"+", Point}, Invalid{"1e", Point},
                                         Invalid{"1e+", Point}, Invalid{"e5", Point}, Invalid{"1,000", Point},
                                         Invalid{"1,5", Point}, Invalid{"12.5", Comma}, Invalid{"1,2,3", Comma},
                                         Invalid{"1.2.3", Point}, Invalid{"1 000", Point}, Invalid{"0x10", Point},
                                         Invalid{"--1", Point}, Invalid{"+-1", Point}, Invalid{"1e400", Point},
                                         Invalid{"Infinity", Point}, Invalid{"nan(1)", Point}, Invalid{"12a", Point},
                                         Invalid{"\xef\xbc\x91", Point}, // a full-width digit one
                                         Invalid{" 4.0 E-3", Point}, Invalid{"<b>1</b>", Point},
                                         Invalid{"1\u00A0000", Unicode}, Invalid{"1.5", Unicode}));

TEST(ReadEntry, TakesSeparatorsOfMoreThanOneByte)
{
    EXPECT_EQ(ReadEntry("12\u066B5", Unicode), 12.5);
    EXPECT_EQ(ReadEntry("1,5", TNumberFormat{",", ","}), 1.5); // equal separators: no grouping test
}

// The report of an entry that fails only for its decimal mark explains the mark.
TEST(ReadEntry, RewritesATextThatFailsOnlyForTheOtherDecimalMark)
{
    struct Row {
        const char* text;
        TNumberFormat fmt;
        std::optional<std::string> rewritten;
    };
    // A rewritten text is expected only when swapping the single mark makes it readable;
    // surrounding blanks and the exponent stay as typed.
    const Row rows[] = {
        {"0,28", Point, "0.28"},          {" -12,5e3 ", Point, " -12.5e3 "},
        {"0.28", Comma, "0,28"},          {",5", Point, ".5"},
        {"0.28", Point, std::nullopt},                                     // reads as it stands
        {"1,000.5", Point, std::nullopt},                                  // both marks: not only the mark
        {"1,2,3", Point, std::nullopt},                                    // two of them
        {"0,2x", Point, std::nullopt},                                     // fails for more than the mark
        {"abc", Comma, std::nullopt},     {"0.28", Unicode, std::nullopt}, // a format whose mark is neither
    };
    for (const Row& row : rows)
        EXPECT_EQ(WithOwnDecimalSeparator(row.text, row.fmt), row.rewritten) << row.text;
}

TEST(ReadEntry, HandlesHugeTextsWithoutLoss)
{
    // The fraction is about 1e-100001 and underflows to 0; the hundred thousand nines overflow and
    // are refused. The zeros in front of the last exponent digit must not count, so the third text
    // is 2.5e1 and gives 25.
    const std::string longFraction = "0." + std::string(100000, '0') + "1";
    EXPECT_EQ(ReadEntry(longFraction), 0);
    const std::string manyDigits = std::string(100000, '9');
    EXPECT_THROW(ReadEntry(manyDigits), EConvertError);
    EXPECT_EQ(ReadEntry("2.5e" + std::string(50, '0') + "1"), 25);
}

struct Comparison {
    double typed, answer;
    bool same;
};
void PrintTo(const Comparison& c, std::ostream* os) { *os << c.typed << " vs " << c.answer; }

class SameAtTwoDecimalsCases : public testing::TestWithParam<Comparison> {};

TEST_P(SameAtTwoDecimalsCases, RoundBothProductsHalfToEven)
{
    const Comparison& c = GetParam();
    EXPECT_EQ(SameAtTwoDecimals(c.typed, c.answer), c.same) << c.typed << " vs " << c.answer;
}

// Each side is multiplied by 100 and rounded to a whole number, halves going to the even one.
// 0.125 gives exactly 12.5 and so 12, the same as 0.12. 1.005 is stored slightly low, so its
// product stays under 100.5 and rounds to 100, which is why 1 matches and 1.01 does not.
INSTANTIATE_TEST_SUITE_P(, SameAtTwoDecimalsCases,
                         testing::Values(Comparison{2.35, 2.345, true}, Comparison{2.34, 2.345, false},
                                         Comparison{1, 1.005, true}, Comparison{1.01, 1.005, false},
                                         Comparison{0, 0.0031847, true}, Comparison{0.004, 0.0031847, true},
                                         Comparison{0.0032, 0.0031847, true}, Comparison{0.01, 0.0031847, false},
                                         Comparison{223.607, 223.60679774997902, true},
                                         Comparison{223.61, 223.60679774997902, true},
                                         Comparison{223.6, 223.60679774997902, false}, Comparison{0.125, 0.12, true},
                                         Comparison{-0.0, 0.004, true}));

// The limits follow from the factor of 100: 1e307 becomes more than a double can hold, while 1e17
// becomes 1e19, which a double holds but a signed 64-bit integer, ending near 9.22e18, does not.
// An infinity or NaN is an invalid operation, not an overflow.
TEST(SameAtTwoDecimals, RaisesWhereTheHundredfoldCannotBeRounded)
{
    EXPECT_THROW(SameAtTwoDecimals(1e307, 1), EOverflow);
    EXPECT_THROW(SameAtTwoDecimals(-1.7e307, 1), EOverflow);
    EXPECT_THROW(SameAtTwoDecimals(1e17, 1), EInvalidOp);
    EXPECT_THROW(SameAtTwoDecimals(-9.3e16, 1), EInvalidOp);
    EXPECT_THROW(SameAtTwoDecimals(Inf, 1), EInvalidOp);
    EXPECT_THROW(SameAtTwoDecimals(std::nan(""), 1), EInvalidOp);
    EXPECT_TRUE(SameAtTwoDecimals(9.2e16, 9.2e16)); // still inside the signed range
}

// Showing a correction and reading it back loses all but two decimals. For these values the loss
// must not turn a shown answer into a wrong entry, even near a rounding tie such as 2.345 or
// 1.005.
TEST(FormatValue, EveryRenderedAnswerIsJudgedRightWhenTypedBack)
{
    for (double a : {0.0031847, 2.345, 1.005, 0.125, 0.005, 223.60679774997902, 1592.3567, -0.0037, 3e-12, 405.69602}) {
        for (const TNumberFormat& fmt : {Point, Comma})
            EXPECT_TRUE(SameAtTwoDecimals(ReadEntry(FormatValue(a, 2, fmt), fmt), a)) << a;
    }
}

// An exercise whose every judged box is typed in as shown.
struct JudgingFixture : testing::Test {
    TAnswers answers;
    TFieldTexts texts;
    // gtest builds a new fixture for each test and calls this first, so a test may change the
    // texts freely. The answers carry a third decimal that the texts drop: position 1 holds 1.238
    // and shows 1,24.
    void SetUp() override
    {
        for (int pos = 1; pos <= PositionCount; ++pos) {
            answers[pos] = pos * 1.237 + 0.001;
            texts[pos] = FormatValue(answers[pos], 2, Comma);
        }
    }
};

TEST_F(JudgingFixture, AllRightKeepsEveryText)
{
    texts[posQ] = "12,3713"; // more decimals, the same at two
    const TJudgement j = JudgeExercise(texts, answers, 1, Comma);
    EXPECT_TRUE(j.AllRight);
    for (int pos = 1; pos <= PositionCount; ++pos)
        EXPECT_FALSE(j.Corrections[pos]) << pos;
}

TEST_F(JudgingFixture, WrongAndEmptyBoxesGetTheirAnswer)
{
    texts[posXL] = "1";
    texts[posVIC] = "";
    texts[posVS] = "garbage"; // VS and R are never judged
    texts[posR] = "";
    // An empty box is simply wrong, but text that cannot be read would raise an error in a judged
    // box. That VS holds garbage here without one shows that its text is not judged.
    const TJudgement j = JudgeExercise(texts, answers, 1, Comma);
    EXPECT_FALSE(j.AllRight);
    EXPECT_EQ(j.Corrections[posXL], FormatValue(answers[posXL], 2, Comma));
    EXPECT_EQ(j.Corrections[posVIC], "18,56");
    for (int pos : {posVS, posR, posL, posC, posXC, posFH, posVIL})
        EXPECT_FALSE(j.Corrections[pos]) << pos;
}

// How close the student came: the right ones among the eleven values to fill in, the two
// given ones judged but never counted.
TEST_F(JudgingFixture, CountsTheRightValuesAmongThoseToFillIn)
{
    struct Row {
        TGivenCase givenCase;
        std::vector<int> wrong; // positions typed wrong or left empty
        int right;
    };
    const Row rows[] = {
        {1, {}, 11},
        {2, {posXL}, 10},
        {3, {posXL, posVIC, posFH, posQ}, 7},
        {1, {posFr}, 10},      // the value to find
        {1, {posL, posC}, 11}, // the given ones: wrong, yet not counted
        {3, {posC, posFr, posL}, 10},
    };
    for (const Row& row : rows) {
        TFieldTexts typed = texts;
        // Covers both ways to be wrong: odd positions are left empty, even ones get 1, which no
        // even answer comes near, the smallest being 2.475.
        for (int pos : row.wrong)
            typed[pos] = pos % 2 ? "" : "1";
        const TJudgement j = JudgeExercise(typed, answers, row.givenCase, Comma);
        EXPECT_EQ(j.RightValues, row.right) << "case " << row.givenCase << ", " << row.wrong.size() << " wrong";
        // The given values still decide AllRight: with L and C wrong in case 1 all eleven values
        // count as right, yet AllRight is false.
        EXPECT_EQ(j.AllRight, row.wrong.empty());
    }
    EXPECT_EQ(ValuesToFill, 11);
    EXPECT_THROW(JudgeExercise(texts, answers, 4, Comma), std::invalid_argument);
}

TEST_F(JudgingFixture, TheFirstBadEntryRaisesBeforeAnyVerdict)
{
    struct Row {
        int position;
        std::string text;
        TEntryErrorKind kind;
        std::string message;
    };
    // The length is passed because the constructor would otherwise stop at the NUL. The literal is
    // split so that 3 is not taken as part of the octal escape \0.
    const std::string withNul("12\0"
                              "3",
                              4);
    // The 1e307 and inf rows read well as numbers and fail only in the comparison, so their error
    // kinds differ from those of the unreadable texts.
    const Row rows[] = {
        {posXL, "twelve", TEntryErrorKind::Conversion, "\"twelve\" is an invalid float"},
        {posXL, "   ", TEntryErrorKind::Conversion, "\"   \" is an invalid float"},   // not empty
        {posXL, "12.5", TEntryErrorKind::Conversion, "\"12.5\" is an invalid float"}, // point, comma format
        {posFH, "1e307", TEntryErrorKind::Overflow, "Floating point overflow"},
        {posQ, "inf", TEntryErrorKind::InvalidOp, "Invalid floating point operation"},
        {posL, withNul, TEntryErrorKind::Conversion, "\"" + withNul + "\" is an invalid float"},
    };
    for (const Row& row : rows) {
        TFieldTexts bad = texts;
        bad[posVIC] = "1";     // wrong, but nothing may be reported
        bad[posVIL] = "1e400"; // a later error is not the one raised
        bad[row.position] = row.text;
        try {
            JudgeExercise(bad, answers, 1, Comma);
            ADD_FAILURE() << row.text;
        } catch (const EEntryError& e) {
            EXPECT_EQ(e.Kind, row.kind) << row.text;
            EXPECT_EQ(e.Position, row.position) << row.text;
            EXPECT_EQ(e.Text, row.text);
            EXPECT_EQ(e.Message, row.message);
        }
    }
}

struct ScoreRow {
    int right, posed;
    const char* text;
    TBandColour band;
};
void PrintTo(const ScoreRow& r, std::ostream* os) { *os << r.right << " of " << r.posed; }

class ScoreExamples : public testing::TestWithParam<ScoreRow> {};

TEST_P(ScoreExamples, RateTextAndBand)
{
    const ScoreRow& r = GetParam();
    // The last exercise judged was right: the count before it is one less.
    const TScore s = ScoreExercise(true, r.posed, r.right - 1);
    EXPECT_EQ(s.CorrectCount, r.right);
    EXPECT_EQ(s.CounterText, std::to_string(r.right));
    EXPECT_EQ(s.SuccessText, r.text);
    EXPECT_EQ(s.Band, r.band);
    const TScore wrong = ScoreExercise(false, r.posed, r.right);
    EXPECT_EQ(wrong.CorrectCount, r.right);
    EXPECT_EQ(wrong.SuccessText, r.text);
}

// Rates are rounded with halves to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
// The band follows the rounded rate, so 99 of 200, which is 49.5, is already yellow and 119 of 200
// lime. In the last row 100 times the count would not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(, ScoreExamples,
                         testing::Values(ScoreRow{0, 1, "0%", bcRed}, ScoreRow{1, 8, "12%", bcRed},
                                         ScoreRow{3, 8, "38%", bcRed}, ScoreRow{1, 2, "50%", bcYellow},
                                         ScoreRow{99, 200, "50%", bcYellow}, ScoreRow{101, 200, "50%", bcYellow},
                                         ScoreRow{59, 100, "59%", bcYellow}, ScoreRow{119, 200, "60%", bcLime},
                                         ScoreRow{5, 8, "62%", bcLime}, ScoreRow{2, 3, "67%", bcLime},
                                         ScoreRow{1, 1, "100%", bcLime}, ScoreRow{3, 5, "60%", bcLime},
                                         ScoreRow{2147483647, 2147483647, "100%", bcLime}));

// BandOf takes the whole percentage, with 50 and 60 opening the next band. With nothing posed
// there is no rate, so SuccessRate throws.
TEST(Score, BandEdges)
{
    EXPECT_EQ(BandOf(49), bcRed);
    EXPECT_EQ(BandOf(50), bcYellow);
    EXPECT_EQ(BandOf(59), bcYellow);
    EXPECT_EQ(BandOf(60), bcLime);
    EXPECT_THROW(SuccessRate(0, 0), EZeroDivide);
}

} // namespace
} // namespace rlc
