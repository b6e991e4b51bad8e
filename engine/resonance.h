// The resonance formulas of both circuits, inline and in pieces, so that the generator can
// test an attempt's bounds from the few quantities they need, in registers;
// CalcSeriesRLC and CalcParallelRLC run them all.
#pragma once

#include "quantities.h"

#include <cmath>
#include <stdexcept>

namespace rlc::resonance {

inline constexpr double TwoPi = 6.28;
inline constexpr double PiSquared = 9.8596;

// Of L, C and fr, computes the one the case leaves open; returns the capacitance in farads
// that the reactance is computed with.
inline double OpenValue(TGivenCase GivenCase, double& L, double& C, double& fr)
{
    double Cf = C * 1e-6;
    switch (GivenCaseRule(GivenCase).ToFind) {
    case posFr: fr = 1 / (std::sqrt(L * Cf) * TwoPi); break;
    case posC:
        Cf = 1 / ((((fr * fr) * 4) * PiSquared) * L);
        C = Cf * 1000000;
        break;
    default: L = 1 / ((((fr * fr) * 4) * PiSquared) * Cf); break;
    }
    return Cf;
}

inline double InductiveReactance(double fr, double L) { return (TwoPi * fr) * L; }

template <TCircuitType Type>
inline double QualityFactor(double R, double XL)
{
    if constexpr (Type == ctSeries)
        return XL / R;
    else
        return R / XL;
}

inline double Bandwidth(double fr, double Q) { return fr / Q; }
inline double LowerCutOff(double fr, double BW) { return fr - (BW * 0.5); }

// The quantities the bounds are tested on: the open one of L, C and fr, XL, Q, BW and
// fL. Returns the capacitance in farads.
template <TCircuitType Type>
inline double ComputeBounded(TGivenCase GivenCase, double R, double& L, double& C, double& fr, double& XL, double& Q,
                             double& BW, double& fL)
{
    const double Cf = OpenValue(GivenCase, L, C, fr);
    XL = InductiveReactance(fr, L);
    Q = QualityFactor<Type>(R, XL);
    BW = Bandwidth(fr, Q);
    fL = LowerCutOff(fr, BW);
    return Cf;
}

// The other quantities, from the given ones and those above.
template <TCircuitType Type>
inline void ComputeRest(double VS, double R, double fr, double Cf, double XL, double BW, double& XC, double& Z,
                        double& I, double& VIL, double& VIC, double& fH)
{
    I = VS / R;
    XC = 1 / ((TwoPi * fr) * Cf);
    Z = VS / I;
    if constexpr (Type == ctSeries) {
        VIL = I * XL;
        VIC = I * XC;
    } else {
        VIL = VS / XL;
        VIC = VS / XC;
    }
    fH = (BW * 0.5) + fr;
}

// Every step with the operands the formulas give, each operation rounded on its own;
// a step depends on nothing but its operands, so the two halves may come in either order.
template <TCircuitType Type>
inline void Compute(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL, double& XC,
                    double& Z, double& I, double& VIL, double& VIC, double& Q, double& BW, double& fL, double& fH)
{
    const double Cf = ComputeBounded<Type>(GivenCase, R, L, C, fr, XL, Q, BW, fL);
    ComputeRest<Type>(VS, R, fr, Cf, XL, BW, XC, Z, I, VIL, VIC, fH);
}

} // namespace rlc::resonance
