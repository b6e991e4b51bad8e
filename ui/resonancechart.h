// The resonance curve of the exercise on screen, with the program's band and the exact
// 1/√2 points, drawn from the engine's numbers.
#pragma once

#include "formatting.h"
#include "resonancecurve.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;

class TResonanceChart : public QWidget {
    Q_OBJECT

public:
    explicit TResonanceChart(QWidget* parent = nullptr);

    // Replaces whatever is shown; every number is written with FormatValue in `format`.
    void showExercise(const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format);
    // No curve, no axes, no note.
    void clear();

    bool isEmpty() const;
    QChart* chart() const;
    // The line under the plot, and what a screen reader is told about the curve.
    QString note() const;
    QString summary() const;

private:
    QChartView* view_ = nullptr;
    QLabel* note_ = nullptr;
};
