#include "generation.h"

#include <chrono>

namespace rlc {

void TStdRandomSource::SeedFromClock()
{
    using namespace std::chrono;
    Seed(static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

int TStdRandomSource::Draw(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

double RandomVS(TRandomSource& rnd) { return (rnd.Draw(22) + 1) * 10; }
double RandomR(TRandomSource& rnd) { return (rnd.Draw(100) + 1) * 10; }
double RandomF(TRandomSource& rnd) { return rnd.Draw(476) + 25; }
double RandomL(TRandomSource& rnd) { return (rnd.Draw(10) + 1) / 10.0; }
double RandomC(TRandomSource& rnd) { return (rnd.Draw(47) + 1) * 10; }

bool IsAcceptable(const TValues& v)
{
    return 25 <= v.fr && v.fr <= 500 && 0.1 <= v.L && v.L <= 1 && 1 <= v.C && v.C <= 470 &&
           v.fL >= 0 && v.BW >= 1;
}

TExercise GenerateExercise(const TCircuitEnabled& CircuitEnabled, TRandomSource& rnd,
                           TValues& Values, TAnswers& Answers)
{
    if (!CircuitEnabled[ctSeries] && !CircuitEnabled[ctParallel])
        throw std::invalid_argument("no circuit type enabled");

    TExercise ex;
    do
        ex.CircuitType = static_cast<TCircuitType>(rnd.Draw(2) + 1);
    while (!CircuitEnabled[ex.CircuitType]);
    ex.GivenCase = rnd.Draw(3) + 1;
    ex.Title = "Resonance " + std::string(CircuitNames[ex.CircuitType]) + " circuit.";

    TValues& v = Values;
    do {
        ++ex.Attempts;
        v.VS = RandomVS(rnd);
        v.R = RandomR(rnd);
        switch (ex.GivenCase) {
        case 1:
            v.L = RandomL(rnd);
            v.C = RandomC(rnd);
            break;
        case 2:
            v.fr = RandomF(rnd);
            v.L = RandomL(rnd);
            break;
        default:
            v.fr = RandomF(rnd);
            v.C = RandomC(rnd);
            break;
        }
        Calculate(ex.CircuitType, ex.GivenCase, v);
    } while (!IsAcceptable(v));

    Answers = AnswersFromValues(v);
    return ex;
}

} // namespace rlc
