// The words for each quantity: the symbol of its row, its name and its unit; and the
// exercise's title, in the current language.
#pragma once

#include "quantities.h"

#include <QString>

struct TQuantityName {
    QString Symbol; // as its row on screen shows it
    QString Name;   // lower case, to stand inside a sentence
    QString Unit;   // empty for the quality factor
};

// Rows 14 and 15 name a voltage in a series circuit and a current in a parallel one.
TQuantityName QuantityName(int position, rlc::TCircuitType CircuitType);

// "Resonance series RLC circuit." and its parallel twin.
QString ExerciseTitle(rlc::TCircuitType CircuitType);
