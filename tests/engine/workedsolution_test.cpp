#include "entry.h"
#include "formatting.h"
#include "generation.h"
#include "workedsolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rlc {
namespace {

const TNumberFormat Point{".", ","};
const TNumberFormat Comma{",", "."};

struct SolvedCase {
    const char* name;
    TCircuitType type;
    TGivenCase givenCase;
    TValues in;          // VS, R and the two given values
    bool worked = false; // one of the teacher's worked examples, checked by hand
    // The one line of a worked example whose operands need five decimals: four would show
    // L = 0.1014 and give XL = 31.84 for 31.85.
    TPosition fiveDecimals = posVS;
};
void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }

const SolvedCase Cases[] = {
    {"series_case1", ctSeries, 1, {.VS = 100, .R = 100, .L = 0.5, .C = 10}, true},
    {"series_case2", ctSeries, 2, {.VS = 50, .R = 20, .L = 0.2, .fr = 120}},
    {"series_case3", ctSeries, 3, {.VS = 220, .R = 10, .C = 100, .fr = 50}, true, posXL},
    {"parallel_case1", ctParallel, 1, {.VS = 100, .R = 1000, .L = 0.5, .C = 10}, true},
    {"parallel_case2", ctParallel, 2, {.VS = 120, .R = 500, .L = 0.3, .fr = 200}, true},
    {"parallel_case3", ctParallel, 3, {.VS = 90, .R = 300, .C = 47, .fr = 75}},
};

TAnswers Computed(const SolvedCase& c)
{
    TValues v = c.in;
    Calculate(c.type, c.givenCase, v);
    return AnswersFromValues(v);
}

std::vector<double> OperandValues(const TSolutionStep& step)
{
    std::vector<double> values;
    for (const TOperand& o : step.Operands)
        values.push_back(o.Value);
    return values;
}

// The quantities each step computes with, per circuit type; the unknown's step by case.
const std::map<TPosition, std::vector<TPosition>> SharedOperands = {
    {posI, {posVS, posR}},  {posXL, {posFr, posL}},  {posXC, {posFr, posC}},  {posZ, {posVS, posI}},
    {posBW, {posFr, posQ}}, {posFL, {posFr, posBW}}, {posFH, {posBW, posFr}},
};
const std::map<TPosition, std::vector<TPosition>> SeriesOperands = {
    {posVIL, {posI, posXL}}, {posVIC, {posI, posXC}}, {posQ, {posXL, posR}}};
const std::map<TPosition, std::vector<TPosition>> ParallelOperands = {
    {posVIL, {posVS, posXL}}, {posVIC, {posVS, posXC}}, {posQ, {posR, posXL}}};
const TOneBased<std::pair<TPosition, std::vector<TPosition>>, 3> UnknownOperands{
    {{{posFr, {posL, posC}}, {posC, {posFr, posL}}, {posL, {posFr, posC}}}}};

class Solutions : public testing::TestWithParam<SolvedCase> {};

TEST_P(Solutions, EveryStepGivesTheAnswerItWasJudgedWithInBothFormats)
{
    const SolvedCase& c = GetParam();
    const TAnswers answers = Computed(c);
    const TSolution s = SolveExercise(c.type, c.givenCase, answers);
    const TPosition unknown = UnknownOperands[c.givenCase].first;
    const std::vector<TPosition> order = {unknown, posI, posXL, posXC, posZ, posVIL, posVIC, posQ, posBW, posFL, posFH};
    ASSERT_EQ(s.Steps.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const TSolutionStep& step = s.Steps[i];
        EXPECT_EQ(step.Position, order[i]);
        // Bit for bit: the formula is the computation, operation by operation.
        EXPECT_EQ(Evaluate(step, OperandValues(step)), answers[step.Position]) << FormulaText(step, c.type);
        for (const TNumberFormat& fmt : {Point, Comma})
            EXPECT_EQ(FormatValue(step.Result, 2, fmt), FormatValue(answers[step.Position], 2, fmt));
    }
    std::vector<TPosition> given = {posVS, posR, posL, posC, posFr};
    std::erase(given, unknown);
    EXPECT_EQ(s.Given, given);
}

TEST_P(Solutions, EachStepComputesWithTheValuesThatStepUses)
{
    const SolvedCase& c = GetParam();
    const TAnswers answers = Computed(c);
    const TSolution s = SolveExercise(c.type, c.givenCase, answers);
    // Farads as the computation holds them: in case 2 the computed ones, else converted.
    const double farads = c.givenCase == 2 ? 1 / ((((answers[posFr] * answers[posFr]) * 4) * 9.8596) * answers[posL])
                                           : answers[posC] * 1e-6;
    for (const TSolutionStep& step : s.Steps) {
        std::vector<TPosition> want;
        if (step.Position == UnknownOperands[c.givenCase].first)
            want = UnknownOperands[c.givenCase].second;
        else if (SharedOperands.contains(step.Position))
            want = SharedOperands.at(step.Position);
        else
            want = (c.type == ctSeries ? SeriesOperands : ParallelOperands).at(step.Position);
        std::vector<TPosition> got;
        for (const TOperand& o : step.Operands) {
            got.push_back(o.Position);
            EXPECT_EQ(o.InFarads, o.Position == posC) << QuantitySymbol(step.Position, c.type);
            EXPECT_EQ(o.Shown, answers[o.Position]);
            EXPECT_EQ(o.Value, o.InFarads ? farads : answers[o.Position]);
        }
        EXPECT_EQ(got, want) << QuantitySymbol(step.Position, c.type);
    }
}

// A student recomputes every line from the operands as shown and must land on the result
// as shown; four decimals are enough on nearly every line.
TEST_P(Solutions, EveryLineRecomputesFromItsShownOperands)
{
    const SolvedCase& c = GetParam();
    const TSolution s = SolveExercise(c.type, c.givenCase, Computed(c));
    for (const TSolutionStep& step : s.Steps) {
        EXPECT_EQ(FormatValue(Evaluate(step, ShownOperands(step)), 2), FormatValue(step.Result, 2))
            << FormulaText(step, c.type);
        if (c.worked) {
            EXPECT_EQ(step.Decimals, step.Position == c.fiveDecimals ? 5 : 4) << FormulaText(step, c.type);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Solutions, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolutionFormulas, ReadAsTheComputationWritesThem)
{
    auto texts = [](TCircuitType type, TGivenCase gc) {
        std::vector<std::string> out;
        TValues v{.VS = 100, .R = 100, .L = 0.5, .C = 10, .fr = 70};
        Calculate(type, gc, v);
        for (const TSolutionStep& step : SolveExercise(type, gc, AnswersFromValues(v)).Steps)
            out.push_back(FormulaText(step, type));
        return out;
    };
    const std::vector<std::string> series = texts(ctSeries, 1);
    EXPECT_EQ(series,
              (std::vector<std::string>{"fr = 1 / (√(L × (C × 10⁻⁶)) × 6.28)", "I = VS / R", "XL = 6.28 × fr × L",
                                        "XC = 1 / (6.28 × fr × (C × 10⁻⁶))", "Z = VS / I", "VL = I × XL", "VC = I × XC",
                                        "Q = XL / R", "BW = fr / Q", "fL = fr − BW × 0.5", "fH = BW × 0.5 + fr"}));
    const std::vector<std::string> parallel = texts(ctParallel, 1);
    EXPECT_EQ(std::vector(parallel.begin() + 5, parallel.begin() + 8),
              (std::vector<std::string>{"IL = VS / XL", "IC = VS / XC", "Q = R / XL"}));
    // The unknown's own rearranged formula, C coming out in microfarads.
    EXPECT_EQ(texts(ctSeries, 2).front(), "C = 1 / (fr² × 4 × 9.8596 × L) × 10⁶");
    EXPECT_EQ(texts(ctParallel, 3).front(), "L = 1 / (fr² × 4 × 9.8596 × (C × 10⁻⁶))");
}

TEST(SolutionFormulas, NumbersInTheUsersFormat)
{
    TValues v{.VS = 100, .R = 100, .L = 0.5, .C = 10};
    Calculate(ctSeries, 1, v);
    const TSolution s = SolveExercise(ctSeries, 1, AnswersFromValues(v));
    auto numbers = [](const TNumberFormat& fmt) {
        return [fmt](const TOperand& o) { return FormatValue(o.Shown, 4, fmt) + (o.InFarads ? " × 10⁻⁶" : ""); };
    };
    EXPECT_EQ(RenderFormula(s.Steps[0], numbers(Comma), Comma), "1 / (√(0,5 × (10 × 10⁻⁶)) × 6,28)");
    EXPECT_EQ(RenderFormula(s.Steps[2], numbers(Point), Point), "6.28 × 71.2124 × 0.5");
    EXPECT_EQ(RenderFormula(s.Steps[9], numbers(Comma), Comma), "71,2124 − 31,8471 × 0,5");
}

// Over many drawn exercises of every type and case, each formula gives back its answer bit
// for bit (no drawn value can make a shown result disagree with a red correction), and
// every line recomputes from its operands as shown.
TEST(SolutionFormulas, ReproduceEveryDrawnExercise)
{
    TStdRandomSource rnd(20240422);
    std::set<std::pair<int, int>> seen;
    std::map<int, int> decimals;
    for (int n = 0; n < 3000; ++n) {
        TValues values;
        TAnswers answers;
        const TExercise ex = GenerateExercise(TCircuitEnabled{{true, true}}, rnd, values, answers);
        seen.insert({ex.CircuitType, ex.GivenCase});
        for (const TSolutionStep& step : SolveExercise(ex.CircuitType, ex.GivenCase, answers).Steps) {
            ASSERT_EQ(Evaluate(step, OperandValues(step)), answers[step.Position])
                << ex.Title << " case " << ex.GivenCase << ": " << FormulaText(step, ex.CircuitType);
            // Rounded by hand: an exact half may go either way.
            ASSERT_NEAR(Evaluate(step, ShownOperands(step)) * 100, std::nearbyint(step.Result * 100), 0.5 + 1e-9)
                << ex.Title << " case " << ex.GivenCase << ": " << FormulaText(step, ex.CircuitType);
            ++decimals[step.Decimals];
        }
    }
    EXPECT_EQ(seen.size(), 6u);
    for (auto [d, lines] : decimals)
        RecordProperty("lines with " + std::to_string(d) + " decimals", lines);
}

} // namespace
} // namespace rlc
