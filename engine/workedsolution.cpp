#include "workedsolution.h"

#include "entry.h"
#include "rational.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace rlc {

namespace {

// Writes one step's tree; every method returns the index of the term it added.
class TStepBuilder {
public:
    explicit TStepBuilder(TSolutionStep& step) : step_(step) {}

    int Operand(TPosition pos, double value) { return AddOperand(pos, value, value, false); }
    // The capacitance where farads enter: held in microfarads, computed with in farads.
    int Farads(double farads, double microfarads) { return AddOperand(posC, farads, microfarads, true); }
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
    static int Last(const std::vector<T>& v)
    {
        return static_cast<int>(v.size()) - 1;
    }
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
    case TTermKind::Subtract: return 1;
    case TTermKind::Multiply:
    case TTermKind::Divide: return 2;
    case TTermKind::Operand: return step.Operands.at(static_cast<std::size_t>(t.Operand)).InFarads ? 2 : 3;
    default: return 3;
    }
}

std::string Render(const TSolutionStep& step, int index, const std::function<std::string(const TOperand&)>& operandText,
                   const TNumberFormat& fmt)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    auto sub = [&](int child, bool bracket) {
        std::string s = Render(step, child, operandText, fmt);
        return bracket ? "(" + s + ")" : s;
    };
    const char* op = nullptr;
    switch (t.Kind) {
    case TTermKind::Operand: return operandText(step.Operands.at(static_cast<std::size_t>(t.Operand)));
    case TTermKind::Constant: return t.Text.empty() ? FormatValue(t.Value, 4, fmt) : t.Text;
    case TTermKind::Square: return sub(t.Left, Precedence(step, t.Left) < 3) + "²";
    case TTermKind::SquareRoot: return "√" + sub(t.Left, true);
    case TTermKind::Add: op = " + "; break;
    case TTermKind::Subtract: op = " − "; break;
    case TTermKind::Multiply: op = " × "; break;
    case TTermKind::Divide: op = " / "; break;
    }
    // Every computation groups from the left, so only a right operand of the same rank as
    // its operator needs brackets to show the order.
    const int own = Precedence(step, index);
    return sub(t.Left, Precedence(step, t.Left) < own) + op + sub(t.Right, Precedence(step, t.Right) <= own);
}

double Eval(const TSolutionStep& step, int index, std::span<const double> operands)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    switch (t.Kind) {
    case TTermKind::Operand: return operands[static_cast<std::size_t>(t.Operand)];
    case TTermKind::Constant: return t.Value;
    case TTermKind::Square: {
        const double x = Eval(step, t.Left, operands);
        return x * x;
    }
    case TTermKind::SquareRoot: return std::sqrt(Eval(step, t.Left, operands));
    default: break;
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
        if (t.Left >= 0)
            self(self, t.Left);
        if (t.Kind == TTermKind::Operand)
            order.push_back(t.Operand);
        if (t.Right >= 0)
            self(self, t.Right);
    };
    walk(walk, static_cast<int>(step.Terms.size()) - 1);
    std::vector<TOperand> operands;
    std::vector<int> newIndex(step.Operands.size(), -1);
    for (int old : order) {
        newIndex[static_cast<std::size_t>(old)] = static_cast<int>(operands.size());
        operands.push_back(step.Operands[static_cast<std::size_t>(old)]);
    }
    for (TTerm& t : step.Terms)
        if (t.Kind == TTermKind::Operand)
            t.Operand = newIndex[static_cast<std::size_t>(t.Operand)];
    step.Operands = std::move(operands);
}

constexpr int FewestDecimals = 4;
constexpr int MostDecimals = 15;
constexpr int ShortestDecimals = -1;

// The double with `decimals` decimals, correctly rounded, trailing zeros dropped; with
// ShortestDecimals, the shortest decimal that reads back as the same double. A point as the
// separator, never an exponent.
std::string DecimalText(double x, int decimals)
{
    std::array<char, 400> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const std::to_chars_result r = decimals == ShortestDecimals
                                       ? std::to_chars(first, last, x, std::chars_format::fixed)
                                       : std::to_chars(first, last, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        throw std::runtime_error("an operand could not be written");
    std::string text(first, r.ptr);
    if (decimals != ShortestDecimals && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

std::string Localized(std::string text, const TNumberFormat& fmt)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, fmt.DecimalSeparator);
    return text;
}

int WrittenDecimals(const TSolutionStep& step) { return step.Shortest ? ShortestDecimals : step.Decimals; }

// The value read off the line's text for each operand, in farads where it enters so.
double ReadBack(const TOperand& o, int decimals)
{
    const double shown = ReadEntry(DecimalText(o.Shown, decimals));
    return o.InFarads ? shown * 1e-6 : shown;
}

// A double and a bound on its distance from the exact decimal value it stands for.
struct TBounded {
    double Value = 0;
    double Error = 0;
};

// Twice the unit roundoff: every rounding below is charged a full unit, a margin that also
// covers the roundings of the bounds themselves.
constexpr double Roundoff = 0x1p-52;

TBounded Bounded(double value, double error) { return {value, error + std::abs(value) * Roundoff}; }

TBounded EvalBounded(const TSolutionStep& step, int index, std::span<const TBounded> operands)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    switch (t.Kind) {
    case TTermKind::Operand: return operands[static_cast<std::size_t>(t.Operand)];
    case TTermKind::Constant: return Bounded(t.Value, 0);
    case TTermKind::Square: {
        const TBounded x = EvalBounded(step, t.Left, operands);
        return Bounded(x.Value * x.Value, 2 * std::abs(x.Value) * x.Error + x.Error * x.Error);
    }
    case TTermKind::SquareRoot: {
        // |√a − √x| = |a − x| ÷ (√a + √x) ≤ |a − x| ÷ √a
        const TBounded x = EvalBounded(step, t.Left, operands);
        if (!(x.Value > 0))
            return {std::sqrt(x.Value), Unbounded};
        const double root = std::sqrt(x.Value);
        return Bounded(root, x.Error / root);
    }
    default: break;
    }
    const TBounded a = EvalBounded(step, t.Left, operands);
    const TBounded b = EvalBounded(step, t.Right, operands);
    switch (t.Kind) {
    case TTermKind::Add: return Bounded(a.Value + b.Value, a.Error + b.Error);
    case TTermKind::Subtract: return Bounded(a.Value - b.Value, a.Error + b.Error);
    case TTermKind::Multiply:
        return Bounded(a.Value * b.Value,
                       std::abs(a.Value) * b.Error + std::abs(b.Value) * a.Error + a.Error * b.Error);
    default: {
        const double divisor = std::abs(b.Value);
        if (!(divisor > b.Error))
            return {a.Value / b.Value, Unbounded};
        return Bounded(a.Value / b.Value,
                       (a.Error * divisor + std::abs(a.Value) * b.Error) / (divisor * (divisor - b.Error)));
    }
    }
}

// The exact value of a line as written lies in [Low, High]; the two differ only below a root.
struct TExactRange {
    TRational Low, High;
};

TExactRange EvalExact(const TSolutionStep& step, int index, const std::vector<TRational>& operands,
                      std::span<const double> near)
{
    const TTerm& t = step.Terms.at(static_cast<std::size_t>(index));
    switch (t.Kind) {
    case TTermKind::Operand: {
        const TRational& x = operands[static_cast<std::size_t>(t.Operand)];
        return {x, x};
    }
    case TTermKind::Constant: {
        // As written: 6.28 is six point two eight, not the double nearest it.
        const TRational x = t.Text.empty() ? DecimalValue(FormatValue(t.Value, 4)) : DoubleValue(t.Value);
        return {x, x};
    }
    case TTermKind::SquareRoot: {
        const TExactRange x = EvalExact(step, t.Left, operands, near);
        const double guess = Eval(step, t.Left, near);
        TExactRange root;
        TRational unused;
        SquareRootBounds(x.Low, guess, root.Low, unused);
        SquareRootBounds(x.High, guess, unused, root.High);
        return root;
    }
    default: break;
    }
    const TExactRange a = EvalExact(step, t.Left, operands, near);
    const TExactRange b = t.Kind == TTermKind::Square ? a : EvalExact(step, t.Right, operands, near);
    auto extremes = [](std::initializer_list<TRational> values) {
        TExactRange r{*values.begin(), *values.begin()};
        for (const TRational& v : values) {
            if (Compare(v, r.Low) < 0)
                r.Low = v;
            if (Compare(v, r.High) > 0)
                r.High = v;
        }
        return r;
    };
    switch (t.Kind) {
    case TTermKind::Add: return {a.Low + b.Low, a.High + b.High};
    case TTermKind::Subtract: return {a.Low - b.High, a.High - b.Low};
    case TTermKind::Square:
    case TTermKind::Multiply: return extremes({a.Low * b.Low, a.Low * b.High, a.High * b.Low, a.High * b.High});
    default:
        if (Compare(b.Low, TRational{}) <= 0 && Compare(b.High, TRational{}) >= 0)
            throw std::domain_error("a divisor that may be zero");
        return extremes({a.Low / b.Low, a.Low / b.High, a.High / b.Low, a.High / b.High});
    }
}

// A teacher redoes each line by hand from its numbers as written, in exact decimals, and must
// land on the shown result whatever rounding rule they use: so the line's exact value has to
// lie strictly within half a hundredth of the shown result, a tie being left to the rule.
// The doubles read off the line, with a bound on how far their roundings can carry them,
// decide nearly every line; one that they leave in doubt is worked out exactly. Where even the
// shortest round-trip operands miss, the program's own rounding at every step has crossed a
// half hundredth, and the line can only read "≈".
std::vector<std::string> Written(const TSolutionStep& step, int decimals)
{
    std::vector<std::string> texts;
    for (const TOperand& o : step.Operands)
        texts.push_back(DecimalText(o.Shown, decimals));
    return texts;
}

bool WorksOut(const TSolutionStep& step, const std::vector<std::string>& written)
{
    std::vector<double> read;
    std::vector<TBounded> operands;
    for (std::size_t i = 0; i < step.Operands.size(); ++i) {
        const TOperand& o = step.Operands[i];
        read.push_back(ReadEntry(written[i]) * (o.InFarads ? 1e-6 : 1));
        // Read correctly rounded; in farads once more through the double 1e-6 and a product.
        operands.push_back(Bounded(read.back(), std::abs(read.back()) * (o.InFarads ? 2 : 0) * Roundoff));
    }
    const int root = static_cast<int>(step.Terms.size()) - 1;
    const TBounded line = EvalBounded(step, root, operands);
    const std::string result = FormatValue(step.Result, 2);
    const double shown = ReadEntry(result);
    const double slack = 2 * line.Error + (std::abs(line.Value) + std::abs(shown) + 0.01) * 4 * Roundoff;
    const double distance = std::abs(line.Value - shown);
    if (distance + slack < 0.005)
        return true;
    if (distance - slack > 0.005)
        return false;

    std::vector<TRational> exact;
    for (std::size_t i = 0; i < step.Operands.size(); ++i) {
        const TRational value = DecimalValue(written[i]);
        exact.push_back(step.Operands[i].InFarads ? value * DecimalValue("1E-6") : value);
    }
    const TExactRange value = EvalExact(step, root, exact, read);
    const TRational target = DecimalValue(result);
    const TRational half = DecimalValue("0.005");
    return Compare(value.Low, target - half) > 0 && Compare(value.High, target + half) < 0;
}

void ChooseNotation(TSolutionStep& step)
{
    std::vector<std::string> missed; // a line that reads the same misses the same
    for (int d = FewestDecimals; d <= MostDecimals; ++d) {
        std::vector<std::string> written = Written(step, d);
        if (written != missed && WorksOut(step, written)) {
            step.Decimals = d;
            return;
        }
        missed = std::move(written);
    }
    step.Decimals = MostDecimals;
    step.Shortest = true;
    const std::vector<std::string> written = Written(step, ShortestDecimals);
    step.Approximate = written == missed || !WorksOut(step, written);
}

} // namespace

std::vector<double> ShownOperands(const TSolutionStep& step)
{
    std::vector<double> values;
    for (const TOperand& o : step.Operands)
        values.push_back(ReadBack(o, WrittenDecimals(step)));
    return values;
}

std::string OperandText(const TOperand& operand, const TSolutionStep& step, const TNumberFormat& fmt)
{
    const std::string shown = Localized(DecimalText(operand.Shown, WrittenDecimals(step)), fmt);
    return operand.InFarads ? shown + " × 10⁻⁶" : shown;
}

std::string NumbersText(const TSolutionStep& step, const TNumberFormat& fmt)
{
    const std::string line = RenderFormula(
        step, [&](const TOperand& o) { return OperandText(o, step, fmt); }, fmt);
    return line + (step.Approximate ? " ≈*" : " =");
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
        ChooseNotation(st);
        s.Steps.push_back(std::move(st));
    };
    // The capacitance in farads as the computation holds it: converted from the given
    // microfarads, or in case 2 the farads it computed (never the stored value converted
    // back), so the reactance comes out to the last bit.
    const double Cf = rule.ToFind == posC ? 1 / ((((a[posFr] * a[posFr]) * 4) * PiSquared) * a[posL]) : a[posC] * 1e-6;

    switch (rule.ToFind) {
    case posFr:
        step(posFr, [&](TStepBuilder& b) {
            const int lc = b.Mul(b.Operand(posL, a[posL]), b.Farads(Cf, a[posC]));
            b.Div(b.Constant(1), b.Mul(b.Sqrt(lc), b.Constant(TwoPi)));
        });
        break;
    case posC:
        step(posC, [&](TStepBuilder& b) {
            const int f = b.Div(b.Constant(1), ResonanceDenominator(b, a[posFr], b.Operand(posL, a[posL])));
            b.Mul(f, b.Constant(1000000, "10⁶"));
        });
        break;
    default:
        step(posL,
             [&](TStepBuilder& b) { b.Div(b.Constant(1), ResonanceDenominator(b, a[posFr], b.Farads(Cf, a[posC]))); });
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

std::string RenderFormula(const TSolutionStep& step, const std::function<std::string(const TOperand&)>& operandText,
                          const TNumberFormat& fmt)
{
    if (step.Terms.empty())
        return {};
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
