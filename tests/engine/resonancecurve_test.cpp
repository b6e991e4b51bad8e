/*
 * Checks the resonance curve computed from an exercise's answers: its peak, its two −3 dB points,
 * the sampled line, the band under it and the axes. A fixture draws seeded exercises of one
 * circuit type and tests properties of their curves, while separate counting tests confirm that
 * the draws include the rare cases. Worked examples then compare the −3 dB points with
 * independently solved roots, and hand-set answers cover a lower cut-off at 0 Hz. The last tests
 * call the curve formulas and the axis rounding directly, without an exercise.
 */
#include "resonancecurve.h"

#include "formatting.h"
#include "generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace rlc {
namespace {

// The expected value must not be zero, because the error is divided by it. Expected zeros are
// compared with EXPECT_EQ instead.
double Relative(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

struct Generated {
    TCircuitType type;
    TGivenCase givenCase;
    TAnswers answers;
};

// Seeded exercises of one circuit type, enough of each given-value case to meet the
// rare ones (high and low Q) in every case.
std::vector<Generated> SeededExercises(TCircuitType type)
{
    // Adding the type gives the two circuit types different seeds, and both stay fixed so that a
    // failing exercise can be drawn again.
    TStdRandomSource rnd(20261222 + type);
    TCircuitEnabled enabled{{type == ctSeries, type == ctParallel}};
    std::vector<Generated> out;
    for (int i = 0; i < 1500; ++i) {
        TValues v;
        TAnswers a;
        const TExercise ex = GenerateExercise(enabled, rnd, v, a);
        out.push_back({ex.CircuitType, ex.GivenCase, a});
    }
    return out;
}

std::string Describe(const Generated& g)
{
    return std::string(g.type == ctSeries ? "series" : "parallel") + " case " + std::to_string(g.givenCase) + " VS " +
           std::to_string(g.answers[posVS]) + " R " + std::to_string(g.answers[posR]) + " L " +
           std::to_string(g.answers[posL]) + " C " + std::to_string(g.answers[posC]) + " fr " +
           std::to_string(g.answers[posFr]);
}

class SeededCurves : public testing::TestWithParam<TCircuitType> {
protected:
    // GoogleTest builds a new fixture for each test, so the exercises are drawn again every time.
    // The fixed seed makes them the same set, which is why the tests that only count cases or Q
    // values vouch for what the other tests met.
    void SetUp() override { exercises = SeededExercises(GetParam()); }
    std::vector<Generated> exercises;
};

TEST_P(SeededCurves, EveryCaseIsAmongTheExercises)
{
    // A case that was never drawn reads as 0 through operator[] and so fails the floor. An even
    // split of 1500 exercises would give 500 per case.
    std::map<TGivenCase, int> perCase;
    for (const Generated& g : exercises)
        ++perCase[g.givenCase];
    for (TGivenCase c = 1; c <= 3; ++c)
        EXPECT_GE(perCase[c], 300) << "case " << c;
}

TEST_P(SeededCurves, PeaksAtFrWithTheCurrentOrImpedanceOfTheResistance)
{
    for (const Generated& g : exercises) {
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        // At resonance the two reactances cancel, which leaves R alone: the series current peaks
        // at VS/R and the parallel impedance at R.
        const double want = g.type == ctSeries ? g.answers[posVS] / g.answers[posR] : g.answers[posR];
        ASSERT_LE(Relative(c.AtFr.y, want), 1e-12) << Describe(g);
        ASSERT_EQ(c.AtFr.f, g.answers[posFr]);
        // No sample rises above the value at fr.
        for (const TCurvePoint& p : c.Samples)
            ASSERT_LE(p.y, want * (1 + 1e-12)) << Describe(g) << " at " << p.f << " Hz";
    }
}

TEST_P(SeededCurves, ExactPointsLieAtOneOverRootTwoOfThePeakAndSpanTheBandwidth)
{
    for (const Generated& g : exercises) {
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        // HalfPower is compared with this bit for bit, so replacing the division by a
        // multiplication with a rounded 0.7071… on either side could fail in the last digit.
        const double level = c.Peak / std::sqrt(2.0);
        // The −3 dB line the chart draws runs through both.
        ASSERT_EQ(c.HalfPower, level);
        ASSERT_LE(Relative(c.AtExactLow.y, level), 1e-9) << Describe(g);
        ASSERT_LE(Relative(c.AtExactHigh.y, level), 1e-9) << Describe(g);
        ASSERT_LE(Relative(c.ExactHigh - c.ExactLow, g.answers[posBW]), 1e-9) << Describe(g);
        ASSERT_GT(c.ExactLow, 0) << Describe(g);
        ASSERT_LT(c.ExactLow, c.fr);
        ASSERT_GT(c.ExactHigh, c.fr);
        // Both exact points lie above the program's, by the same amount; the estimate of
        // that shift never falls short of it.
        ASSERT_GT(c.ExactShift, 0) << Describe(g);
        // The tolerance scales with fH, not with the shift. At high Q the shift is a small
        // difference of two nearly equal frequencies, so its own relative rounding error can be
        // far larger.
        ASSERT_LE(std::fabs((c.ExactHigh - c.fH) - c.ExactShift), 1e-9 * c.fH) << Describe(g);
        ASSERT_GE(c.Shift, c.ExactShift * (1 - 1e-12)) << Describe(g);
    }
}

TEST_P(SeededCurves, AtHighQTheProgramsBandIsCloseAndTheShiftIsAsEstimated)
{
    std::map<TGivenCase, int> highQ;
    for (const Generated& g : exercises) {
        // At fr 100 and Q 10 the bandwidth is 10, so the exact shift is √(100² + 5²) − 100 =
        // 0.12492 and its first-term estimate fr/(8·Q²) is 0.125. That moves fL = 95 by about 0.13
        // %, well inside the 0.5 % allowed below. Skipping low Q also keeps fL away from 0, where
        // the relative error has no meaning.
        const double Q = g.answers[posQ];
        if (Q < 10)
            continue;
        ++highQ[g.givenCase];
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        EXPECT_LE(Relative(c.ExactLow, g.answers[posFL]), 0.005) << Describe(g);
        EXPECT_LE(Relative(c.ExactHigh, g.answers[posFH]), 0.005) << Describe(g);
        // The next term of the expansion is smaller by 1/(16·Q²) than the first.
        EXPECT_LE(Relative(c.Shift, c.ExactShift), 1.0 / (16 * Q * Q) + 1e-6) << Describe(g);
    }
    for (TGivenCase c = 1; c <= 3; ++c)
        EXPECT_GE(highQ[c], 10) << "too few exercises of Q 10 or more in case " << c;
}

TEST_P(SeededCurves, SamplesAreSmoothAscendingAndNeverAtZero)
{
    for (const Generated& g : exercises) {
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        // This must come first, since front() and back() on an empty vector are undefined.
        ASSERT_FALSE(c.Samples.empty());
        ASSERT_GT(c.Samples.front().f, 0) << Describe(g);
        ASSERT_LE(c.Samples.front().f, c.FrequencyAxis.Max / 1000 * (1 + 1e-12));
        ASSERT_EQ(c.Samples.back().f, c.FrequencyAxis.Max);
        for (std::size_t i = 1; i < c.Samples.size(); ++i) {
            const TCurvePoint& a = c.Samples[i - 1];
            const TCurvePoint& b = c.Samples[i];
            ASSERT_GT(b.f, a.f) << Describe(g);
            // The factor just above 1 absorbs rounding in the sample positions, so a step of
            // exactly one thousandth of the axis still passes.
            ASSERT_LE(b.f - a.f, c.FrequencyAxis.Max / 1000 * (1 + 1e-12)) << Describe(g);
            // Even frequency steps cannot meet this on the steep flanks of a high-Q curve, so
            // samples have to be closer together there.
            ASSERT_LE(std::fabs(b.y - a.y), c.Peak / 1000) << Describe(g) << " at " << a.f << " Hz";
            ASSERT_TRUE(std::isfinite(b.y) && b.y > 0);
        }
        // The two step limits alone need roughly 1000 steps across, 1000 up and 1000 down, so this
        // bound leaves room while still catching runaway refinement.
        ASSERT_LT(c.Samples.size(), 20000u) << Describe(g);
        // The curve passes through every marked point above 0 Hz (fL can be 0).
        for (const TCurvePoint& marked : {c.AtFr, c.AtFL, c.AtFH, c.AtExactLow, c.AtExactHigh}) {
            if (marked.f == 0)
                continue;
            // Both coordinates must match exactly: a marked point has to be a sample itself, as a
            // close neighbour would let the drawn line miss the marker.
            const auto hit = std::find_if(c.Samples.begin(), c.Samples.end(),
                                          [&](const TCurvePoint& p) { return p.f == marked.f && p.y == marked.y; });
            ASSERT_NE(hit, c.Samples.end()) << Describe(g) << " misses " << marked.f << " Hz";
        }
    }
}

TEST_P(SeededCurves, BandRunsUnderTheCurveFromFLToFH)
{
    for (const Generated& g : exercises) {
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        ASSERT_GE(c.Band.size(), 3u);
        // The band ends at the answers' own cut-offs, not at the exact −3 dB points.
        ASSERT_EQ(c.Band.front().f, g.answers[posFL]);
        ASSERT_EQ(c.Band.back().f, g.answers[posFH]);
        for (std::size_t i = 1; i < c.Band.size(); ++i)
            ASSERT_GT(c.Band[i].f, c.Band[i - 1].f) << Describe(g);
    }
}

TEST_P(SeededCurves, AxesLeaveRoomAboveFHAndThePeak)
{
    for (const Generated& g : exercises) {
        const TResonanceCurve c = ResonanceCurve(g.type, g.answers);
        ASSERT_GE(c.FrequencyAxis.Max, 1.25 * c.ExactHigh) << Describe(g);
        // Round steps run 1, 2, 5, 10, so moving to the next one enlarges the step by at most 2.5
        // times, and the axis end cannot overshoot its extent by more than that.
        ASSERT_LE(c.FrequencyAxis.Max, 2.5 * 1.25 * c.ExactHigh) << Describe(g);
        ASSERT_GE(c.ValueAxis.Max, 1.1 * c.Peak) << Describe(g);
        ASSERT_LE(c.ValueAxis.Max, 2.5 * 1.1 * c.Peak) << Describe(g);
        // Few enough labels that none crowds its neighbour.
        ASSERT_LE(c.FrequencyAxis.Ticks.size(), 9u);
        ASSERT_LE(c.ValueAxis.Ticks.size(), 7u);
        // Three ticks guarantee a label between zero and the end of the axis.
        ASSERT_GE(c.ValueAxis.Ticks.size(), 3u);
    }
}

TEST_P(SeededCurves, LowQExercisesAreAmongThemInEveryCase)
{
    // The broad curves, where the program's band is furthest from the exact one, are the
    // ones the other tests must have met.
    std::map<TGivenCase, int> lowQ;
    for (const Generated& g : exercises)
        lowQ[g.givenCase] += g.answers[posQ] < 1;
    for (TGivenCase c = 1; c <= 3; ++c)
        EXPECT_GE(lowQ[c], 10) << "case " << c;
}

// The empty first argument leaves the suite without a prefix, and the lambda ends each test name
// in Series or Parallel instead of an index.
INSTANTIATE_TEST_SUITE_P(, SeededCurves, testing::Values(ctSeries, ctParallel),
                         [](const auto& info) { return std::string(info.param == ctSeries ? "Series" : "Parallel"); });

// Exact points of the worked examples, worked out independently from R, L and C: the roots
// of ωL − 1/(ωC) = ±R (series) or ωC − 1/(ωL) = ±1/R (parallel), with ω = 6.28·f.
struct ExamplePoints {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    TCircuitType type;
    TGivenCase givenCase;
    TValues in;
    double low, high;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ExamplePoints& e, std::ostream* os) { *os << e.name; }

// Each row sets only the values its case gives; L is in henries and C in microfarads. For
// series_case1 the bandwidth is 100 / (6.28 · 0.5) = 31.8471, which is 88.8945 − 57.0474.
const ExamplePoints Examples[] = {
    {"series_case1", ctSeries, 1, {.VS = 100, .R = 100, .L = 0.5, .C = 10}, 57.0474, 88.8945},
    {"series_case3", ctSeries, 3, {.VS = 220, .R = 10, .C = 100, .fr = 50}, 42.7625, 58.4625},
    {"parallel_case1", ctParallel, 1, {.VS = 100, .R = 1000, .L = 0.5, .C = 10}, 63.6943, 79.6178},
    {"parallel_case2", ctParallel, 2, {.VS = 120, .R = 500, .L = 0.3, .fr = 200}, 138.3668, 289.0868},
};

class WorkedExamplePoints : public testing::TestWithParam<ExamplePoints> {};

TEST_P(WorkedExamplePoints, MatchTheRootsOfTheReactanceEquation)
{
    const ExamplePoints& e = GetParam();
    // A copy, because the parameter is const and Calculate fills in the missing values, which must
    // happen before the answers are taken from it.
    TValues v = e.in;
    Calculate(e.type, e.givenCase, v);
    const TResonanceCurve c = ResonanceCurve(e.type, AnswersFromValues(v));
    // Half a unit of the fourth decimal, the precision to which the expected roots are written.
    EXPECT_NEAR(c.ExactLow, e.low, 0.00005);
    EXPECT_NEAR(c.ExactHigh, e.high, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(, WorkedExamplePoints, testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResonanceCurve, AZeroLowerCutOffStartsTheBandAtTheOriginWithoutASampleThere)
{
    // Q of exactly 0.5 puts fL at 0 Hz, which the generator accepts.
    TAnswers a;
    a[posVS] = 100;
    a[posR] = 100;
    a[posL] = 0.1;
    a[posC] = 25;
    a[posFr] = 100;
    // The band follows from Q: BW = 100 / 0.5 = 200, so fL = 100 − 200/2 = 0 and fH = 100 + 200/2
    // = 200.
    a[posQ] = 0.5;
    a[posBW] = 200;
    a[posFL] = 0;
    a[posFH] = 200;
    const TResonanceCurve c = ResonanceCurve(ctSeries, a);
    EXPECT_EQ(c.AtFL.f, 0);
    EXPECT_EQ(c.AtFL.y, 0);
    EXPECT_EQ(c.Band.front().f, 0);
    EXPECT_GT(c.Samples.front().f, 0);
    // At 0 Hz the capacitor's reactance 1/(ωC) would divide by zero, and an infinity or NaN could
    // reach the band through its first point.
    for (const TCurvePoint& p : c.Band)
        EXPECT_TRUE(std::isfinite(p.y));
}

TEST(CurveFormulas, FollowTheCapacitorOrInductorFarFromResonanceAndVanishAtZero)
{
    // Far below resonance the capacitor alone limits the series current, the inductor alone
    // sets the parallel impedance; far above, the inductor and the capacitor swap roles.
    const double VS = 100, R = 100, L = 0.5, C = 10, Cf = C * 1e-6;
    struct Far {
        double got, want;
    };
    const Far rows[] = {
        {SeriesCurrent(VS, R, L, C, 1e-3), VS * 6.28 * 1e-3 * Cf},
        {SeriesCurrent(VS, R, L, C, 1e6), VS / (6.28 * 1e6 * L)},
        {ParallelImpedance(R, L, C, 1e-3), 6.28 * 1e-3 * L},
        {ParallelImpedance(R, L, C, 1e6), 1 / (6.28 * 1e6 * Cf)},
    };
    for (const Far& r : rows)
        EXPECT_LE(Relative(r.got, r.want), 1e-3) << r.got << " vs " << r.want;
    EXPECT_EQ(SeriesCurrent(VS, R, L, C, 0), 0);
    EXPECT_EQ(ParallelImpedance(R, L, C, 0), 0);
}

struct AxisRow {
    double least;
    int maxSteps;
    double step;
    int decimals;
    double max;
    std::vector<std::string> labels; // the ticks as FormatValue writes them with Decimals
};
void PrintTo(const AxisRow& r, std::ostream* os) { *os << r.least << " in " << r.maxSteps; }

const AxisRow AxisRows[] = {
    {0.011, 8, 0.002, 3, 0.012, {"0", "0.002", "0.004", "0.006", "0.008", "0.01", "0.012"}},
    {0.011, 5, 0.005, 3, 0.015, {"0", "0.005", "0.01", "0.015"}},
    {1.1, 8, 0.2, 1, 1.2, {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}},
    {0.367, 5, 0.1, 1, 0.4, {"0", "0.1", "0.2", "0.3", "0.4"}},
    {24.2, 8, 5, 0, 25, {"0", "5", "10", "15", "20", "25"}},
    {110, 8, 20, 0, 120, {"0", "20", "40", "60", "80", "100", "120"}},
    {1100, 5, 500, 0, 1500, {"0", "500", "1000", "1500"}},
    {626, 8, 100, 0, 700, {"0", "100", "200", "300", "400", "500", "600", "700"}},
    // Extents on a tick take no step beyond it.
    {8, 8, 1, 0, 8, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    {0.8, 8, 0.1, 1, 0.8, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"}},
    {0.3, 8, 0.05, 2, 0.3, {"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3"}},
    {0.7, 7, 0.1, 1, 0.7, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
};

class NiceAxes : public testing::TestWithParam<AxisRow> {};

TEST_P(NiceAxes, TicksAreRoundDecimalsUpToAMaxAtOrAboveTheExtent)
{
    const AxisRow& r = GetParam();
    const TCurveAxis axis = NiceAxis(r.least, r.maxSteps);
    // These comparisons are exact on purpose: in doubles 7 · 0.1 gives 0.7000000000000001, so an
    // axis end built by plain multiplication would fail the row that expects 0.7.
    EXPECT_EQ(axis.Step, r.step);
    EXPECT_EQ(axis.Decimals, r.decimals);
    EXPECT_EQ(axis.Max, r.max);
    std::vector<std::string> labels;
    // FormatValue drops trailing zeros, so the tick 0.01 reads "0.01" even with three decimals.
    for (double t : axis.Ticks)
        labels.push_back(FormatValue(t, axis.Decimals));
    EXPECT_EQ(labels, r.labels);
}

INSTANTIATE_TEST_SUITE_P(, NiceAxes, testing::ValuesIn(AxisRows));

TEST(NiceAxis, CommaSeparatorInTheLabels)
{
    const TCurveAxis axis = NiceAxis(0.011, 8);
    // Tick 3 is 3 · 0.002 = 0.006; the first string of the pair is the decimal separator.
    EXPECT_EQ(FormatValue(axis.Ticks[3], axis.Decimals, {",", "."}), "0,006");
}

TEST(NiceAxis, RefusesAnEmptyExtent)
{
    EXPECT_THROW(NiceAxis(0, 8), std::invalid_argument);
    EXPECT_THROW(NiceAxis(-1, 8), std::invalid_argument);
    // NaN compares false with everything, so a guard written as least <= 0 would let it through.
    EXPECT_THROW(NiceAxis(std::nan(""), 8), std::invalid_argument);
    EXPECT_THROW(NiceAxis(1, 0), std::invalid_argument);
}

} // namespace
} // namespace rlc
