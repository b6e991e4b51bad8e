// The resonance curve of the exercise on screen, with the program's band and the exact
// 1/√2 points, drawn from the engine's numbers.
#pragma once

#include "formatting.h"
#include "resonancecurve.h"

#include <QWidget>

class QAbstractSeries;
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QXYSeries;

class TResonanceChart : public QWidget {
    Q_OBJECT

public:
    explicit TResonanceChart(QWidget* parent = nullptr);
    ~TResonanceChart() override;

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
    void addSeries();
    void attachAxes(bool on);
    void draw(const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format);
    QList<QAbstractSeries*> allSeries() const;
    QList<QXYSeries*> pointSeries() const;
    // The series and axes are made once and only refilled: building them anew costs more
    // than the rest of the window. The series stay in their chart; without an exercise the
    // view shows the blank one.
    QChartView* view_ = nullptr;
    QChart* blank_ = nullptr;
    QChart* full_ = nullptr;
    QAreaSeries* band_ = nullptr;
    QLineSeries* line_ = nullptr;
    QLineSeries* fr_ = nullptr;
    QLineSeries* fL_ = nullptr;
    QLineSeries* fH_ = nullptr;
    QLineSeries* level_ = nullptr; // −3 dB, through the exact points
    QScatterSeries* levelLabel_ = nullptr;
    QScatterSeries* exact_ = nullptr;
    QScatterSeries* lowLabel_ = nullptr;
    QScatterSeries* highLabel_ = nullptr;
    QCategoryAxis* x_ = nullptr;
    QCategoryAxis* y_ = nullptr;
    QCategoryAxis* judged_ = nullptr; // fL, fr and fH above the plot
    bool axesAttached_ = false;
    rlc::TResonanceCurve drawn_; // what the series hold while the view shows them
    rlc::TNumberFormat drawnFormat_;
    QLabel* note_ = nullptr;
};
