#include "quantities.h"

#include <cmath>

namespace rlc {

namespace {

constexpr double TwoPi = 6.28;
constexpr double PiSquared = 9.8596;

// Steps shared by both circuits; only the inductor and capacitor rows and Q differ.
// Returns the capacitance in farads that the reactance is computed with.
double ResonanceAndCurrent(TGivenCase GivenCase, double VS, double R, double& L, double& C,
                           double& fr, double& XL, double& XC, double& Z, double& I)
{
    double Cf = C * 1e-6;
    switch (GivenCase) {
    case 1:
        fr = 1 / (std::sqrt(L * Cf) * TwoPi);
        break;
    case 2:
        Cf = 1 / ((((fr * fr) * 4) * PiSquared) * L);
        C = Cf * 1000000;
        break;
    case 3:
        L = 1 / ((((fr * fr) * 4) * PiSquared) * Cf);
        break;
    default:
        throw std::invalid_argument("GivenCase must be 1, 2 or 3");
    }
    I = VS / R;
    XL = (TwoPi * fr) * L;
    XC = 1 / ((TwoPi * fr) * Cf);
    Z = VS / I;
    return Cf;
}

void Bandwidth(double fr, double Q, double& BW, double& fL, double& fH)
{
    BW = fr / Q;
    fL = fr - (BW * 0.5);
    fH = (BW * 0.5) + fr;
}

} // namespace

TCircuitType CalcSeriesRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C,
                           double& fr, double& XL, double& XC, double& Z, double& I,
                           double& VL, double& VC, double& Q, double& BW, double& fL,
                           double& fH)
{
    ResonanceAndCurrent(GivenCase, VS, R, L, C, fr, XL, XC, Z, I);
    VL = I * XL;
    VC = I * XC;
    Q = XL / R;
    Bandwidth(fr, Q, BW, fL, fH);
    return ctSeries;
}

TCircuitType CalcParallelRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C,
                             double& fr, double& XL, double& XC, double& Z, double& I,
                             double& IL, double& IC, double& Q, double& BW, double& fL,
                             double& fH)
{
    ResonanceAndCurrent(GivenCase, VS, R, L, C, fr, XL, XC, Z, I);
    IL = VS / XL;
    IC = VS / XC;
    Q = R / XL;
    Bandwidth(fr, Q, BW, fL, fH);
    return ctParallel;
}

TCircuitType Calculate(TCircuitType type, TGivenCase GivenCase, TValues& v)
{
    auto calc = type == ctSeries ? CalcSeriesRLC : CalcParallelRLC;
    return calc(GivenCase, v.VS, v.R, v.L, v.C, v.fr, v.XL, v.XC, v.Z, v.I, v.VIL, v.VIC, v.Q,
                v.BW, v.fL, v.fH);
}

TAnswers AnswersFromValues(const TValues& v)
{
    TAnswers a;
    a[posVS] = v.VS;
    a[posR] = v.R;
    a[posL] = v.L;
    a[posC] = v.C;
    a[posXL] = v.XL;
    a[posXC] = v.XC;
    a[posZ] = v.Z;
    a[posFr] = v.fr;
    a[posI] = v.I;
    a[posQ] = v.Q;
    a[posBW] = v.BW;
    a[posFL] = v.fL;
    a[posFH] = v.fH;
    a[posVIL] = v.VIL;
    a[posVIC] = v.VIC;
    return a;
}

} // namespace rlc
