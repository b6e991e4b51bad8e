/*
 * Pins the exact text FormatValue gives for numbers, and the helpers GeneralForm, RealPower and
 * RoundToInt64, at the points where their behaviour changes. A table of values and texts drives
 * the two-decimal tests, each row with both decimal marks; the remaining tests call the functions
 * directly with halves, range limits, infinities and NaN.
 */
#include "errors.h"
#include "formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rlc {
namespace {

const TNumberFormat Point{".", ","};
const TNumberFormat Comma{",", "."};

// Derives the comma text from the point text, so the table needs one text per row. It works
// because the expected texts hold no other point than the decimal one.
std::string WithComma(std::string s)
{
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

struct Row {
    double value;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the row when a test
// fails.
void PrintTo(const Row& r, std::ostream* os) { *os << r.value << " -> " << r.text; }

// The rendering table a student sees: ties on the double product, half to even.
const Row TwoDecimals[] = {
    {0, "0"},
    {-0.0, "0"},
    {12, "12"},
    {12.5, "12.5"},
    {-1.5, "-1.5"},
    {1234.5678, "1234.57"},
    {223.60679774997902, "223.61"},
    {0.125, "0.12"},
    {0.375, "0.38"},
    {2.345, "2.35"},
    {1.005, "1"},
    {0.006, "0.01"},
    {0.005, "5.0E-3"},
    {0.004, "4.0E-3"},
    {0.001, "1.0E-3"},
    {-0.0037, "-3.7E-3"},
    {0.0031847, "3.2E-3"},
    {3E-12, "3.0E-12"},
    {0.00445, "4.5E-3"}, // stored below 0.00445, rounded on its shortest decimal
    {0.000999, "1.0E-3"},
    {-0.01, "-0.01"},
    {1e13, "10000000000000"},
};

// A nonzero value that would round to 0 takes the exponent form instead: 0.005 * 100 is 0.5, which
// goes to the even 0, so 5.0E-3 is shown, while 0.006 gives 0.6, rounds to 1 and shows 0.01.
class FormatTwoDecimals : public testing::TestWithParam<Row> {};

TEST_P(FormatTwoDecimals, WithPointAndWithComma)
{
    const Row& row = GetParam();
    EXPECT_EQ(FormatValue(row.value, 2, Point), row.text);
    EXPECT_EQ(FormatValue(row.value, 2, Comma), WithComma(row.text));
}

INSTANTIATE_TEST_SUITE_P(, FormatTwoDecimals, testing::ValuesIn(TwoDecimals));

TEST(FormatValue, ZeroIsZeroAndNegativeDecimalsGiveNothing)
{
    // Zero wins over the decimal count: even a negative count gives "0", where another value gives
    // an empty text.
    for (int d : {-3, -1, 0, 2, 7}) {
        EXPECT_EQ(FormatValue(0.0, d), "0");
        EXPECT_EQ(FormatValue(-0.0, d), "0");
    }
    EXPECT_EQ(FormatValue(12.5, -1), "");
}

TEST(FormatValue, OtherDecimalCountsLimitTheExponentDigits)
{
    // The exponent form keeps at least one decimal even when none is asked for.
    EXPECT_EQ(FormatValue(0.3, 0), "3.0E-1");
    EXPECT_EQ(FormatValue(2.5, 0), "2");
    EXPECT_EQ(FormatValue(0.0000123456, 4), "1.235E-5");
    EXPECT_EQ(FormatValue(1.5e-30, 20), "1.50000000000000E-30");
}

TEST(FormatValue, ValuesBeyondTheRoundingRangeRaise)
{
    // 1e17 * 100 is 1e19, past the 64-bit integer range of about 9.2e18, so rounding refuses it.
    // 1e307 * 100 already exceeds the largest double, hence the other error.
    EXPECT_THROW(FormatValue(1e17, 2), EInvalidOp);
    EXPECT_THROW(FormatValue(1e307, 2), EOverflow);
    EXPECT_THROW(FormatValue(std::numeric_limits<double>::infinity(), 2), EInvalidOp);
    EXPECT_THROW(FormatValue(std::numeric_limits<double>::quiet_NaN(), 2), EInvalidOp);
}

TEST(GeneralForm, SwitchesToTheExponentOutsideMinusFiveToFourteen)
{
    EXPECT_EQ(GeneralForm(1e15), "1E15");
    EXPECT_EQ(GeneralForm(-1.25e15, Comma), "-1,25E15");
    EXPECT_EQ(GeneralForm(99999999999999.9), "99999999999999.9");
    EXPECT_EQ(GeneralForm(0.00001), "0.00001");
    EXPECT_EQ(GeneralForm(0.000001), "1E-6");
    EXPECT_EQ(GeneralForm(0.1 + 0.2), "0.3"); // 15 significant digits hide the last bits
}

TEST(RealPower, MultipliesRepeatedlyAndInvertsForNegativePowers)
{
    EXPECT_EQ(RealPower(10, 0), 1);
    EXPECT_EQ(RealPower(10, 2), 100);
    EXPECT_EQ(RealPower(10, -2), 1 / 100.0);
    // 0.1 * 0.1 is slightly above 0.01 in doubles, so this tells inverting 10 * 10 apart from
    // multiplying inverses.
    EXPECT_NE(RealPower(10, -2), 0.1 * 0.1);
    EXPECT_THROW(RealPower(10, 400), EOverflow);
    EXPECT_THROW(RealPower(0, -1), EZeroDivide);
}

TEST(RoundToInt64, HalvesToEvenWithinTheSignedRange)
{
    EXPECT_EQ(RoundToInt64(12.5), 12);
    EXPECT_EQ(RoundToInt64(13.5), 14);
    EXPECT_EQ(RoundToInt64(-0.5), 0);
    // The range is lopsided: -2^63 is a valid result while +2^63 is not.
    EXPECT_EQ(RoundToInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(RoundToInt64(9223372036854774784.0), 9223372036854774784LL); // largest below 2^63
    EXPECT_THROW(RoundToInt64(9223372036854775808.0), EInvalidOp);         // 2^63 itself
    // The next double below -2^63, which is 2048 away.
    EXPECT_THROW(RoundToInt64(-9223372036854777856.0), EInvalidOp);
    EXPECT_THROW(RoundToInt64(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(RoundToInt64(-std::numeric_limits<double>::infinity()), EInvalidOp);
}

} // namespace
} // namespace rlc
