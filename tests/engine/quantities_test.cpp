/*
 * Checks the resonance calculation against worked results and against itself. Each parameterised
 * test copies a row's given values, lets Calculate fill in the rest of the TValues in place, and
 * compares by position through AnswersFromValues. Most later tests compare doubles exactly, so
 * they also hold the order in which the arithmetic is done. The expected numbers rest on 3.14 for
 * pi: 0.5 henry with 10 microfarads gives 71.2124 Hz, where the full pi would give 71.1763.
 */
#include "quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rlc {
namespace {

struct WorkedExample {
    const char* name;
    TCircuitType type;
    TGivenCase givenCase;
    TValues in;       // VS, R and the two given values
    TValues expected; // every quantity to four decimals
};
// GoogleTest finds this by argument-dependent lookup, so a failure names the row and not the bytes
// of the struct.
void PrintTo(const WorkedExample& ex, std::ostream* os) { *os << ex.name; }

// The reference results of a teacher's worked examples, to four decimals.
const WorkedExample Examples[] = {
    {"series_case1",
     ctSeries,
     1,
     {.VS = 100, .R = 100, .L = 0.5, .C = 10},
     {.VS = 100,
      .R = 100,
      .L = 0.5,
      .C = 10,
      .XL = 223.6068,
      .XC = 223.6068,
      .Z = 100,
      .fr = 71.2124,
      .I = 1,
      .VIL = 223.6068,
      .VIC = 223.6068,
      .Q = 2.2361,
      .BW = 31.8471,
      .fL = 55.2888,
      .fH = 87.1359}},
    {"series_case3",
     ctSeries,
     3,
     {.VS = 220, .R = 10, .C = 100, .fr = 50},
     {.VS = 220,
      .R = 10,
      .L = 0.1014,
      .C = 100,
      .XL = 31.8471,
      .XC = 31.8471,
      .Z = 10,
      .fr = 50,
      .I = 22,
      .VIL = 700.6369,
      .VIC = 700.6369,
      .Q = 3.1847,
      .BW = 15.7,
      .fL = 42.15,
      .fH = 57.85}},
    {"parallel_case1",
     ctParallel,
     1,
     {.VS = 100, .R = 1000, .L = 0.5, .C = 10},
     {.VS = 100,
      .R = 1000,
      .L = 0.5,
      .C = 10,
      .XL = 223.6068,
      .XC = 223.6068,
      .Z = 1000,
      .fr = 71.2124,
      .I = 0.1,
      .VIL = 0.4472,
      .VIC = 0.4472,
      .Q = 4.4721,
      .BW = 15.9236,
      .fL = 63.2506,
      .fH = 79.1741}},
    {"parallel_case2",
     ctParallel,
     2,
     {.VS = 120, .R = 500, .L = 0.3, .fr = 200},
     {.VS = 120,
      .R = 500,
      .L = 0.3,
      .C = 2.1130,
      .XL = 376.8,
      .XC = 376.8,
      .Z = 500,
      .fr = 200,
      .I = 0.24,
      .VIL = 0.3185,
      .VIC = 0.3185,
      .Q = 1.3270,
      .BW = 150.72,
      .fL = 124.64,
      .fH = 275.36}},
};

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, EveryQuantityToFourDecimals)
{
    const WorkedExample& ex = GetParam();
    TValues v = ex.in;
    EXPECT_EQ(Calculate(ex.type, ex.givenCase, v), ex.type);
    const TAnswers got = AnswersFromValues(v);
    const TAnswers want = AnswersFromValues(ex.expected);
    // Positions run from 1, and the tolerance is half a unit of the fourth decimal, the most that
    // rounding the reference results can add.
    for (int pos = 1; pos <= PositionCount; ++pos)
        EXPECT_NEAR(got[pos], want[pos], 0.00005) << "position " << pos;
}

TEST_P(WorkedExamples, TheOpenValueOnEntryHasNoInfluence)
{
    const WorkedExample& ex = GetParam();
    TValues clean = ex.in, dirty = ex.in;
    double& open = ex.givenCase == 1 ? dirty.fr : ex.givenCase == 2 ? dirty.C : dirty.L;
    // A NaN spreads through arithmetic and equals nothing, itself included, so a result computed
    // from the open value would fail the comparison below.
    open = std::numeric_limits<double>::quiet_NaN();
    Calculate(ex.type, ex.givenCase, clean);
    Calculate(ex.type, ex.givenCase, dirty);
    EXPECT_EQ(AnswersFromValues(clean), AnswersFromValues(dirty));
}

INSTANTIATE_TEST_SUITE_P(, WorkedExamples, testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Resonance, ReactancesAgreeOnlyUpToTheLastBits)
{
    TValues v{.VS = 100, .R = 100, .L = 0.5, .C = 10};
    CalcSeriesRLC(1, v.VS, v.R, v.L, v.C, v.fr, v.XL, v.XC, v.Z, v.I, v.VIL, v.VIC, v.Q, v.BW, v.fL, v.fH);
    EXPECT_EQ(v.XL, 223.60679774997902);
    EXPECT_EQ(v.XC, 223.60679774997894);
}

TEST(Resonance, BothCircuitsShareResonanceCurrentAndReactancesButNotTheRest)
{
    for (TGivenCase gc = 1; gc <= 3; ++gc) {
        TValues s{.VS = 120, .R = 500, .L = 0.3, .C = 4.7, .fr = 200};
        TValues p = s;
        EXPECT_EQ(Calculate(ctSeries, gc, s), ctSeries);
        EXPECT_EQ(Calculate(ctParallel, gc, p), ctParallel);
        EXPECT_EQ(s.L, p.L);
        EXPECT_EQ(s.C, p.C);
        EXPECT_EQ(s.fr, p.fr);
        EXPECT_EQ(s.I, p.I);
        EXPECT_EQ(s.XL, p.XL);
        EXPECT_EQ(s.XC, p.XC);
        EXPECT_EQ(s.Z, p.Z);
        // These differ only while the reactance X is not equal to R. Series Q is X / R and
        // parallel Q is R / X, as the worked examples show (223.6068 / 100 = 2.2361, 1000 /
        // 223.6068 = 4.4721); at X = R both would be 1 and this would fail. Here R is 500 and the
        // three cases give X as about 252.6, 376.8 and 169.4.
        EXPECT_NE(s.Q, p.Q);
        EXPECT_NE(s.BW, p.BW);
        EXPECT_NE(s.VIL, p.VIL);
        EXPECT_NE(s.VIC, p.VIC);
    }
}

TEST(Resonance, CaseTwoKeepsTheComputedFaradValueForTheReactance)
{
    // Converting the stored microfarads back would round twice and move XC's last bits.
    TValues v{.VS = 120, .R = 500, .L = 0.3, .fr = 200};
    Calculate(ctParallel, 2, v);
    // Grouped as the calculation must group it, since the comparisons are exact: 40000 * 4 *
    // 9.8596 * 0.3 is 473260.8, and its inverse is 2.1130 microfarads.
    const double Cf = 1 / ((((200.0 * 200.0) * 4) * 9.8596) * 0.3);
    EXPECT_EQ(v.C, Cf * 1000000);
    EXPECT_EQ(v.XC, 1 / ((6.28 * 200.0) * Cf));
}

TEST(Answers, FieldOrderPutsTheInductorAndCapacitorRowsLast)
{
    const TValues v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const TAnswers a = AnswersFromValues(v);
    // The tenth and eleventh members, VIL and VIC, land at positions 14 and 15, and the four after
    // them move up to 10 to 13.
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 10, 11};
    for (int pos = 1; pos <= PositionCount; ++pos)
        EXPECT_EQ(a[pos], want[pos - 1]) << "position " << pos;
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[16], std::out_of_range);
}

} // namespace
} // namespace rlc
