#include "quantitynames.h"

namespace {

struct TWords {
    const char* Name;
    const char* Unit;
};

TWords WordsOf(int position, bool series)
{
    switch (position) {
    case rlc::posVS: return {"supply voltage", "V"};
    case rlc::posR: return {"resistance", "Ω"};
    case rlc::posL: return {"inductance", "H"};
    case rlc::posC: return {"capacitance", "µF"};
    case rlc::posXL: return {"inductive reactance", "Ω"};
    case rlc::posXC: return {"capacitive reactance", "Ω"};
    case rlc::posZ: return {"impedance", "Ω"};
    case rlc::posFr: return {"resonance frequency", "Hz"};
    case rlc::posI: return {"total current", "A"};
    case rlc::posQ: return {"quality factor", ""};
    case rlc::posBW: return {"bandwidth", "Hz"};
    case rlc::posFL: return {"lower cut-off frequency", "Hz"};
    case rlc::posFH: return {"upper cut-off frequency", "Hz"};
    case rlc::posVIL: return series ? TWords{"inductor voltage", "V"} : TWords{"inductor current", "A"};
    case rlc::posVIC: return series ? TWords{"capacitor voltage", "V"} : TWords{"capacitor current", "A"};
    }
    return {"", ""};
}

} // namespace

TQuantityName QuantityName(int position, rlc::TCircuitType CircuitType)
{
    const std::string_view symbol = rlc::QuantitySymbol(position, CircuitType);
    const TWords words = WordsOf(position, CircuitType == rlc::ctSeries);
    return {QString::fromLatin1(symbol.data(), static_cast<qsizetype>(symbol.size())),
            QString::fromUtf8(words.Name), QString::fromUtf8(words.Unit)};
}
