// The resonance curve of an exercise: current (series) or impedance (parallel) against
// frequency, its band and its exact 1/√2 points, ready to be drawn.
#pragma once

#include "quantities.h"

#include <vector>

namespace rlc {

struct TCurvePoint {
    double f = 0; // hertz
    double y = 0; // ampere (series) or ohm (parallel)
};

// A linear axis from 0 to Max with a tick every Step; Decimals is enough to write any tick.
struct TCurveAxis {
    double Max = 0;
    double Step = 0;
    int Decimals = 0;
    std::vector<double> Ticks; // 0, Step, 2·Step, ..., Max
};

struct TResonanceCurve {
    TCircuitType CircuitType = ctSeries;
    // What the exercise holds: the program's fr, BW, fL = fr − BW/2 and fH = fr + BW/2.
    double fr = 0, BW = 0, fL = 0, fH = 0;
    double Peak = 0;      // VS ÷ R (series) or R (parallel): the curve's value at fr
    double HalfPower = 0; // Peak ÷ √2, the level of the exact points: 3 dB below the peak
    // Where the curve truly falls to Peak/√2: √(fr² + (BW/2)²) ∓ BW/2.
    double ExactLow = 0, ExactHigh = 0;
    // How far the exact points lie above fL and fH: ExactLow − fL, and to first order in
    // BW/fr its estimate BW² ÷ (8·fr), which overstates it at a low Q.
    double ExactShift = 0;
    double Shift = 0;

    TCurvePoint AtFr, AtFL, AtFH, AtExactLow, AtExactHigh; // points on the curve
    std::vector<TCurvePoint> Samples;                      // ascending in f, all above 0 Hz, through every point above
    std::vector<TCurvePoint> Band;                         // the part of Samples from fL to fH, both ends included
    TCurveAxis FrequencyAxis, ValueAxis;
};

// The curve's value at f > 0 with pi as 3.14; C in microfarads. At f = 0 both circuits
// short out, so 0 is returned there as the limit (no formula is evaluated).
double SeriesCurrent(double VS, double R, double L, double C, double f);
double ParallelImpedance(double R, double L, double C, double f);

// The closed form of the two frequencies where the curve falls to 1/√2 of its peak.
void ExactBandEdges(double fr, double BW, double& low, double& high);

// The finest tick step of 1, 2 or 5 times a power of ten that reaches at least `least`
// in at most maxSteps steps.
TCurveAxis NiceAxis(double least, int maxSteps);

// The curve of an accepted exercise, from its answers in field order.
TResonanceCurve ResonanceCurve(TCircuitType CircuitType, const TAnswers& Answers);

} // namespace rlc
