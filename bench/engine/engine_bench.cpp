// Speed of drawing, rendering and reading, the work done at every press of the button.
// Each measured function runs beside its anchor, the two interleaved over many rounds; the
// summary at the end gives the median ratios.
#include "generation.h"
#include "judging.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// A random source that always gives the same circuit type and case, then uniform values.
class FixedKindSource : public rlc::TRandomSource {
public:
    FixedKindSource(rlc::TCircuitType type, rlc::TGivenCase gc) : type_(type), case_(gc) {}
    // The first two draws after NextExercise() ignore n and hand back the type, then the case.
    // Draws count from 0 and the kinds from 1, so type 2 comes out as 1. Later draws go on to
    // inner_.
    int Draw(int n) override
    {
        if (pending_ == 2) {
            --pending_;
            return type_ - 1;
        }
        if (pending_ == 1) {
            --pending_;
            return case_ - 1;
        }
        return inner_.Draw(n);
    }
    // Call before generating an exercise; otherwise its type and case would come from inner_. The
    // engine is not reseeded, so successive exercises get different values.
    void NextExercise() { pending_ = 2; }

private:
    rlc::TCircuitType type_;
    rlc::TGivenCase case_;
    // A fresh source already holds the two fixed draws; BM_AttemptFloor relies on this and never
    // calls NextExercise().
    int pending_ = 2;
    // The constant seed gives every new source the same sequence, so repetitions and runs draw
    // alike.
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
    // kAvgIterations divides the sum by the iterations: 300 attempts over 100 exercises are
    // reported as 3. RatioReporter looks the counter up by this name.
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
// The argument names become part of the run name, as in "/type:1/case:3", which Summary()
// rebuilds; change them together.
BENCHMARK(BM_GenerateExercise)->ArgNames({"type", "case"})->ArgsProduct({{1, 2}, {1, 2, 3}});

// The floor of one attempt: the same four draws through the same source, the formulas
// and the bounds written out plainly in locals. Time per attempt.
void BM_AttemptFloor(benchmark::State& state)
{
    const auto type = static_cast<rlc::TCircuitType>(state.range(0));
    const auto gc = static_cast<int>(state.range(1));
    FixedKindSource source(type, gc);
    // These two draws use up the fixed type and case outside the timed loop, so that the draws
    // inside it all yield values.
    source.Draw(2);
    source.Draw(3);
    // Drawn through the interface, as the generator draws. Seeing the source's own type
    // here, the compiler would call its Draw directly and inline it, which no draw of the
    // generator can.
    rlc::TRandomSource* opaque = &source;
    benchmark::DoNotOptimize(opaque);
    rlc::TRandomSource& rnd = *opaque;
    const bool series = type == rlc::ctSeries;
    double L = 0, C = 0, fr = 0;
    for (auto _ : state) {
        // 22 outcomes from 0 to 21 give 10 to 220 in steps of 10; R below runs from 10 to 1000 the
        // same way.
        const double VS = (rnd.Draw(22) + 1) * 10;
        const double R = (rnd.Draw(100) + 1) * 10;
        double Cf;
        // Each case draws two of L, C and fr and derives the third from resonance. C is in
        // millionths of the unit of Cf, which the formulas use.
        if (gc == 1) {
            L = (rnd.Draw(10) + 1) / 10.0;
            C = (rnd.Draw(47) + 1) * 10;
            Cf = C * 1e-6;
            // 6.28 stands for 2 pi, and 9.8596 below is 3.14 squared. With L = 1 and C = 10, Cf is
            // 1e-5 and fr about 50.4.
            fr = 1 / (std::sqrt(L * Cf) * 6.28);
        } else if (gc == 2) {
            fr = rnd.Draw(476) + 25;
            L = (rnd.Draw(10) + 1) / 10.0;
            Cf = 1 / ((((fr * fr) * 4) * 9.8596) * L);
            C = Cf * 1000000;
        } else {
            fr = rnd.Draw(476) + 25;
            C = (rnd.Draw(47) + 1) * 10;
            Cf = C * 1e-6;
            L = 1 / ((((fr * fr) * 4) * 9.8596) * Cf);
        }
        const double I = VS / R;
        const double XL = (6.28 * fr) * L;
        const double XC = 1 / ((6.28 * fr) * Cf);
        const double Z = VS / I;
        const double VIL = series ? I * XL : VS / XL;
        const double VIC = series ? I * XC : VS / XC;
        const double Q = series ? XL / R : R / XL;
        const double BW = fr / Q;
        const double fL = fr - (BW * 0.5);
        const double fH = (BW * 0.5) + fr;
        // The result is computed but not acted on: a refused set is not redrawn, so one iteration
        // stays one attempt. fL falls below 0 when Q is under 0.5: in series, fr = 50, L = 1 and R
        // = 1000 give Q = 0.314, BW = 159 and fL about -30.
        bool accepted = 25 <= fr && fr <= 500 && 0.1 <= L && L <= 1 && 1 <= C && C <= 470 && fL >= 0 && BW >= 1;
        benchmark::DoNotOptimize(accepted);
        // Z, VIL, VIC and fH do not enter the test above; without these lines the compiler could
        // drop their computation.
        benchmark::DoNotOptimize(Z);
        benchmark::DoNotOptimize(VIL);
        benchmark::DoNotOptimize(VIC);
        benchmark::DoNotOptimize(fH);
    }
}
BENCHMARK(BM_AttemptFloor)->ArgNames({"type", "case"})->ArgsProduct({{1, 2}, {1, 2, 3}});

// 4096 values of magnitude 10^decade to 10^(decade+1), both signs, spread log-uniformly.
std::vector<double> ValuesOfDecade(int decade)
{
    // Seeded by the decade alone, so BM_FormatValue and BM_ToChars render the same values. The
    // offset keeps the seed positive for decade -2.
    std::mt19937_64 engine(static_cast<std::uint64_t>(decade + 100));
    std::uniform_real_distribution<double> exponent(decade, decade + 1);
    std::vector<double> values(4096);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(engine));
    return values;
}

void BM_FormatValue(benchmark::State& state)
{
    const std::vector<double> values = ValuesOfDecade(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rlc::FormatValue(values[i++ % values.size()], 2));
}
BENCHMARK(BM_FormatValue)->ArgName("decade")->DenseRange(-2, 12);

// The anchor: the standard library's own rendering with two decimals into a string.
void BM_ToChars(benchmark::State& state)
{
    const std::vector<double> values = ValuesOfDecade(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        // Large enough for the top decade: a sign, up to 14 digits, the point and two decimals
        // make 18 characters, so the error code is not looked at.
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, values[i++ % values.size()], std::chars_format::fixed, 2);
        // to_chars writes no terminating zero; the end comes from res.ptr.
        benchmark::DoNotOptimize(std::string(buf, res.ptr));
    }
}
BENCHMARK(BM_ToChars)->ArgName("decade")->DenseRange(-2, 12);

void BM_FormatValueMixed(benchmark::State& state)
{
    // Mixed magnitudes, with 2.345 and 0.005 close to a rounding tie at two decimals. This run has
    // no anchor and so no line in the ratio summary.
    const double values[] = {223.60679774997902, 0.0031847, 1234.5678, 2.345, 0.005};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rlc::FormatValue(values[i++ % 5], 2));
}
BENCHMARK(BM_FormatValueMixed);

void BM_ReadEntry(benchmark::State& state)
{
    // Built before the loop, so that constructing the strings is not timed.
    const std::string texts[] = {"223.61", " 3.2E-3 ", "1234.57", "-0.01", "71.21"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rlc::ReadEntry(texts[i++ % 5]));
}
BENCHMARK(BM_ReadEntry);

// Keeps the medians of the repetitions for the ratio summary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The aggregates of a benchmark share one run name, so a mean or deviation let through
            // would overwrite the median. Plain runs pass, which keeps the summary working with a
            // single repetition.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const auto attempts = run.counters.find("attempts");
            medians_[run.run_name.str()] = {run.GetAdjustedRealTime(),
                                            attempts == run.counters.end() ? 0.0 : double(attempts->second)};
        }
    }

    // Call after the benchmarks have run. A pair with one half absent, as under a filter, is
    // skipped.
    void Summary() const
    {
        std::printf("\nRatios of the medians (goal: generation <= 1.2, rendering <= 1.5)\n");
        for (int type = 1; type <= 2; ++type)
            for (int gc = 1; gc <= 3; ++gc) {
                const std::string args = "/type:" + std::to_string(type) + "/case:" + std::to_string(gc);
                const auto gen = medians_.find("BM_GenerateExercise" + args);
                const auto floor = medians_.find("BM_AttemptFloor" + args);
                if (gen == medians_.end() || floor == medians_.end())
                    continue;
                // The floor is time per attempt, generation time per exercise, hence the product:
                // 300 ns for 3 attempts over an 80 ns floor gives 300 / 240 = 1.25, above the
                // goal.
                std::printf("GenerateExercise%s  %.3f  (%.2f attempts x %.2f ns floor)\n", args.c_str(),
                            gen->second.time / (gen->second.attempts * floor->second.time), gen->second.attempts,
                            floor->second.time);
            }
        for (int decade = -2; decade <= 12; ++decade) {
            const std::string args = "/decade:" + std::to_string(decade);
            const auto format = medians_.find("BM_FormatValue" + args);
            const auto anchor = medians_.find("BM_ToChars" + args);
            if (format == medians_.end() || anchor == medians_.end())
                continue;
            std::printf("FormatValue/to_chars%s  %.3f  (%.1f ns vs %.1f ns)\n", args.c_str(),
                        format->second.time / anchor->second.time, format->second.time, anchor->second.time);
        }
    }

private:
    struct Median {
        double time, attempts;
    };
    std::map<std::string, Median> medians_;
};

} // namespace

// Without flags: 40 interleaved repetitions of each; any flag given overrides these.
int main(int argc, char** argv)
{
    std::vector<char*> args{argv[0]};
    // Writable arrays, because args holds char*; they must outlive the calls that read args.
    char repetitions[] = "--benchmark_repetitions=40";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.02";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions, interleave, minTime, aggregates});
    // The user's flags come after the defaults, since the last value given for a flag wins.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // Initialize has taken out the flags it knows and lowered count; whatever is left beside the
    // program name is an error.
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
