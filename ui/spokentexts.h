// What a screen reader says of the main window beyond what it shows: the names of the boxes
// and of the circuit picture, what each box holds, and the verdict of a Check.
#pragma once

#include "exerciseonscreen.h"
#include "session.h"

#include <QString>

// "Upper cut-off frequency (Hz)": the quantity's own words, spelled right whatever the hint
// says, with its unit.
QString BoxName(int position, rlc::TCircuitType CircuitType);
// Never empty, so that a screen reader does not fall back to the hint and say the name twice.
QString BoxDescription(const rlc::TSession& session, int position);
QString CircuitPictureName(const rlc::TSession& session);
// "7 of 11 right": how many of the values to fill in a judged exercise has right. The one
// wording of the count, spoken in the verdict and shown in the Solution's heading and as the
// evaluation picture's tooltip.
QString RightValuesText(int right);
// "7 of 11 right; wrong: XL, XC, VL, fH" for a judged exercise; empty for any other.
QString Verdict(const rlc::TExerciseOnScreen& exercise);
