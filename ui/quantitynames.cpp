#include "quantitynames.h"

TQuantityName QuantityName(int position, rlc::TCircuitType CircuitType)
{
    const bool series = CircuitType == rlc::ctSeries;
    switch (position) {
    case rlc::posVS: return {QStringLiteral("VS"), QStringLiteral("supply voltage"), QStringLiteral("V")};
    case rlc::posR: return {QStringLiteral("R"), QStringLiteral("resistance"), QStringLiteral("Ω")};
    case rlc::posL: return {QStringLiteral("L"), QStringLiteral("inductance"), QStringLiteral("H")};
    case rlc::posC: return {QStringLiteral("C"), QStringLiteral("capacitance"), QStringLiteral("µF")};
    case rlc::posXL: return {QStringLiteral("XL"), QStringLiteral("inductive reactance"), QStringLiteral("Ω")};
    case rlc::posXC: return {QStringLiteral("XC"), QStringLiteral("capacitive reactance"), QStringLiteral("Ω")};
    case rlc::posZ: return {QStringLiteral("Z"), QStringLiteral("impedance"), QStringLiteral("Ω")};
    case rlc::posFr: return {QStringLiteral("fr"), QStringLiteral("resonance frequency"), QStringLiteral("Hz")};
    case rlc::posI: return {QStringLiteral("I"), QStringLiteral("total current"), QStringLiteral("A")};
    case rlc::posQ: return {QStringLiteral("Q"), QStringLiteral("quality factor"), QString()};
    case rlc::posBW: return {QStringLiteral("BW"), QStringLiteral("bandwidth"), QStringLiteral("Hz")};
    case rlc::posFL: return {QStringLiteral("fL"), QStringLiteral("lower cut-off frequency"), QStringLiteral("Hz")};
    case rlc::posFH: return {QStringLiteral("fH"), QStringLiteral("upper cut-off frequency"), QStringLiteral("Hz")};
    case rlc::posVIL:
        return series ? TQuantityName{QStringLiteral("VL"), QStringLiteral("inductor voltage"), QStringLiteral("V")}
                      : TQuantityName{QStringLiteral("IL"), QStringLiteral("inductor current"), QStringLiteral("A")};
    case rlc::posVIC:
        return series ? TQuantityName{QStringLiteral("VC"), QStringLiteral("capacitor voltage"), QStringLiteral("V")}
                      : TQuantityName{QStringLiteral("IC"), QStringLiteral("capacitor current"), QStringLiteral("A")};
    }
    return {};
}
