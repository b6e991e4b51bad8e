// Speed of drawing, rendering and reading, the work done at every press of the button.
#include "generation.h"
#include "judging.h"

#include <benchmark/benchmark.h>

namespace {

// A random source that always gives the same circuit type and case, then uniform values.
class FixedKindSource : public rlc::TRandomSource {
public:
    FixedKindSource(rlc::TCircuitType type, rlc::TGivenCase gc) : type_(type), case_(gc) {}
    int Draw(int n) override
    {
        if (pending_ == 2) { --pending_; return type_ - 1; }
        if (pending_ == 1) { --pending_; return case_ - 1; }
        return inner_.Draw(n);
    }
    void NextExercise() { pending_ = 2; }

private:
    rlc::TCircuitType type_;
    rlc::TGivenCase case_;
    int pending_ = 2;
    rlc::TStdRandomSource inner_{12345};
};

void BM_GenerateExercise(benchmark::State& state)
{
    const auto type = static_cast<rlc::TCircuitType>(state.range(0));
    const auto gc = static_cast<rlc::TGivenCase>(state.range(1));
    FixedKindSource rnd(type, gc);
    const rlc::TCircuitEnabled both{{true, true}};
    rlc::TValues v;
    rlc::TAnswers a;
    long long attempts = 0;
    for (auto _ : state) {
        rnd.NextExercise();
        attempts += rlc::GenerateExercise(both, rnd, v, a).Attempts;
        benchmark::DoNotOptimize(a);
    }
    state.counters["attempts"] =
        benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateExercise)
    ->ArgNames({"type", "case"})
    ->ArgsProduct({{1, 2}, {1, 2, 3}});

void BM_FormatValue(benchmark::State& state)
{
    const double values[] = {223.60679774997902, 0.0031847, 1234.5678, 2.345, 0.005};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rlc::FormatValue(values[i++ % 5], 2));
}
BENCHMARK(BM_FormatValue);

void BM_ReadEntry(benchmark::State& state)
{
    const std::string texts[] = {"223.61", " 3.2E-3 ", "1234.57", "-0.01", "71.21"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rlc::ReadEntry(texts[i++ % 5]));
}
BENCHMARK(BM_ReadEntry);

} // namespace

BENCHMARK_MAIN();
