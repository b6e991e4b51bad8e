#include "seededsource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

namespace rlc {
namespace {

const TCircuitEnabled Both{{true, true}};
const TCircuitEnabled SeriesOnly{{true, false}};
const TCircuitEnabled ParallelOnly{{false, true}};

struct TDrawn {
    TCircuitType CircuitType;
    TGivenCase GivenCase;
    double VS, R, L, C, fr;
};

TDrawn Exercise(TSeededSource& source, std::uint64_t k, const TCircuitEnabled& enabled = Both)
{
    source.StartExercise(k);
    TValues v;
    TAnswers a;
    const TExercise ex = GenerateExercise(enabled, source, v, a);
    return {ex.CircuitType, ex.GivenCase, v.VS, v.R, v.L, v.C, v.fr};
}

void ExpectSame(const TDrawn& got, const TDrawn& want)
{
    // Exact: every step is one correctly rounded operation, so no machine may differ.
    EXPECT_EQ(got.CircuitType, want.CircuitType);
    EXPECT_EQ(got.GivenCase, want.GivenCase);
    EXPECT_EQ(got.VS, want.VS);
    EXPECT_EQ(got.R, want.R);
    EXPECT_EQ(got.L, want.L);
    EXPECT_EQ(got.C, want.C);
    EXPECT_EQ(got.fr, want.fr);
}

// The seeds the whole scheme rests on: the standard fixes this output of mt19937_64, so a
// library whose engine differs fails here first.
TEST(SeededSource, TheLibraryEngineIsTheStandardOne)
{
    std::mt19937_64 engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 9981545732273789042u);
}

// The engine that makes its state only as far as it is drawn gives the standard engine's
// outputs: across the first twist and the later ones, and seeded again at any point.
TEST(SeededSource, LazyEngineGivesTheStandardOutputs)
{
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{5489}, ExerciseSeed(20261222, 7), UINT64_MAX}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 standard(seed);
        TLazyMt19937_64 lazy(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(lazy(), standard()) << "output " << i;
        for (const int drawn : {0, 1, 155, 156, 157, 311, 312, 313, 700}) {
            lazy.seed(seed + 1);
            for (int i = 0; i < drawn; ++i)
                lazy();
            lazy.seed(seed);
            standard.seed(seed);
            for (int i = 0; i < 400; ++i)
                ASSERT_EQ(lazy(), standard()) << "output " << i << " after " << drawn << " drawn";
        }
    }
    // The output the standard fixes, as for the library's engine above.
    TLazyMt19937_64 unseeded;
    for (int i = 0; i < 9999; ++i)
        unseeded();
    EXPECT_EQ(unseeded(), 9981545732273789042u);
}

TEST(SeededSource, FirstTwentyExercisesOfASeed)
{
    const TDrawn expected[] = {
        {ctSeries, 2, 180, 30, 0.5, 18.0533985154416, 53},      {ctSeries, 3, 210, 350, 0.6260740299984624, 20, 45},
        {ctSeries, 2, 20, 740, 0.8, 1.2227536657024094, 161},   {ctParallel, 1, 70, 430, 0.5, 10, 71.2123559713309},
        {ctParallel, 2, 100, 730, 0.1, 1.397209450006487, 426}, {ctParallel, 3, 160, 320, 0.29104681146622735, 20, 66},
        {ctParallel, 2, 40, 830, 0.6, 4.142730813145398, 101},  {ctParallel, 1, 110, 260, 0.3, 10, 91.93475624038626},
        {ctParallel, 2, 60, 810, 1, 6.38851051018839, 63},      {ctSeries, 1, 100, 90, 0.3, 30, 53.07855626326964},
        {ctSeries, 2, 130, 930, 0.7, 1.7713753529643592, 143},  {ctSeries, 3, 110, 190, 0.45133496288603997, 20, 53},
        {ctParallel, 1, 20, 990, 0.2, 160, 28.149155302012243}, {ctParallel, 1, 130, 900, 0.3, 20, 65.0076895643094},
        {ctSeries, 2, 140, 350, 0.4, 7.023822220204355, 95},    {ctParallel, 2, 170, 900, 0.4, 4.7931943695534445, 115},
        {ctSeries, 1, 20, 380, 0.9, 10, 53.07855626326963},     {ctSeries, 3, 30, 40, 0.1786136814239062, 210, 26},
        {ctParallel, 1, 30, 640, 0.2, 40, 56.298310604024486},  {ctParallel, 1, 20, 200, 0.1, 180, 37.53220706934966},
    };
    TSeededSource source(20261222);
    for (std::uint64_t k = 1; k <= std::size(expected); ++k) {
        SCOPED_TRACE(testing::Message() << "exercise " << k);
        ExpectSame(Exercise(source, k), expected[k - 1]);
    }
}

TEST(SeededSource, ExerciseDependsOnNothingBeforeIt)
{
    TSeededSource fresh(7);
    const TDrawn alone = Exercise(fresh, 12);

    struct THistory {
        const char* name;
        std::vector<TCircuitEnabled> before; // the settings of exercises 1 to 11
        int extraDraws;                      // drawn after them, as a retried press would
    };
    const THistory histories[] = {
        {"nothing before it", {}, 0},
        {"both types", std::vector<TCircuitEnabled>(11, Both), 0},
        {"types switched",
         {SeriesOnly, ParallelOnly, Both, SeriesOnly, ParallelOnly, ParallelOnly, Both, SeriesOnly, SeriesOnly,
          ParallelOnly, Both},
         0},
        {"stray draws", std::vector<TCircuitEnabled>(5, ParallelOnly), 1000},
    };
    for (const THistory& history : histories) {
        SCOPED_TRACE(history.name);
        TSeededSource source(7);
        for (std::size_t k = 1; k <= history.before.size(); ++k)
            Exercise(source, k, history.before[k - 1]);
        for (int i = 0; i < history.extraDraws; ++i)
            source.Draw(476);
        ExpectSame(Exercise(source, 12), alone);
    }
    // Exercise 1 comes again at its own number, as after Test > New.
    TSeededSource source(7);
    const TDrawn first = Exercise(source, 1);
    Exercise(source, 2, SeriesOnly);
    ExpectSame(Exercise(source, 1), first);
}

TEST(SeededSource, SeedsAndExercisesGiveTheirOwnDraws)
{
    // Neighbouring seeds and numbers must not start generators that agree.
    const std::uint64_t seeds[] = {0, 1, 2, UINT64_MAX - 1, UINT64_MAX};
    std::vector<std::uint64_t> seen;
    for (const std::uint64_t seed : seeds)
        for (std::uint64_t k = 1; k <= 3; ++k) {
            std::mt19937_64 engine(ExerciseSeed(seed, k));
            seen.push_back(engine());
        }
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << "draws " << i << " and " << j;
}

// Hands out scripted raw outputs, to show where the rejection begins.
struct TScriptedEngine {
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    std::deque<result_type> outputs;
    result_type operator()()
    {
        const result_type x = outputs.front();
        outputs.pop_front();
        return x;
    }
};

TEST(DrawUniform, RedrawsOnlyTheOutputsThatWouldFavourLowResults)
{
    struct TCase {
        std::uint32_t n;
        std::vector<std::uint64_t> outputs;
        std::uint32_t result;
        std::size_t left; // outputs not consumed
    };
    // 2^64 mod 10 = 6: outputs 0 to 5 are drawn again, 6 is the first accepted.
    // 2^64 mod 476 = 324; 2^64 mod 2 = 0: nothing is ever redrawn.
    const TCase cases[] = {
        {10, {5, 0, 6, 99}, 6, 1}, {10, {UINT64_MAX}, 5, 0},
        {476, {323, 324}, 324, 0}, {476, {UINT64_MAX}, static_cast<std::uint32_t>(UINT64_MAX % 476), 0},
        {2, {0, 1}, 0, 1},         {1, {3, 4}, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n);
        TScriptedEngine engine{{c.outputs.begin(), c.outputs.end()}};
        EXPECT_EQ(DrawUniform(engine, c.n), c.result);
        EXPECT_EQ(engine.outputs.size(), c.left);
    }
    TScriptedEngine engine{{1}};
    EXPECT_THROW(DrawUniform(engine, 0), std::invalid_argument);
}

// The chi-square critical value at significance 0.001 (Wilson-Hilferty; within a few
// percent for these degrees of freedom).
double ChiSquareBound(int degrees)
{
    const double z = 3.0902;
    const double d = degrees;
    return d * std::pow(1 - 2 / (9 * d) + z * std::sqrt(2 / (9 * d)), 3);
}

template <typename Draw>
double ChiSquare(int n, int draws, Draw draw)
{
    std::vector<long> counts(static_cast<std::size_t>(n));
    for (int i = 0; i < draws; ++i) {
        const int x = draw();
        if (x < 0 || x >= n) {
            ADD_FAILURE() << x << " outside 0 to " << n - 1;
            return INFINITY;
        }
        ++counts[static_cast<std::size_t>(x)];
    }
    const double expected = static_cast<double>(draws) / n;
    double sum = 0;
    for (const long count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// Every range the generation draws from: type, case, VS, R, fr, L, C.
const int Ranges[] = {2, 3, 22, 100, 476, 10, 47};

TEST(DrawUniform, UniformOverAMillionDrawsOfEachRange)
{
    for (const int n : Ranges) {
        std::mt19937_64 engine(ExerciseSeed(20261222, 1));
        const double chi = ChiSquare(
            n, 1'000'000, [&] { return static_cast<int>(DrawUniform(engine, static_cast<std::uint32_t>(n))); });
        EXPECT_LT(chi, ChiSquareBound(n - 1)) << "range " << n;
    }
}

// What the program draws most is the first few values of a freshly seeded exercise.
TEST(SeededSource, FirstDrawOfEachExerciseIsUniform)
{
    for (const int n : Ranges) {
        TSeededSource source(20261222);
        std::uint64_t k = 0;
        const double chi = ChiSquare(n, 100'000, [&] {
            source.StartExercise(++k);
            return source.Draw(n);
        });
        EXPECT_LT(chi, ChiSquareBound(n - 1)) << "range " << n;
    }
}

} // namespace
} // namespace rlc
