// The fifteen quantities of an exercise and the resonance formulas of both circuits.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace rlc {

enum TCircuitType : int { ctSeries = 1, ctParallel = 2 };

// 1 = L and C given (fr to find), 2 = L and fr given (C), 3 = C and fr given (L).
using TGivenCase = int;

// Field order: the one index shared by the boxes, the answers and every loop over them.
enum TPosition : int {
    posVS = 1,
    posR,
    posL,
    posC,
    posXL,
    posXC,
    posZ,
    posFr,
    posI,
    posQ,
    posBW,
    posFL,
    posFH,
    posVIL,
    posVIC
};
inline constexpr int PositionCount = 15;

// A fixed-size table indexed from 1, as the positions and circuit types are.
template <typename T, std::size_t N>
struct TOneBased {
    std::array<T, N> items{};

    constexpr T& operator[](int index) { return items.at(checked(index)); }
    constexpr const T& operator[](int index) const { return items.at(checked(index)); }
    friend constexpr bool operator==(const TOneBased&, const TOneBased&) = default;

private:
    static constexpr std::size_t checked(int index)
    {
        if (index < 1 || static_cast<std::size_t>(index) > N)
            throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(index - 1);
    }
};

template <typename T>
using TByPosition = TOneBased<T, PositionCount>;
template <typename T>
using TByCircuit = TOneBased<T, 2>;

// What a given-value case leaves to the student: the one table that the generator, the
// worked solution and the window read.
struct TGivenCaseRule {
    TPosition ToFind;               // of L, C and fr, the one to be found
    TPosition FirstToFill;          // the box the student fills first, by tab order
    std::array<TPosition, 2> Given; // the other two, in field order
};

inline constexpr std::array<TGivenCaseRule, 3> GivenCaseRules{{
    {posFr, posXL, {posL, posC}},
    {posC, posC, {posL, posFr}},
    {posL, posL, {posC, posFr}},
}};

constexpr const TGivenCaseRule& GivenCaseRule(TGivenCase GivenCase)
{
    if (GivenCase < 1 || GivenCase > 3)
        throw std::invalid_argument("GivenCase must be 1, 2 or 3");
    return GivenCaseRules[static_cast<std::size_t>(GivenCase - 1)];
}

// Declared in the order of the tab sequence on screen: the inductor and capacitor rows
// stand after I, unlike field order.
struct TValues {
    double VS = 0, R = 0, L = 0, C = 0, XL = 0, XC = 0, Z = 0, fr = 0, I = 0;
    double VIL = 0, VIC = 0;
    double Q = 0, BW = 0, fL = 0, fH = 0;
};

using TAnswers = TByPosition<double>;

// The symbol of a quantity as its row shows it: "VS", "fr", "VL" or "IL" ...
std::string_view QuantitySymbol(int position, TCircuitType type);

TAnswers AnswersFromValues(const TValues& v);

// Capacitance C is in microfarads, L in henries, frequencies in hertz. Of L, C and fr
// the one that GivenCase leaves open is overwritten. Each returns the kind of circuit it
// computed, so that the caller can label the inductor and capacitor rows.
TCircuitType CalcSeriesRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL,
                           double& XC, double& Z, double& I, double& VL, double& VC, double& Q, double& BW, double& fL,
                           double& fH);
TCircuitType CalcParallelRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL,
                             double& XC, double& Z, double& I, double& IL, double& IC, double& Q, double& BW,
                             double& fL, double& fH);

// Runs the computation of the given circuit type on the fields of v.
TCircuitType Calculate(TCircuitType type, TGivenCase GivenCase, TValues& v);

} // namespace rlc
