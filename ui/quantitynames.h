// The words for each quantity: the symbol of its row, its name and its unit.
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
