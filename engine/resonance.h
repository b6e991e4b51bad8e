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

// Every step in the written order, each operation rounded on its own.
template <TCircuitType Type>
inline void Compute(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL, double& XC,
                    double& Z, double& I, double& VIL, double& VIC, double& Q, double& BW, double& fL, double& fH)
{
    const double Cf = OpenValue(GivenCase, L, C, fr);
    I = VS / R;
    XL = InductiveReactance(fr, L);
    XC = 1 / ((TwoPi * fr) * Cf);
    Z = VS / I;
    if constexpr (Type == ctSeries) {
        VIL = I * XL;
        VIC = I * XC;
    } else {
        VIL = VS / XL;
        VIC = VS / XC;
    }
    Q = QualityFactor<Type>(R, XL);
    BW = Bandwidth(fr, Q);
    fL = LowerCutOff(fr, BW);
    fH = (BW * 0.5) + fr;
}

} // namespace rlc::resonance
