// The worked solution of an exercise: every computed quantity with its formula and operands,
// in the order the resonance computation finds them.
#pragma once

#include "formatting.h"
#include "quantities.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rlc {

// A formula is a small expression tree, so that its text and its value come from one source:
// evaluating it on the step's operands gives back the very double the exercise holds.
enum class TTermKind { Operand, Constant, Add, Subtract, Multiply, Divide, Square, SquareRoot };

struct TTerm {
    TTermKind Kind = TTermKind::Constant;
    int Left = -1;    // index into TSolutionStep::Terms; the argument of Square and SquareRoot
    int Right = -1;   // index into TSolutionStep::Terms; binary kinds only
    int Operand = -1; // index into TSolutionStep::Operands; Operand only
    double Value = 0; // Constant only
    std::string Text; // Constant only: how a power of ten is written ("10⁶"); else empty
};

struct TOperand {
    TPosition Position = posVS;
    double Value = 0;      // the double the step computes with (farads where farads enter)
    double Shown = 0;      // the same quantity in the unit it is held in (C in microfarads)
    bool InFarads = false; // the capacitance converted to farads: written "C × 10⁻⁶"
};

struct TSolutionStep {
    TPosition Position = posVS;
    std::vector<TOperand> Operands;
    std::vector<TTerm> Terms; // the root is the last term
    double Result = 0;        // the exercise's answer at Position, the value it was judged with
    // How the operands are written: with Decimals decimals (4 to 15), or, where Shortest, each
    // as the shortest decimal that reads back as its double. Approximate: even so the line
    // does not work out to its result, and shows "≈" instead of "=".
    int Decimals = 4;
    bool Shortest = false;
    bool Approximate = false;
};

struct TSolution {
    TCircuitType CircuitType = ctSeries;
    TGivenCase GivenCase = 1;
    std::vector<TPosition> Given;     // VS, R and the case's two given values, in field order
    std::vector<TSolutionStep> Steps; // the computed quantities, in the order they are computed
};

// The solution of an accepted exercise, built from its answers (the givens among them).
TSolution SolveExercise(TCircuitType type, TGivenCase GivenCase, const TAnswers& Answers);

// The value of the step's formula for the given operand values (one per operand, in the
// unit the formula takes them: farads where InFarads). Each operation is one double
// operation in the order of the tree.
double Evaluate(const TSolutionStep& step, std::span<const double> operands);

// The operands as a reader takes them off the line: rounded to the step's decimals, the
// capacitance converted to farads where it enters so.
std::vector<double> ShownOperands(const TSolutionStep& step);

// An operand as the line writes it: "0.2083", the capacitance in microfarads, followed by
// " × 10⁻⁶" where it enters in farads.
std::string OperandText(const TOperand& operand, const TSolutionStep& step, const TNumberFormat& fmt = {});

// The line with its numbers, as the worked solution shows it beside the result:
// "6.28 × 71.2124 × 0.5 =", or "… ≈*" where it is Approximate.
std::string NumbersText(const TSolutionStep& step, const TNumberFormat& fmt = {});

// The right-hand side of the formula, each operand written by operandText and each constant
// in the number format; brackets only where the order of the operations needs them, an
// operand in farads ("C × 10⁻⁶") counting as a product.
std::string RenderFormula(const TSolutionStep& step, const std::function<std::string(const TOperand&)>& operandText,
                          const TNumberFormat& fmt = {});

// "XC = 1 / (6.28 × fr × (C × 10⁻⁶))": the formula in symbols.
std::string FormulaText(const TSolutionStep& step, TCircuitType type, const TNumberFormat& fmt = {});

} // namespace rlc
