#include "generation.h"

#include "resonance.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace rlc {

void TStdRandomSource::SeedFromClock()
{
    using namespace std::chrono;
    Seed(static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

int TStdRandomSource::Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

namespace {

inline bool WithinBounds(double fr, double L, double C, double fL, double BW)
{
    return 25 <= fr && fr <= 500 && 0.1 <= L && L <= 1 && 1 <= C && C <= 470 && fL >= 0 && BW >= 1;
}

// The attempts of one exercise with its type and case fixed, so that the formulas fold to
// the one case. An attempt computes, in registers, only what the bounds test; the
// accepted one then computes the rest from those same values.
template <TCircuitType Type, TGivenCase Case>
int DrawUntilAccepted(TRandomSource& rnd, TValues& out)
{
    constexpr TPosition ToFind = GivenCaseRule(Case).ToFind;
    // The third of L, C and fr keeps what it held until computed.
    double VS, R, L = out.L, C = out.C, fr = out.fr, Cf, XL, Q, BW, fL;
    int attempts = 0;
    do {
        ++attempts;
        VS = RandomVS(rnd);
        R = RandomR(rnd);
        // The draws come in this order for each case, whatever the table's order.
        if constexpr (ToFind == posFr) {
            L = RandomL(rnd);
            C = RandomC(rnd);
        } else if constexpr (ToFind == posC) {
            fr = RandomF(rnd);
            L = RandomL(rnd);
        } else {
            fr = RandomF(rnd);
            C = RandomC(rnd);
        }
        Cf = resonance::ComputeBounded<Type>(Case, R, L, C, fr, XL, Q, BW, fL);
    } while (!WithinBounds(fr, L, C, fL, BW));
    out.VS = VS;
    out.R = R;
    out.L = L;
    out.C = C;
    out.fr = fr;
    out.XL = XL;
    out.Q = Q;
    out.BW = BW;
    out.fL = fL;
    resonance::ComputeRest<Type>(VS, R, fr, Cf, XL, BW, out.XC, out.Z, out.I, out.VIL, out.VIC, out.fH);
    return attempts;
}

template <TCircuitType Type>
int DrawUntilAccepted(TGivenCase GivenCase, TRandomSource& rnd, TValues& out)
{
    switch (GivenCase) {
    case 1: return DrawUntilAccepted<Type, 1>(rnd, out);
    case 2: return DrawUntilAccepted<Type, 2>(rnd, out);
    case 3: return DrawUntilAccepted<Type, 3>(rnd, out);
    default: throw std::invalid_argument("GivenCase must be 1, 2 or 3");
    }
}

// "Resonance " + CircuitNames[type] + " circuit.", joined once at compile time.
template <TCircuitType Type>
constexpr auto TitleOf()
{
    constexpr std::string_view Head = "Resonance ", Tail = " circuit.";
    constexpr std::string_view Name = CircuitNames[Type];
    std::array<char, Head.size() + Name.size() + Tail.size()> text{};
    auto out = std::copy(Head.begin(), Head.end(), text.begin());
    out = std::copy(Name.begin(), Name.end(), out);
    std::copy(Tail.begin(), Tail.end(), out);
    return text;
}
constexpr auto SeriesTitle = TitleOf<ctSeries>();
constexpr auto ParallelTitle = TitleOf<ctParallel>();
constexpr TByCircuit<std::string_view> Titles{{std::string_view(SeriesTitle.data(), SeriesTitle.size()),
                                               std::string_view(ParallelTitle.data(), ParallelTitle.size())}};

} // namespace

bool IsAcceptable(const TValues& v) { return WithinBounds(v.fr, v.L, v.C, v.fL, v.BW); }

TExercise GenerateExercise(const TCircuitEnabled& CircuitEnabled, TRandomSource& rnd, TValues& Values,
                           TAnswers& Answers)
{
    if (!CircuitEnabled[ctSeries] && !CircuitEnabled[ctParallel])
        throw std::invalid_argument("no circuit type enabled");

    TExercise ex;
    do
        ex.CircuitType = static_cast<TCircuitType>(rnd.Draw(2) + 1);
    while (!CircuitEnabled[ex.CircuitType]);
    ex.GivenCase = rnd.Draw(3) + 1;
    ex.Title = Titles[ex.CircuitType];

    ex.Attempts = ex.CircuitType == ctSeries ? DrawUntilAccepted<ctSeries>(ex.GivenCase, rnd, Values)
                                             : DrawUntilAccepted<ctParallel>(ex.GivenCase, rnd, Values);

    Answers = AnswersFromValues(Values);
    return ex;
}

} // namespace rlc
