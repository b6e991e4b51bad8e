/*
 * Tests the exercise generator from four sides. Scripted draws fix the ranges and order in which
 * it asks for random numbers and show which attempts it rejects; IsAcceptable is probed at its
 * bounds; seeded runs check properties that must hold whatever is drawn; and a full enumeration of
 * the grids, put through Calculate and IsAcceptable, checks how often an attempt is accepted. The
 * short helpers after ScriptedSource turn a physical value into the range and index the generator
 * would draw for it.
 */
#include "generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <utility>

namespace rlc {
namespace {

// Hands out prepared draws and checks that each is asked for with the expected range,
// which pins down the order of the draws.
class ScriptedSource : public TRandomSource {
public:
    explicit ScriptedSource(std::initializer_list<std::pair<int, int>> draws) : script_(draws) {}
    int Draw(int n) override
    {
        // The early return keeps front() off an empty deque, and 0 is a valid result for each
        // positive range. Only non-fatal checks fit in here, since gtest's fatal ones need a
        // function returning void.
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected draw(" << n << ")";
            return 0;
        }
        const auto [range, result] = script_.front();
        script_.pop_front();
        EXPECT_EQ(n, range) << "draws out of order";
        return result;
    }
    bool Exhausted() const { return script_.empty(); }

private:
    std::deque<std::pair<int, int>> script_;
};

// Draw indices for grid values.
std::pair<int, int> VS(int volt) { return {22, volt / 10 - 1}; }
std::pair<int, int> R(int ohm) { return {100, ohm / 10 - 1}; }
std::pair<int, int> F(int hertz) { return {476, hertz - 25}; }
// L(0.5) is {10, 4}, index 4 standing for the fifth tenth. lround keeps a product a hair below a
// whole number from being cut to the index below.
std::pair<int, int> L(double henry) { return {10, static_cast<int>(std::lround(henry * 10)) - 1}; }
std::pair<int, int> C(int microfarad) { return {47, microfarad / 10 - 1}; }
std::pair<int, int> Type(TCircuitType t) { return {2, t - 1}; }
std::pair<int, int> Case(TGivenCase c) { return {3, c - 1}; }

const TCircuitEnabled Both{{true, true}};

TEST(GenerateExercise, RedrawsEverythingUntilAnAttemptIsAccepted)
{
    // fr 7.3450 is below 25: rejected; then the first worked example, accepted.
    ScriptedSource rnd{Type(ctSeries), Case(1), VS(100), R(10), L(1.0), C(470), VS(100), R(100), L(0.5), C(10)};
    TValues v;
    TAnswers a;
    const TExercise ex = GenerateExercise(Both, rnd, v, a);
    // Together with the range check in each draw, an exhausted script shows that the generator
    // made exactly these draws: type and case once, then four per attempt.
    EXPECT_TRUE(rnd.Exhausted());
    EXPECT_EQ(ex.CircuitType, ctSeries);
    EXPECT_EQ(ex.GivenCase, 1);
    EXPECT_EQ(ex.Title, "Resonance series RLC circuit.");
    EXPECT_EQ(ex.Attempts, 2);
    EXPECT_NEAR(v.fr, 71.2124, 0.00005);
    EXPECT_NEAR(v.BW, 31.8471, 0.00005);
    EXPECT_NEAR(v.fL, 55.2888, 0.00005);
    EXPECT_EQ(a, AnswersFromValues(v));
}

// The two attempts differ only in R: XL is 15.7 in both, so Q is 0.0157 with R 1000 but 1.57 with
// R 10, where BW falls to about 15.92 and fL is about 17.04.
TEST(GenerateExercise, RejectsACircuitWhoseBandwidthExceedsTwiceTheFrequency)
{
    // C 405.6960 lies inside its bound, but BW 1592.3567 makes fL negative.
    ScriptedSource rnd{Type(ctSeries), Case(2), VS(100), R(1000), F(25), L(0.1), VS(100), R(10), F(25), L(0.1)};
    TValues v;
    TAnswers a;
    const TExercise ex = GenerateExercise(Both, rnd, v, a);
    EXPECT_TRUE(rnd.Exhausted());
    EXPECT_EQ(ex.Attempts, 2);
    EXPECT_EQ(v.R, 10);
    EXPECT_NEAR(v.C, 405.6960, 0.00005);
}

TEST(GenerateExercise, RejectsAParallelCircuitOfSmallInductanceAndBandwidth)
{
    ScriptedSource rnd{Type(ctParallel), Case(3), VS(60), R(800), F(30), C(470), VS(100), R(1000), F(71), C(10)};
    TValues v;
    TAnswers a;
    const TExercise ex = GenerateExercise(Both, rnd, v, a);
    EXPECT_TRUE(rnd.Exhausted());
    EXPECT_EQ(ex.Title, "Resonance parallel RLC circuit.");
    EXPECT_EQ(ex.Attempts, 2);
    EXPECT_EQ(a[posVS], 100);
    EXPECT_TRUE(IsAcceptable(v));

    // The generator leaves only the accepted values behind, so the rejected attempt is computed
    // again by hand. It fails twice, with L below 0.1 and BW below 1.
    TValues rejected{.VS = 60, .R = 800, .C = 470, .fr = 30};
    Calculate(ctParallel, 3, rejected);
    EXPECT_NEAR(rejected.L, 0.0599, 0.00005);
    EXPECT_NEAR(rejected.BW, 0.4235, 0.00005);
    EXPECT_FALSE(IsAcceptable(rejected));
}

TEST(GenerateExercise, RepeatsTheTypeDrawUntilItFallsOnAnEnabledType)
{
    // The two series draws are discarded because only parallel is enabled; the case is drawn once,
    // after the type is settled.
    ScriptedSource rnd{Type(ctSeries), Type(ctSeries), Type(ctParallel), Case(1), VS(100), R(1000), L(0.5), C(10)};
    TValues v;
    TAnswers a;
    EXPECT_EQ(GenerateExercise(TCircuitEnabled{{false, true}}, rnd, v, a).CircuitType, ctParallel);
    EXPECT_TRUE(rnd.Exhausted());
}

// With nothing enabled no type draw could ever succeed, so the call has to throw instead of
// drawing on.
TEST(GenerateExercise, RefusesWhenNoTypeIsEnabled)
{
    TStdRandomSource rnd(1);
    TValues v;
    TAnswers a;
    EXPECT_THROW(GenerateExercise(TCircuitEnabled{{false, false}}, rnd, v, a), std::invalid_argument);
}

TEST(IsAcceptable, EveryBoundIsInclusive)
{
    // A valid set of values from which each edge changes a single field, so that a rejection can
    // only come from that field.
    const TValues inside{.L = 0.5, .C = 100, .fr = 100, .BW = 10, .fL = 95};
    EXPECT_TRUE(IsAcceptable(inside));
    struct Edge {
        double TValues::*field;
        double onBound, beyond;
    } const edges[] = {
        {&TValues::fr, 25, std::nextafter(25.0, 0)},
        {&TValues::fr, 500, std::nextafter(500.0, 1e9)},
        {&TValues::L, 0.1, std::nextafter(0.1, 0)},
        {&TValues::L, 1, std::nextafter(1.0, 2)},
        {&TValues::C, 1, std::nextafter(1.0, 0)},
        {&TValues::C, 470, std::nextafter(470.0, 1e9)},
        {&TValues::fL, 0, -0.0001},
        {&TValues::BW, 1, std::nextafter(1.0, 0)},
    };
    for (const Edge& e : edges) {
        TValues v = inside;
        v.*e.field = e.onBound;
        EXPECT_TRUE(IsAcceptable(v)) << e.onBound;
        v.*e.field = e.beyond;
        EXPECT_FALSE(IsAcceptable(v)) << e.beyond;
    }
}

bool OnGrid(double x, double first, double step, double last)
{
    // k counts the steps from the start of the grid. It needs a tolerance because (0.3 - 0.1) /
    // 0.1 comes out just below 2, while the two ends are compared exactly.
    const double k = (x - first) / step;
    return x >= first && x <= last && std::fabs(k - std::round(k)) < 1e-9;
}

struct Enabled {
    const char* name;
    TCircuitEnabled enabled;
};
void PrintTo(const Enabled& e, std::ostream* os) { *os << e.name; }

class SeededGenerations : public testing::TestWithParam<Enabled> {};

TEST_P(SeededGenerations, MeetTheBoundsOnTheGridsWithOnlyEnabledTypes)
{
    const TCircuitEnabled enabled = GetParam().enabled;
    TStdRandomSource rnd(20261222);
    TByCircuit<int> seen{};
    TOneBased<int, 3> cases{};
    constexpr int Runs = 6000;
    for (int run = 0; run < Runs; ++run) {
        TValues v;
        TAnswers a;
        const TExercise ex = GenerateExercise(enabled, rnd, v, a);
        ASSERT_TRUE(enabled[ex.CircuitType]);
        ++seen[ex.CircuitType];
        ++cases[ex.GivenCase];
        ASSERT_TRUE(IsAcceptable(v));
        ASSERT_EQ(a, AnswersFromValues(v));
        ASSERT_TRUE(OnGrid(v.VS, 10, 10, 220)) << v.VS;
        ASSERT_TRUE(OnGrid(v.R, 10, 10, 1000)) << v.R;
        // The quantity derived in a case need not lie on its grid, so each case skips one: fr in
        // case 1, C in case 2, L in case 3.
        if (ex.GivenCase != 1) {
            ASSERT_TRUE(OnGrid(v.fr, 25, 1, 500)) << v.fr;
        }
        if (ex.GivenCase != 3) {
            ASSERT_TRUE(OnGrid(v.L, 0.1, 0.1, 1.0)) << v.L;
            ASSERT_EQ(v.L, std::round(v.L * 10) / 10); // the double nearest the tenth
        }
        if (ex.GivenCase != 2) {
            ASSERT_TRUE(OnGrid(v.C, 10, 10, 470)) << v.C;
        }
    }
    // The case is drawn from three, so about 2000 of the 6000 runs are expected for each; the
    // limit of 1500 leaves wide room.
    for (int c = 1; c <= 3; ++c)
        EXPECT_GT(cases[c], Runs / 4) << "case " << c;
    if (enabled[ctSeries] && enabled[ctParallel]) {
        EXPECT_GT(seen[ctSeries], Runs * 45 / 100);
        EXPECT_GT(seen[ctParallel], Runs * 45 / 100);
    }
}

INSTANTIATE_TEST_SUITE_P(, SeededGenerations,
                         testing::Values(Enabled{"both", {{true, true}}}, Enabled{"series_only", {{true, false}}},
                                         Enabled{"parallel_only", {{false, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StdRandomSource, TheSameSeedGivesTheSameExercises)
{
    TStdRandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        TValues va, vb;
        TAnswers aa, ab;
        EXPECT_EQ(GenerateExercise(Both, a, va, aa).Title, GenerateExercise(Both, b, vb, ab).Title);
        EXPECT_EQ(aa, ab);
    }
}

struct Share {
    TCircuitType type;
    TGivenCase givenCase;
    double percent;
};
void PrintTo(const Share& s, std::ostream* os) { *os << s.percent << " %"; }

class AcceptanceShares : public testing::TestWithParam<Share> {};

// Every combination of the grids, through the generator's own computation and test.
TEST_P(AcceptanceShares, MatchTheFullEnumerationOfTheGrids)
{
    const Share s = GetParam();
    // Nothing is sampled, so the counts are large: 22 * 100 * 10 * 47 = 1,034,000 combinations in
    // case 1, 10,472,000 in case 2 and 49,218,400 in case 3.
    long long accepted = 0, total = 0;
    for (int vs = 10; vs <= 220; vs += 10) {
        for (int r = 10; r <= 1000; r += 10) {
            // Takes its values by copy, so nothing derived for one combination reaches the next.
            auto attempt = [&](TValues v) {
                v.VS = vs;
                v.R = r;
                Calculate(s.type, s.givenCase, v);
                ++total;
                accepted += IsAcceptable(v);
            };
            switch (s.givenCase) {
            case 1:
                for (int l = 1; l <= 10; ++l)
                    for (int c = 10; c <= 470; c += 10)
                        attempt({.L = l / 10.0, .C = double(c)});
                break;
            case 2:
                for (int f = 25; f <= 500; ++f)
                    for (int l = 1; l <= 10; ++l)
                        attempt({.L = l / 10.0, .fr = double(f)});
                break;
            default:
                for (int f = 25; f <= 500; ++f)
                    for (int c = 10; c <= 470; c += 10)
                        attempt({.C = double(c), .fr = double(f)});
                break;
            }
        }
    }
    // The expected shares are given to two decimals, hence a tolerance of half a unit in the last
    // one.
    EXPECT_NEAR(100.0 * double(accepted) / double(total), s.percent, 0.005);
}

INSTANTIATE_TEST_SUITE_P(, AcceptanceShares,
                         testing::Values(Share{ctSeries, 1, 3.97}, Share{ctSeries, 2, 29.15}, Share{ctSeries, 3, 0.50},
                                         Share{ctParallel, 1, 21.35}, Share{ctParallel, 2, 39.79},
                                         Share{ctParallel, 3, 3.14}),
                         [](const auto& info) {
                             return std::string(info.param.type == ctSeries ? "series" : "parallel") + "_case" +
                                    std::to_string(info.param.givenCase);
                         });

} // namespace
} // namespace rlc
