#include "curveplot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Margin = 6;
constexpr qreal Gap = 3;
constexpr qreal TickLength = 4;
constexpr qreal SymbolWidth = 18;
constexpr qreal PointRadius = 4.5; // the exact points are 9 px circles
// The legend takes at most this share of the width and wraps its names within it.
constexpr qreal LegendShare = 0.3;
// Measured on the screen, drawn on paper too: room for glyphs a little wider there.
constexpr qreal Slack = 2;

const QColor BandFill(70, 130, 220, 70);
const QColor BandBorder(40, 90, 170);
const QColor CurveColour(20, 40, 120);
const QColor MarkColour(90, 90, 90);
const QColor LevelColour(210, 30, 30);
const QColor InPlotText(150, 0, 0);
const QColor ExactFill(210, 30, 30);
const QColor ExactBorder(120, 0, 0);
const QColor GridColour(225, 225, 225);
const QColor AxisColour(120, 120, 120);
const QColor TextColour(40, 40, 40);

// Each element's line, the same in the plot and in its legend.
QPen BandPen() { return QPen(BandBorder, 1); }
QPen CurvePen() { return QPen(CurveColour, 2); }
QPen MarkPen(qreal width) { return QPen(MarkColour, width, Qt::DashLine); }
QPen LevelPen() { return QPen(LevelColour, 1, Qt::DotLine); }
QPen ExactPen() { return QPen(ExactBorder, 1); }
constexpr qreal FrWidth = 1.5;

constexpr int LegendFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int VerticalFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The widget's font in pixels: a painter scaled onto paper then scales the words with the plot
// instead of sizing them again in points at the printer's resolution.
QFont PixelFont(const QFont& font)
{
    QFont f(font);
    f.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return f;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Keeps a box within [low, high] horizontally where it fits, else starts it at low.
QRectF ClampedX(QRectF box, qreal low, qreal high)
{
    if (box.right() > high)
        box.moveRight(high);
    if (box.left() < low)
        box.moveLeft(low);
    return box;
}

QRectF Inside(QRectF box, const QRectF& area)
{
    box = ClampedX(box, area.left(), area.right());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    if (box.top() < area.top())
        box.moveTop(area.top());
    return box;
}

QPolygonF Pixels(const TPlotLayout& layout, const QList<QPointF>& points)
{
    QPolygonF out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(layout.pixel(p));
    return out;
}

// The curve's samples lie closer than a pixel apart, and stroking a wide pen costs a pass per
// segment: the points nearer than MinStep to the last one kept are left out, except where
// the curve turns up or down, so that its peak stays where it is.
constexpr qreal MinStep = 1.5;

QPolygonF Thinned(const QPolygonF& line)
{
    if (line.size() < 3)
        return line;
    QPolygonF out;
    out.reserve(line.size());
    out.append(line.front());
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
        const QPointF d = line[i] - out.back();
        const bool turns = (line[i].y() - line[i - 1].y()) * (line[i + 1].y() - line[i].y()) < 0;
        if (turns || d.x() * d.x() + d.y() * d.y() >= MinStep * MinStep)
            out.append(line[i]);
    }
    out.append(line.back());
    return out;
}

} // namespace

QPointF TPlotLayout::pixel(QPointF value) const
{
    return {Plot.left() + value.x() / XMax * Plot.width(), Plot.bottom() - value.y() / YMax * Plot.height()};
}

namespace {

// A screen reader names the plot a chart, not an empty pane.
QAccessibleInterface* PlotAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("TCurvePlot") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

TCurvePlot::TCurvePlot(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(PlotAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// About as wide as the Solution window's plot: the window's layout sizes the note under the
// plot for this width, and then gives it the same lines at the width it has.
QSize TCurvePlot::sizeHint() const { return {1050, 240}; }

void TCurvePlot::setDrawing(TCurveDrawing drawing)
{
    if (drawing == drawing_)
        return;
    drawing_ = std::move(drawing);
    laidOut_ = false;
    update();
}

const TPlotLayout& TCurvePlot::layoutFor(QSize size) const
{
    const QFont font = PixelFont(this->font());
    if (laidOut_ && layout_.Size == size && layout_.Font == font)
        return layout_;
    TPlotLayout l;
    l.Size = size;
    l.Font = font;
    laidOut_ = true;
    const TCurveDrawing& d = drawing_;
    if (d.isEmpty()) {
        layout_ = std::move(l);
        return layout_;
    }
    l.XMax = d.Frequency.Max;
    l.YMax = d.Value.Max;
    const QFontMetricsF plain(font), bold(Bold(font));
    const qreal line = plain.height(), boldLine = bold.height();
    const qreal w = size.width(), h = size.height();
    const auto width = [&](const QString& text) { return plain.horizontalAdvance(text) + Slack; };

    // From the top: the judged axis's title, its labels and ticks; from the bottom the
    // frequency axis's title, labels and ticks.
    const qreal top = Margin + boldLine + line + TickLength;
    const qreal bottom = h - Margin - boldLine - Gap - line - TickLength;
    const qreal plotHeight = std::max<qreal>(1, bottom - top);
    // The value axis's title turned along the plot, wrapped where it is longer than the plot.
    const QRectF valueTitle =
        bold.boundingRect(QRectF(0, 0, plotHeight, 1e6), VerticalFlags, d.Value.Title).adjusted(0, 0, 0, Slack);
    qreal valueLabels = 0;
    for (const QString& label : d.Value.Labels)
        valueLabels = std::max(valueLabels, width(label));
    const qreal left = Margin + valueTitle.height() + Gap + valueLabels + Gap + TickLength;

    qreal legendText = 0;
    for (const QString& name : d.Legend)
        legendText = std::max(legendText, width(name));
    legendText = std::min(legendText, std::max<qreal>(SymbolWidth, w * LegendShare));
    const qreal legendLeft = w - Margin - legendText - 2 * Gap - SymbolWidth;
    // The last frequency label is centred on the plot's right edge.
    const qreal lastLabel = d.Frequency.Labels.isEmpty() ? 0 : width(d.Frequency.Labels.back());
    const qreal right = std::max(left + 1, legendLeft - std::max(3 * Gap, lastLabel / 2 + 2 * Gap));
    l.Plot = QRectF(left, top, right - left, plotHeight);
    const QRectF& plot = l.Plot;
    const QRectF all(0, 0, w, h);

    const auto place = [&](const QString& text, QRectF box, TPlotLayout::TTextRole role, bool vertical = false) {
        l.Texts.append({text, box, role, vertical});
    };
    // A single line centred on x, its top at y.
    const auto centred = [&](const QString& text, qreal x, qreal y, const QFontMetricsF& m) {
        const qreal tw = m.horizontalAdvance(text) + Slack;
        return QRectF(x - tw / 2, y, tw, m.height());
    };

    for (qsizetype i = 0; i < d.Frequency.Labels.size(); ++i) {
        const qreal x = l.pixel({d.Frequency.Values[i], 0}).x();
        // The first one clear of the value axis's lowest label.
        place(d.Frequency.Labels[i],
              ClampedX(centred(d.Frequency.Labels[i], x, plot.bottom() + TickLength, plain),
                       plot.left() - TickLength - Gap, w),
              TPlotLayout::trTick);
    }
    place(d.Frequency.Title,
          ClampedX(centred(d.Frequency.Title, plot.center().x(), plot.bottom() + TickLength + line + Gap, bold), 0,
                   legendLeft - Gap),
          TPlotLayout::trTitle);
    for (qsizetype i = 0; i < d.Value.Labels.size(); ++i) {
        const qreal y = l.pixel({0, d.Value.Values[i]}).y();
        const qreal tw = width(d.Value.Labels[i]);
        place(d.Value.Labels[i], QRectF(plot.left() - TickLength - Gap - tw, y - line / 2, tw, line),
              TPlotLayout::trTick);
    }
    place(d.Value.Title, QRectF(Margin, plot.top(), valueTitle.height(), plotHeight), TPlotLayout::trTitle, true);
    // Above the plot, clear of the value axis's labels and of the legend, each centred on its
    // value where there is room, else pushed aside from its neighbours.
    QList<QRectF> judged;
    for (qsizetype i = 0; i < d.Judged.Labels.size(); ++i)
        judged.append(
            centred(d.Judged.Labels[i], l.pixel({d.Judged.Values[i], 0}).x(), plot.top() - TickLength - line, plain));
    for (qsizetype i = 1; i < judged.size(); ++i)
        judged[i].moveLeft(std::max(judged[i].left(), judged[i - 1].right() + Gap));
    for (qsizetype i = judged.size() - 1; i >= 0; --i) {
        const qreal high = i + 1 < judged.size() ? judged[i + 1].left() - Gap : legendLeft - Gap;
        judged[i] = ClampedX(judged[i], plot.left(), high);
    }
    for (qsizetype i = 0; i < judged.size(); ++i)
        place(d.Judged.Labels[i], judged[i], TPlotLayout::trJudged);
    place(d.Judged.Title, ClampedX(centred(d.Judged.Title, plot.center().x(), Margin, bold), 0, legendLeft - Gap),
          TPlotLayout::trTitle);

    // The legend beside the plot, centred on it.
    QList<QRectF> boxes;
    qreal legendHeight = 0;
    for (const QString& name : d.Legend) {
        const QRectF box = plain.boundingRect(QRectF(0, 0, legendText, 1e6), LegendFlags, name);
        boxes.append(QRectF(0, 0, legendText, std::max(line, box.height())));
        legendHeight += boxes.back().height() + Gap;
    }
    qreal y = std::max(Margin, plot.center().y() - legendHeight / 2);
    for (qsizetype i = 0; i < d.Legend.size(); ++i) {
        l.LegendSymbols.append(QRectF(legendLeft, y, SymbolWidth, line));
        place(d.Legend[i], boxes[i].translated(legendLeft + SymbolWidth + 2 * Gap, y), TPlotLayout::trLegend);
        y += boxes[i].height() + Gap;
    }

    // The texts at points: −3 dB under its line near the left, the exact points' values
    // above it and outside the band, where the curve is lower than the line. Each ends dx
    // before its point where dx < 0, else starts dx after it.
    const auto at = [&](const TPlotText& t, qreal dx, bool above) {
        const QPointF p = l.pixel(t.At);
        const qreal tw = width(t.Text);
        const QRectF box(dx < 0 ? p.x() + dx - tw : p.x() + dx, above ? p.y() - Gap - line : p.y() + Gap, tw, line);
        place(t.Text, Inside(box, plot), TPlotLayout::trInPlot);
    };
    at(d.LevelLabel, Gap, false);
    at(d.LowLabel, -PointRadius - Gap, true);
    at(d.HighLabel, PointRadius + Gap, true);
    for (TPlotLayout::TText& t : l.Texts)
        if (t.Role != TPlotLayout::trInPlot)
            t.Box = Inside(t.Box, all);

    l.Curve = Thinned(Pixels(l, d.Curve));
    l.Band = Thinned(Pixels(l, d.Band));
    layout_ = std::move(l);
    return layout_;
}

void TCurvePlot::paint(QPainter& p, const QRect& target) const
{
    const TPlotLayout& l = layoutFor(target.size());
    const TCurveDrawing& d = drawing_;
    p.save();
    p.translate(target.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(QPointF(0, 0), target.size()), Qt::white);
    if (d.isEmpty()) {
        p.restore();
        return;
    }
    const QRectF& plot = l.Plot;
    const auto segment = [&](const QList<QPointF>& points) {
        if (points.size() == 2)
            p.drawLine(l.pixel(points[0]), l.pixel(points[1]));
    };

    p.setPen(QPen(GridColour, 1));
    for (double f : d.Frequency.Values)
        p.drawLine(QPointF(l.pixel({f, 0}).x(), plot.top()), QPointF(l.pixel({f, 0}).x(), plot.bottom()));
    for (double v : d.Value.Values)
        p.drawLine(QPointF(plot.left(), l.pixel({0, v}).y()), QPointF(plot.right(), l.pixel({0, v}).y()));

    p.save();
    p.setClipRect(plot.adjusted(-PointRadius - 1, -PointRadius - 1, PointRadius + 1, 1));
    p.setPen(BandPen());
    p.setBrush(BandFill);
    p.drawPolygon(l.Band);
    p.setBrush(Qt::NoBrush);
    p.setPen(CurvePen());
    p.drawPolyline(l.Curve);
    p.setPen(MarkPen(FrWidth));
    segment(d.Fr);
    p.setPen(MarkPen(1));
    segment(d.FL);
    segment(d.FH);
    p.setPen(LevelPen());
    segment(d.Level);
    p.setPen(ExactPen());
    p.setBrush(ExactFill);
    for (const QPointF& point : d.Exact)
        p.drawEllipse(l.pixel(point), PointRadius, PointRadius);
    p.restore();

    // The axes: the frequency axis below, the value axis left, the judged values above.
    p.setPen(QPen(AxisColour, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.topLeft(), plot.topRight());
    for (double f : d.Frequency.Values) {
        const qreal x = l.pixel({f, 0}).x();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + TickLength));
    }
    for (double v : d.Value.Values) {
        const qreal y = l.pixel({0, v}).y();
        p.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
    }
    for (double f : d.Judged.Values) {
        const qreal x = l.pixel({f, 0}).x();
        p.drawLine(QPointF(x, plot.top() - TickLength), QPointF(x, plot.top()));
    }

    const QFont bold = Bold(l.Font);
    for (const TPlotLayout::TText& t : l.Texts) {
        p.setFont(t.Role == TPlotLayout::trTitle ? bold : l.Font);
        p.setPen(t.Role == TPlotLayout::trInPlot ? InPlotText : TextColour);
        if (t.Vertical) {
            p.save();
            p.translate(t.Box.center());
            p.rotate(-90);
            p.drawText(QRectF(-t.Box.height() / 2, -t.Box.width() / 2, t.Box.height(), t.Box.width()), VerticalFlags,
                       t.Text);
            p.restore();
        } else {
            p.drawText(t.Box, t.Role == TPlotLayout::trLegend ? LegendFlags : int(Qt::AlignCenter), t.Text);
        }
    }

    // The legend's symbols, drawn as their elements are.
    for (qsizetype i = 0; i < l.LegendSymbols.size(); ++i) {
        const QRectF s = l.LegendSymbols[i];
        const QPointF mid(s.left(), s.center().y()), end(s.right(), s.center().y());
        switch (i) {
        case 0:
            p.setPen(BandPen());
            p.setBrush(BandFill);
            p.drawRect(QRectF(s.left() + 2, s.center().y() - 5, s.width() - 4, 10));
            break;
        case 1:
            p.setPen(CurvePen());
            p.drawLine(mid, end);
            break;
        case 2:
            p.setPen(MarkPen(FrWidth));
            p.drawLine(mid, end);
            break;
        case 3:
            p.setPen(LevelPen());
            p.drawLine(mid, end);
            break;
        default:
            p.setPen(ExactPen());
            p.setBrush(ExactFill);
            p.drawEllipse(s.center(), PointRadius, PointRadius);
            break;
        }
    }
    p.restore();
}

void TCurvePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, rect());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}
