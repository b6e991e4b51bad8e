#include "resonancecurve.h"

#include "formatting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rlc {

namespace {

constexpr double TwoPi = 6.28;

// Room above the highest cut-off frequency and above the peak, as a share of either.
constexpr double FrequencyMargin = 0.25;
constexpr double ValueMargin = 0.1;
// At most this many steps on each axis: the value axis stands on the short side of the
// chart, where more labels would crowd into each other.
constexpr int FrequencySteps = 8;
constexpr int ValueSteps = 6;

// The base grid spaces the samples at most a thousandth of the axis apart; refinement then
// halves every step over which the curve moves by more than a thousandth of its peak, so
// the polyline stays within a pixel of the curve on any chart the window can show.
constexpr int BaseSamples = 1000;
constexpr double StepOfPeak = 1e-3;
constexpr int MaxRefinements = 40;

double CurveValue(TCircuitType type, const TAnswers& a, double f)
{
    return type == ctSeries ? SeriesCurrent(a[posVS], a[posR], a[posL], a[posC], f)
                            : ParallelImpedance(a[posR], a[posL], a[posC], f);
}

} // namespace

double SeriesCurrent(double VS, double R, double L, double C, double f)
{
    if (f <= 0)
        return 0;
    const double Cf = C * 1e-6;
    const double X = ((TwoPi * f) * L) - (1 / ((TwoPi * f) * Cf));
    return VS / std::sqrt((R * R) + (X * X));
}

double ParallelImpedance(double R, double L, double C, double f)
{
    if (f <= 0)
        return 0;
    const double Cf = C * 1e-6;
    const double G = 1 / R;
    const double B = (1 / ((TwoPi * f) * L)) - ((TwoPi * f) * Cf);
    return 1 / std::sqrt((G * G) + (B * B));
}

void ExactBandEdges(double fr, double BW, double& low, double& high)
{
    const double half = BW * 0.5;
    const double centre = std::sqrt((fr * fr) + (half * half));
    low = centre - half;
    high = centre + half;
}

TCurveAxis NiceAxis(double least, int maxSteps)
{
    if (!(least > 0) || !std::isfinite(least) || maxSteps < 1)
        throw std::invalid_argument("an axis needs a positive finite extent and a step");
    // The finest step of 1, 2 or 5 times 10^e that reaches `least` in at most maxSteps.
    // Ticks are whole multiples scaled by an exact power of ten, so each is the double
    // nearest its decimal value.
    for (int e = static_cast<int>(std::floor(std::log10(least / maxSteps)));; ++e) {
        const double scale = RealPower(10, std::abs(e));
        for (int mantissa : {1, 2, 5}) {
            auto multiple = [&](long long k) {
                const double units = static_cast<double>(k * mantissa);
                return e < 0 ? units / scale : units * scale;
            };
            // The fewest steps that reach it, judged on the ticks themselves.
            long long count = static_cast<long long>(std::floor(least / multiple(1)));
            while (multiple(count) < least)
                ++count;
            while (count > 1 && multiple(count - 1) >= least)
                --count;
            if (count > maxSteps)
                continue;
            TCurveAxis axis;
            axis.Step = multiple(1);
            axis.Decimals = std::max(0, -e);
            for (long long k = 0; k <= count; ++k)
                axis.Ticks.push_back(multiple(k));
            axis.Max = axis.Ticks.back();
            return axis;
        }
    }
}

TResonanceCurve ResonanceCurve(TCircuitType CircuitType, const TAnswers& Answers)
{
    TResonanceCurve c;
    c.CircuitType = CircuitType;
    c.fr = Answers[posFr];
    c.BW = Answers[posBW];
    c.fL = Answers[posFL];
    c.fH = Answers[posFH];
    c.Peak = CircuitType == ctSeries ? Answers[posVS] / Answers[posR] : Answers[posR];
    c.HalfPower = c.Peak / std::sqrt(2.0);
    ExactBandEdges(c.fr, c.BW, c.ExactLow, c.ExactHigh);
    c.ExactShift = c.ExactLow - c.fL;
    c.Shift = (c.BW * c.BW) / (8 * c.fr);

    auto at = [&](double f) { return TCurvePoint{f, CurveValue(CircuitType, Answers, f)}; };
    c.AtFr = at(c.fr);
    c.AtFL = at(c.fL);
    c.AtFH = at(c.fH);
    c.AtExactLow = at(c.ExactLow);
    c.AtExactHigh = at(c.ExactHigh);

    c.FrequencyAxis = NiceAxis(std::max(c.fH, c.ExactHigh) * (1 + FrequencyMargin), FrequencySteps);
    c.ValueAxis = NiceAxis(c.Peak * (1 + ValueMargin), ValueSteps);

    const double fMax = c.FrequencyAxis.Max;
    std::vector<double> fs;
    fs.reserve(BaseSamples + 5);
    for (int i = 1; i <= BaseSamples; ++i)
        fs.push_back(fMax * i / BaseSamples);
    for (double f : {c.fr, c.fL, c.fH, c.ExactLow, c.ExactHigh})
        if (f > 0 && f < fMax)
            fs.push_back(f);
    std::sort(fs.begin(), fs.end());
    fs.erase(std::unique(fs.begin(), fs.end()), fs.end());

    std::vector<TCurvePoint> pts;
    pts.reserve(fs.size());
    for (double f : fs)
        pts.push_back(at(f));
    const double tolerance = c.Peak * StepOfPeak;
    for (int pass = 0; pass < MaxRefinements; ++pass) {
        std::vector<TCurvePoint> next;
        next.reserve(pts.size() * 2);
        next.push_back(pts.front());
        bool split = false;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const TCurvePoint& a = pts[i - 1];
            const TCurvePoint& b = pts[i];
            const double mid = (a.f + b.f) * 0.5;
            if (std::fabs(b.y - a.y) > tolerance && mid > a.f && mid < b.f) {
                next.push_back(at(mid));
                split = true;
            }
            next.push_back(b);
        }
        pts.swap(next);
        if (!split)
            break;
    }
    c.Samples = std::move(pts);

    c.Band.push_back(c.AtFL);
    for (const TCurvePoint& p : c.Samples)
        if (p.f > c.fL && p.f < c.fH)
            c.Band.push_back(p);
    c.Band.push_back(c.AtFH);
    return c;
}

} // namespace rlc
