// A resonance curve painted with QPainter from a description of everything on it. The same
// description and the same placement paint the screen and the paper, and the tests read them.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// A text at a point of the plot, in the curve's units.
struct TPlotText {
    QString Text;
    QPointF At;
    bool operator==(const TPlotText&) const = default;
};

// An axis from 0 to Max with a label at each of Values.
struct TPlotAxis {
    QString Title;
    double Max = 0;
    QList<double> Values;
    QStringList Labels;
    bool operator==(const TPlotAxis&) const = default;
};

// What the plot shows, in hertz and in amperes or ohms. Empty: a blank plot without axes.
struct TCurveDrawing {
    TPlotAxis Frequency; // below the plot, with a grid line at each label
    TPlotAxis Value;     // left of it, with a grid line at each label
    TPlotAxis Judged;    // above it, no grid
    QList<QPointF> Band; // its outline: up from (fL, 0), along the curve, down to (fH, 0)
    QList<QPointF> Curve;
    QList<QPointF> Fr, FL, FH; // dashed, from the axis up to the curve
    QList<QPointF> Level;      // the −3 dB line, dotted across the plot
    QList<QPointF> Exact;      // the two exact points
    TPlotText LevelLabel;      // just under the −3 dB line
    TPlotText LowLabel;        // above the line, left of the lower exact point
    TPlotText HighLabel;       // above the line, right of the upper one
    // In this order: the band, the curve, fr, the −3 dB line, the exact points.
    QStringList Legend;

    bool isEmpty() const { return Curve.isEmpty(); }
    bool operator==(const TCurveDrawing&) const = default;
};

// Where each part of a drawing goes on a rectangle of a given size in a given font.
struct TPlotLayout {
    enum TTextRole { trTick, trTitle, trJudged, trLegend, trInPlot };
    struct TText {
        QString Text;
        QRectF Box; // where it is drawn; a vertical title is drawn turned inside its box
        TTextRole Role = trTick;
        bool Vertical = false;
    };
    QSize Size;
    QFont Font;
    QRectF Plot; // the area of the axes' ranges, 0 to XMax and 0 to YMax
    double XMax = 1, YMax = 1;
    QList<QRectF> LegendSymbols; // one per legend name
    QList<TText> Texts;          // every text on the plot, its legend included
    QPolygonF Curve, Band;       // in pixels, without the points a pen would not show

    QPointF pixel(QPointF value) const;
};

class TCurvePlot : public QWidget {
    Q_OBJECT

public:
    explicit TCurvePlot(QWidget* parent = nullptr);

    // A drawing equal to the one shown changes nothing, and is not painted again.
    void setDrawing(TCurveDrawing drawing);
    const TCurveDrawing& drawing() const { return drawing_; }

    // The placement at the widget's size, which paintEvent uses.
    const TPlotLayout& layout() const { return layoutFor(size()); }
    // Paints into `target` of any painter, in its units: on paper, scale the painter so that
    // `target` is about the window's size, for the words to keep their size to the plot.
    void paint(QPainter& painter, const QRect& target) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TPlotLayout& layoutFor(QSize size) const;

    TCurveDrawing drawing_;
    // Placed for one size and font at a time, when first painted at that size.
    mutable TPlotLayout layout_;
    mutable bool laidOut_ = false;
};
