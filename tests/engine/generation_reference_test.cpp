// The generator's attempt loop computes in locals and tests the bounds on a part of the
// quantities. This keeps the plain form it replaced, formulas included, and demands bit
// for bit the same exercises from the same draws.
#include "generation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rlc {
namespace {

namespace plain {

// Reads two of L, C and fr as GivenCase says and overwrites the third. C is in microfarads and Cf
// is the same in farads. With L = 0.1 and C = 10, case 1 has Cf = 1e-5, the root is 0.001 and fr
// comes to about 159.2.
void ResonanceAndCurrent(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL,
                         double& XC, double& Z, double& I, double& Cf)
{
    // Case 2 enters with whatever C was left behind, but replaces Cf before anything reads it.
    Cf = C * 1e-6;
    switch (GivenCase) {
    case 1: fr = 1 / (std::sqrt(L * Cf) * 6.28); break;
    case 2:
        // 9.8596 is 3.14 squared, in step with the 6.28 elsewhere. The brackets fix the order of
        // rounding, so regrouping the factors could change the last bit.
        Cf = 1 / ((((fr * fr) * 4) * 9.8596) * L);
        C = Cf * 1000000;
        break;
    default: L = 1 / ((((fr * fr) * 4) * 9.8596) * Cf); break;
    }
    I = VS / R;
    XL = (6.28 * fr) * L;
    XC = 1 / ((6.28 * fr) * Cf);
    // Equals R but for rounding, so putting R here could change bits.
    Z = VS / I;
}

// In series VIL and VIC are voltages from the common current. In parallel they are branch currents
// from the common voltage, and Q is turned upside down.
void Calculate(TCircuitType type, TGivenCase GivenCase, TValues& v)
{
    double Cf;
    ResonanceAndCurrent(GivenCase, v.VS, v.R, v.L, v.C, v.fr, v.XL, v.XC, v.Z, v.I, Cf);
    if (type == ctSeries) {
        v.VIL = v.I * v.XL;
        v.VIC = v.I * v.XC;
        v.Q = v.XL / v.R;
    } else {
        v.VIL = v.VS / v.XL;
        v.VIC = v.VS / v.XC;
        v.Q = v.R / v.XL;
    }
    // With fr = 100 and Q = 4, BW is 25 and the limits are 87.5 and 112.5.
    v.BW = v.fr / v.Q;
    v.fL = v.fr - (v.BW * 0.5);
    v.fH = (v.BW * 0.5) + v.fr;
}

// All bounds are inclusive. fL >= 0 asks in effect for Q of at least 0.5, and a NaN in a tested
// field fails its comparison.
bool IsAcceptable(const TValues& v)
{
    return 25 <= v.fr && v.fr <= 500 && 0.1 <= v.L && v.L <= 1 && 1 <= v.C && v.C <= 470 && v.fL >= 0 && v.BW >= 1;
}

// The title joined the plain way, held for the program's life as the generator's are.
std::string_view Title(TCircuitType type)
{
    static const TByCircuit<std::string> titles{{"Resonance " + std::string(CircuitNames[ctSeries]) + " circuit.",
                                                 "Resonance " + std::string(CircuitNames[ctParallel]) + " circuit."}};
    return titles[type];
}

TExercise GenerateExercise(const TCircuitEnabled& CircuitEnabled, TRandomSource& rnd, TValues& v, TAnswers& Answers)
{
    TExercise ex;
    // At least one circuit must be enabled, or this loop never ends.
    do
        ex.CircuitType = static_cast<TCircuitType>(rnd.Draw(2) + 1);
    while (!CircuitEnabled[ex.CircuitType]);
    // Drawn once, outside the attempt loop: a rejected attempt draws new values for the same
    // circuit and case.
    ex.GivenCase = rnd.Draw(3) + 1;
    ex.Title = Title(ex.CircuitType);
    do {
        ++ex.Attempts;
        v.VS = (rnd.Draw(22) + 1) * 10;
        v.R = (rnd.Draw(100) + 1) * 10;
        switch (ex.GivenCase) {
        case 1:
            // Dividing whole numbers gives the double nearest to each tenth: 3 / 10.0 is 0.3,
            // while 3 * 0.1 lands one bit higher.
            v.L = (rnd.Draw(10) + 1) / 10.0;
            v.C = (rnd.Draw(47) + 1) * 10;
            break;
        case 2:
            v.fr = rnd.Draw(476) + 25;
            v.L = (rnd.Draw(10) + 1) / 10.0;
            break;
        default:
            v.fr = rnd.Draw(476) + 25;
            v.C = (rnd.Draw(47) + 1) * 10;
            break;
        }
        // Qualified so that argument-dependent lookup on TValues cannot bring in a function of the
        // same name.
        plain::Calculate(ex.CircuitType, ex.GivenCase, v);
    } while (!plain::IsAcceptable(v));
    Answers = AnswersFromValues(v);
    return ex;
}

} // namespace plain

// Splitmix64, portable and independent of the program's own source; keeps a fingerprint
// of every range asked for and every result given, so that the two runs must ask alike.
class FingerprintSource : public TRandomSource {
public:
    explicit FingerprintSource(std::uint64_t seed) : state_(seed) {}
    // n must be positive. The result runs from 0 to n - 1.
    int Draw(int n) override
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const int result = static_cast<int>(z % static_cast<std::uint64_t>(n));
        // The range goes in as well as the result, so a 3 drawn out of 10 and a 3 drawn out of 22
        // leave different marks.
        fingerprint_ = (fingerprint_ ^ static_cast<std::uint64_t>(n)) * 0x100000001B3ull;
        fingerprint_ = (fingerprint_ ^ static_cast<std::uint64_t>(result)) * 0x100000001B3ull;
        ++draws_;
        return result;
    }
    std::uint64_t Fingerprint() const { return fingerprint_; }
    long long Draws() const { return draws_; }

private:
    std::uint64_t state_;
    std::uint64_t fingerprint_ = 0xCBF29CE484222325ull;
    long long draws_ = 0;
};

// Patterns are compared because == takes 0.0 and -0.0 as equal and a NaN as unequal to itself. A
// field missing from this list is not compared.
std::vector<std::uint64_t> Bits(const TValues& v)
{
    std::vector<std::uint64_t> bits;
    for (double x : {v.VS, v.R, v.L, v.C, v.XL, v.XC, v.Z, v.fr, v.I, v.VIL, v.VIC, v.Q, v.BW, v.fL, v.fH})
        bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

std::vector<std::uint64_t> Bits(const TAnswers& a)
{
    std::vector<std::uint64_t> bits;
    for (double x : a.items)
        bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

struct Enabled {
    const char* name;
    TCircuitEnabled enabled;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in its messages.
void PrintTo(const Enabled& e, std::ostream* os) { *os << e.name; }

class SameAsThePlainLoop : public testing::TestWithParam<Enabled> {};

TEST_P(SameAsThePlainLoop, ForTheSameDrawsBitForBit)
{
    const TCircuitEnabled enabled = GetParam().enabled;
    // Neither source is reset between exercises, so one draw too many would shift everything after
    // it. The assertions therefore stop at the first difference.
    FingerprintSource fast(20261222), reference(20261222);
    // Leftovers of the previous exercise stand in the fields, as in the window.
    TValues vFast{.L = 0.7, .C = 123, .fr = 77}, vReference = vFast;
    TAnswers aFast, aReference;
    TByCircuit<TOneBased<int, 3>> seen{};
    constexpr int Exercises = 40000;
    for (int i = 0; i < Exercises; ++i) {
        const TExercise got = GenerateExercise(enabled, fast, vFast, aFast);
        const TExercise want = plain::GenerateExercise(enabled, reference, vReference, aReference);
        ASSERT_EQ(got.CircuitType, want.CircuitType) << "exercise " << i;
        ASSERT_EQ(got.GivenCase, want.GivenCase) << "exercise " << i;
        ASSERT_EQ(got.Title, want.Title) << "exercise " << i;
        ASSERT_EQ(got.Attempts, want.Attempts) << "exercise " << i;
        ASSERT_EQ(fast.Draws(), reference.Draws()) << "exercise " << i;
        ASSERT_EQ(fast.Fingerprint(), reference.Fingerprint()) << "exercise " << i;
        ASSERT_EQ(Bits(vFast), Bits(vReference)) << "exercise " << i;
        ASSERT_EQ(Bits(aFast), Bits(aReference)) << "exercise " << i;
        ++seen[got.CircuitType][got.GivenCase];
    }
    for (int type = ctSeries; type <= ctParallel; ++type)
        for (int gc = 1; gc <= 3; ++gc)
            EXPECT_EQ(seen[type][gc] > 0, enabled[type]) << type << " " << gc;
}

INSTANTIATE_TEST_SUITE_P(, SameAsThePlainLoop,
                         testing::Values(Enabled{"both", {{true, true}}}, Enabled{"series_only", {{true, false}}},
                                         Enabled{"parallel_only", {{false, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rlc
