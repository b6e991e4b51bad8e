// The resonance curve of the exercise on screen, with the program's band and the exact
// 1/√2 points, drawn from the engine's numbers.
#pragma once

#include "formatting.h"
#include "resonancecurve.h"

#include <QWidget>

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;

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
    void attach();
    // The series and axes are made once and only refilled: building them anew costs more
    // than the rest of the window.
    QChartView* view_ = nullptr;
    QAreaSeries* band_ = nullptr;
    QLineSeries* line_ = nullptr;
    QLineSeries* fr_ = nullptr;
    QScatterSeries* exact_ = nullptr;
    QCategoryAxis* x_ = nullptr;
    QCategoryAxis* y_ = nullptr;
    bool attached_ = false;
    QLabel* note_ = nullptr;
};
