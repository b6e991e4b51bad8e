// The resonance curve of the exercise on screen, with the program's band and the exact
// 1/√2 points, drawn from the engine's numbers.
#pragma once

#include "curveplot.h"
#include "formatting.h"
#include "resonancecurve.h"

#include <QWidget>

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
    // Everything on the plot, as it is painted.
    const TCurveDrawing& drawing() const;
    TCurvePlot* plot() const { return plot_; }
    // The plot on any painter, into `target` in its units (see TCurvePlot::paint).
    void paint(QPainter& painter, const QRect& target) const;
    // The line under the plot, and what a screen reader is told about the curve.
    QString note() const;
    QString summary() const;

private:
    TCurvePlot* plot_ = nullptr;
    QLabel* note_ = nullptr;
};
