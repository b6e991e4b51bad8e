/*
 * Turns a quantity's position and the circuit type into its symbol, translated name and unit, and
 * words the exercise's title. The English names are only marked for translation in the table and
 * looked up at each call, so text kept across a language change must be asked for again.
 */
#include "quantitynames.h"

#include <QCoreApplication>

namespace {

struct TWords {
    const char* Name;
    const char* Unit;
};

// The macro yields its literal unchanged; its context must match the one QuantityName passes to
// translate(), or the lookup misses and the English shows.
TWords WordsOf(int position, bool series)
{
    switch (position) {
    case rlc::posVS: return {QT_TRANSLATE_NOOP("TQuantityName", "supply voltage"), "V"};
    case rlc::posR: return {QT_TRANSLATE_NOOP("TQuantityName", "resistance"), "Ω"};
    case rlc::posL: return {QT_TRANSLATE_NOOP("TQuantityName", "inductance"), "H"};
    case rlc::posC: return {QT_TRANSLATE_NOOP("TQuantityName", "capacitance"), "µF"};
    case rlc::posXL: return {QT_TRANSLATE_NOOP("TQuantityName", "inductive reactance"), "Ω"};
    case rlc::posXC: return {QT_TRANSLATE_NOOP("TQuantityName", "capacitive reactance"), "Ω"};
    case rlc::posZ: return {QT_TRANSLATE_NOOP("TQuantityName", "impedance"), "Ω"};
    case rlc::posFr: return {QT_TRANSLATE_NOOP("TQuantityName", "resonance frequency"), "Hz"};
    case rlc::posI: return {QT_TRANSLATE_NOOP("TQuantityName", "total current"), "A"};
    case rlc::posQ: return {QT_TRANSLATE_NOOP("TQuantityName", "quality factor"), ""};
    case rlc::posBW: return {QT_TRANSLATE_NOOP("TQuantityName", "bandwidth"), "Hz"};
    case rlc::posFL: return {QT_TRANSLATE_NOOP("TQuantityName", "lower cut-off frequency"), "Hz"};
    case rlc::posFH: return {QT_TRANSLATE_NOOP("TQuantityName", "upper cut-off frequency"), "Hz"};
    // Series gives "inductor voltage" in V, parallel "inductor current" in A: parallel branches
    // share the voltage, so their currents differ.
    case rlc::posVIL:
        return series ? TWords{QT_TRANSLATE_NOOP("TQuantityName", "inductor voltage"), "V"}
                      : TWords{QT_TRANSLATE_NOOP("TQuantityName", "inductor current"), "A"};
    case rlc::posVIC:
        return series ? TWords{QT_TRANSLATE_NOOP("TQuantityName", "capacitor voltage"), "V"}
                      : TWords{QT_TRANSLATE_NOOP("TQuantityName", "capacitor current"), "A"};
    }
    // A position outside the cases gets an empty name and unit, not an error.
    return {"", ""};
}

} // namespace

TQuantityName QuantityName(int position, rlc::TCircuitType CircuitType)
{
    const std::string_view symbol = rlc::QuantitySymbol(position, CircuitType);
    const TWords words = WordsOf(position, CircuitType == rlc::ctSeries);
    // The size goes along because a string_view need not end in a null. Units need UTF-8, as
    // Latin-1 has no Ω.
    return {QString::fromLatin1(symbol.data(), static_cast<qsizetype>(symbol.size())),
            QCoreApplication::translate("TQuantityName", words.Name), QString::fromUtf8(words.Unit)};
}

QString ExerciseTitle(rlc::TCircuitType CircuitType)
{
    // Whole sentences, so that each language orders its words as it needs.
    return CircuitType == rlc::ctSeries
               ? QCoreApplication::translate("TQuantityName", "Resonance series RLC circuit.")
               : QCoreApplication::translate("TQuantityName", "Resonance parallel RLC circuit.");
}
