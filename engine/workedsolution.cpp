#include "workedsolution.h"

#include "entry.h"

#include <cmath>
#include <stdexcept>

namespace rlc {

namespace {

// Writes one step's tree; every method returns the index of the term it added.
class TStepBuilder {
public:
    explicit TStepBuilder(TSolutionStep& step) : step_(step) {}

    int Operand(TPosition pos, double value) { return AddOperand(pos, value, value, false); }
    // The capacitance where farads enter: held in microfarads, computed with in farads.
    int Farads(double farads, double microfarads)
    {
        return AddOperand(posC, farads, microfarads, true);
    }
    int Constant(double value, std::string text = {})
    {
        TTerm t;
        t.Kind = TTermKind::Constant;
        t.Value = value;
        t.Text = std::move(text);
        return Add(std::move(t));
    }
    int Mul(int a, int b) { return Node(TTermKind::Multiply, a, b); }
    int Div(int a, int b) { return Node(TTermKind::Divide, a, b); }
    int Sub(int a, int b) { return Node(TTermKind::Subtract, a, b); }
    int Plus(int a, int b) { return Node(TTermKind::Add, a, b); }
    int Square(int a) { return Node(TTermKind::Square, a, -1); }
    int Sqrt(int a) { return Node(TTermKind::SquareRoot, a, -1); }

private:
    template <typename T>
    static int Last(const std::vector<T>& v) { return static_cast<int>(v.size()) - 1; }
    int AddOperand(TPosition pos, double value, double shown, bool farads)
    {
        TOperand o;
        o.Position = pos;
        o.Value = value;
        o.Shown = shown;
        o.InFarads = farads;
        step_.Operands.push_back(o);
        TTerm t;
        t.Kind = TTermKind::Operand;
        t.Operand = Last(step_.Operands);
        return Add(std::move(t));
    }
    int Node(TTermKind kind, int a, int b)
    {
        TTerm t;
        t.Kind = kind;
        t.Left = a;
        t.Right = b;
        return Add(std::move(t));
    }
    int Add(TTerm term)
    {
        step_.Terms.push_back(std::move(term));
        return Last(step_.Terms);
    }
    TSolutionStep& step_;
};

constexpr double TwoPi = 6.28;
constexpr double PiSquared = 9.8596;

// (((fr × fr) × 4) × 9.8596) × x: the denominator of both rearranged resonance formulas.
int ResonanceDenominator(TStepBuilder& b, double fr, int x)
{
    const int sq = b.Square(b.Operand(posFr, fr));
    return b.Mul(b.Mul(b.Mul(sq, b.Constant(4)), b.Constant(PiSquared)), x);
}

int Precedence(const TSolutionStep& step, int index)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    switch (t.Kind) {
    case TTermKind::Add:
    case TTermKind::Subtract:
        return 1;
    case TTermKind::Multiply:
    case TTermKind::Divide:
        return 2;
    case TTermKind::Operand:
        return step.Operands.at(static_cast<std::size_t>(t.Operand)).InFarads ? 2 : 3;
    default:
        return 3;
    }
}

std::string Render(const TSolutionStep& step, int index,
                   const std::function<std::string(const TOperand&)>& operandText,
                   const TNumberFormat& fmt)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    auto sub = [&](int child, bool bracket) {
        std::string s = Render(step, child, operandText, fmt);
        return bracket ? "(" + s + ")" : s;
    };
    const char* op = nullptr;
    switch (t.Kind) {
    case TTermKind::Operand:
        return operandText(step.Operands.at(static_cast<std::size_t>(t.Operand)));
    case TTermKind::Constant:
        return t.Text.empty() ? FormatValue(t.Value, 4, fmt) : t.Text;
    case TTermKind::Square:
        return sub(t.Left, Precedence(step, t.Left) < 3) + "²";
    case TTermKind::SquareRoot:
        return "√" + sub(t.Left, true);
    case TTermKind::Add: op = " + "; break;
    case TTermKind::Subtract: op = " − "; break;
    case TTermKind::Multiply: op = " × "; break;
    case TTermKind::Divide: op = " / "; break;
    }
    // Every computation groups from the left, so only a right operand of the same rank as
    // its operator needs brackets to show the order.
    const int own = Precedence(step, index);
    return sub(t.Left, Precedence(step, t.Left) < own) + op +
           sub(t.Right, Precedence(step, t.Right) <= own);
}

double Eval(const TSolutionStep& step, int index, std::span<const double> operands)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    switch (t.Kind) {
    case TTermKind::Operand:
        return operands[static_cast<std::size_t>(t.Operand)];
    case TTermKind::Constant:
        return t.Value;
    case TTermKind::Square: {
        const double x = Eval(step, t.Left, operands);
        return x * x;
    }
    case TTermKind::SquareRoot:
        return std::sqrt(Eval(step, t.Left, operands));
    default:
        break;
    }
    const double a = Eval(step, t.Left, operands);
    const double b = Eval(step, t.Right, operands);
    switch (t.Kind) {
    case TTermKind::Add: return a + b;
    case TTermKind::Subtract: return a - b;
    case TTermKind::Multiply: return a * b;
    default: return a / b;
    }
}

// Operands listed as a reader meets them in the formula, whatever order they were built in.
void InReadingOrder(TSolutionStep& step)
{
    std::vector<int> order;
    auto walk = [&](auto&& self, int index) -> void {
        const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
        if (t.Left >= 0) self(self, t.Left);
        if (t.Kind == TTermKind::Operand) order.push_back(t.Operand);
        if (t.Right >= 0) self(self, t.Right);
    };
    walk(walk, static_cast<int>(step.Terms.size()) - 1);
    std::vector<TOperand> operands;
    std::vector<int> newIndex(step.Operands.size(), -1);
    for (int old : order) {
        newIndex[static_cast<std::size_t>(old)] = static_cast<int>(operands.size());
        operands.push_back(step.Operands[static_cast<std::size_t>(old)]);
    }
    for (TTerm& t : step.Terms)
        if (t.Kind == TTermKind::Operand) t.Operand = newIndex[static_cast<std::size_t>(t.Operand)];
    step.Operands = std::move(operands);
}

constexpr int MostDecimals = 10;

std::vector<double> RoundedOperands(const TSolutionStep& step, int decimals)
{
    std::vector<double> values;
    for (const TOperand& o : step.Operands) {
        const double shown = ReadEntry(FormatValue(o.Shown, decimals));
        values.push_back(o.InFarads ? shown * 1e-6 : shown);
    }
    return values;
}

// A reader rounding the recomputed value to hundredths lands on the result: within half a
// hundredth of it, an exact half counting for either neighbour.
bool LandsOn(double recomputed, double result)
{
    return std::abs(recomputed * 100 - std::nearbyint(result * 100)) <= 0.5 + 1e-9;
}

// Four decimals, unless the line recomputed from operands rounded that far would miss its
// result (a small L multiplied up to a reactance does).
int ShownDecimals(const TSolutionStep& step)
{
    int d = 4;
    while (d < MostDecimals && !LandsOn(Evaluate(step, RoundedOperands(step, d)), step.Result))
        ++d;
    return d;
}

} // namespace

std::vector<double> ShownOperands(const TSolutionStep& step)
{
    return RoundedOperands(step, step.Decimals);
}

TSolution SolveExercise(TCircuitType type, TGivenCase GivenCase, const TAnswers& a)
{
    const TGivenCaseRule& rule = GivenCaseRule(GivenCase);
    TSolution s;
    s.CircuitType = type;
    s.GivenCase = GivenCase;
    s.Given = {posVS, posR, rule.Given[0], rule.Given[1]};

    auto step = [&](TPosition pos, auto&& build) {
        TSolutionStep st;
        st.Position = pos;
        st.Result = a[pos];
        TStepBuilder b(st);
        build(b);
        InReadingOrder(st);
        st.Decimals = ShownDecimals(st);
        s.Steps.push_back(std::move(st));
    };
    // The capacitance in farads as the computation holds it: converted from the given
    // microfarads, or in case 2 the farads it computed (never the stored value converted
    // back), so the reactance comes out to the last bit.
    const double Cf = rule.ToFind == posC ? 1 / ((((a[posFr] * a[posFr]) * 4) * PiSquared) * a[posL])
                                     : a[posC] * 1e-6;

    switch (rule.ToFind) {
    case posFr:
        step(posFr, [&](TStepBuilder& b) {
            const int lc = b.Mul(b.Operand(posL, a[posL]), b.Farads(Cf, a[posC]));
            b.Div(b.Constant(1), b.Mul(b.Sqrt(lc), b.Constant(TwoPi)));
        });
        break;
    case posC:
        step(posC, [&](TStepBuilder& b) {
            const int f = b.Div(b.Constant(1),
                                ResonanceDenominator(b, a[posFr], b.Operand(posL, a[posL])));
            b.Mul(f, b.Constant(1000000, "10⁶"));
        });
        break;
    default:
        step(posL, [&](TStepBuilder& b) {
            b.Div(b.Constant(1), ResonanceDenominator(b, a[posFr], b.Farads(Cf, a[posC])));
        });
        break;
    }
    step(posI, [&](TStepBuilder& b) { b.Div(b.Operand(posVS, a[posVS]), b.Operand(posR, a[posR])); });
    step(posXL, [&](TStepBuilder& b) {
        b.Mul(b.Mul(b.Constant(TwoPi), b.Operand(posFr, a[posFr])), b.Operand(posL, a[posL]));
    });
    step(posXC, [&](TStepBuilder& b) {
        const int w = b.Mul(b.Constant(TwoPi), b.Operand(posFr, a[posFr]));
        b.Div(b.Constant(1), b.Mul(w, b.Farads(Cf, a[posC])));
    });
    step(posZ, [&](TStepBuilder& b) { b.Div(b.Operand(posVS, a[posVS]), b.Operand(posI, a[posI])); });
    if (type == ctSeries) {
        step(posVIL, [&](TStepBuilder& b) { b.Mul(b.Operand(posI, a[posI]), b.Operand(posXL, a[posXL])); });
        step(posVIC, [&](TStepBuilder& b) { b.Mul(b.Operand(posI, a[posI]), b.Operand(posXC, a[posXC])); });
        step(posQ, [&](TStepBuilder& b) { b.Div(b.Operand(posXL, a[posXL]), b.Operand(posR, a[posR])); });
    } else {
        step(posVIL, [&](TStepBuilder& b) { b.Div(b.Operand(posVS, a[posVS]), b.Operand(posXL, a[posXL])); });
        step(posVIC, [&](TStepBuilder& b) { b.Div(b.Operand(posVS, a[posVS]), b.Operand(posXC, a[posXC])); });
        step(posQ, [&](TStepBuilder& b) { b.Div(b.Operand(posR, a[posR]), b.Operand(posXL, a[posXL])); });
    }
    step(posBW, [&](TStepBuilder& b) { b.Div(b.Operand(posFr, a[posFr]), b.Operand(posQ, a[posQ])); });
    step(posFL, [&](TStepBuilder& b) {
        b.Sub(b.Operand(posFr, a[posFr]), b.Mul(b.Operand(posBW, a[posBW]), b.Constant(0.5)));
    });
    step(posFH, [&](TStepBuilder& b) {
        b.Plus(b.Mul(b.Operand(posBW, a[posBW]), b.Constant(0.5)), b.Operand(posFr, a[posFr]));
    });
    return s;
}

double Evaluate(const TSolutionStep& step, std::span<const double> operands)
{
    if (operands.size() != step.Operands.size() || step.Terms.empty())
        throw std::invalid_argument("one value per operand");
    return Eval(step, static_cast<int>(step.Terms.size()) - 1, operands);
}

std::string RenderFormula(const TSolutionStep& step,
                          const std::function<std::string(const TOperand&)>& operandText,
                          const TNumberFormat& fmt)
{
    if (step.Terms.empty()) return {};
    return Render(step, static_cast<int>(step.Terms.size()) - 1, operandText, fmt);
}

std::string FormulaText(const TSolutionStep& step, TCircuitType type, const TNumberFormat& fmt)
{
    auto symbol = [type](const TOperand& o) {
        return o.InFarads ? std::string("C × 10⁻⁶") : std::string(QuantitySymbol(o.Position, type));
    };
    return std::string(QuantitySymbol(step.Position, type)) + " = " + RenderFormula(step, symbol, fmt);
}

} // namespace rlc
