/*
 * Runs the resonance formulas for either circuit on a TValues and lays the result out by position.
 * Calculate picks a wrapper, the wrapper instantiates the shared template for its circuit, and
 * AnswersFromValues copies the fields into the table that judging and the record index.
 */
#include "quantities.h"

#include "resonance.h"

namespace rlc {

std::string_view QuantitySymbol(int position, TCircuitType type)
{
    static constexpr TByPosition<std::string_view> symbols{
        {"VS", "R", "L", "C", "XL", "XC", "Z", "fr", "I", "Q", "BW", "fL", "fH", "VL", "VC"}};
    // The table holds the series names; only the last two rows differ in a parallel circuit.
    if (type == ctParallel && position == posVIL)
        return "IL";
    if (type == ctParallel && position == posVIC)
        return "IC";
    return symbols[position];
}

TCircuitType CalcSeriesRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL,
                           double& XC, double& Z, double& I, double& VL, double& VC, double& Q, double& BW, double& fL,
                           double& fH)
{
    resonance::Compute<ctSeries>(GivenCase, VS, R, L, C, fr, XL, XC, Z, I, VL, VC, Q, BW, fL, fH);
    return ctSeries;
}

TCircuitType CalcParallelRLC(TGivenCase GivenCase, double VS, double R, double& L, double& C, double& fr, double& XL,
                             double& XC, double& Z, double& I, double& IL, double& IC, double& Q, double& BW,
                             double& fL, double& fH)
{
    resonance::Compute<ctParallel>(GivenCase, VS, R, L, C, fr, XL, XC, Z, I, IL, IC, Q, BW, fL, fH);
    return ctParallel;
}

TCircuitType Calculate(TCircuitType type, TGivenCase GivenCase, TValues& v)
{
    // One call serves both circuits because the signatures match: VIL and VIC land in the VL/VC or
    // IL/IC slots. Arguments go by parameter order, with VIL and VIC before Q, unlike TPosition.
    auto calc = type == ctSeries ? CalcSeriesRLC : CalcParallelRLC;
    return calc(GivenCase, v.VS, v.R, v.L, v.C, v.fr, v.XL, v.XC, v.Z, v.I, v.VIL, v.VIC, v.Q, v.BW, v.fL, v.fH);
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
