#include "resonancechart.h"

#include "wrappedlabel.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Hz(double f, const rlc::TNumberFormat& format)
{
    return QString::fromStdString(rlc::FormatValue(f, 2, format)) + QStringLiteral(" Hz");
}

QList<QPointF> Points(const std::vector<rlc::TCurvePoint>& points)
{
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const rlc::TCurvePoint& p : points)
        out.append({p.f, p.y});
    return out;
}

// Tick labels made by FormatValue, so they carry the user's decimal separator and can
// never disagree with the numbers in the boxes.
void Refill(QCategoryAxis* a, const rlc::TCurveAxis& axis, const rlc::TNumberFormat& format)
{
    for (const QString& label : a->categoriesLabels())
        a->remove(label);
    a->setRange(0, axis.Max);
    a->setStartValue(0);
    for (double tick : axis.Ticks)
        a->append(QString::fromStdString(rlc::FormatValue(tick, axis.Decimals, format)), tick);
}

// A text at a point of the plot: a series of one invisible point whose label is the text.
QScatterSeries* MakeLabel(QObject* parent, const QString& name, const QColor& color)
{
    auto* label = new QScatterSeries(parent);
    label->setObjectName(name);
    label->setMarkerSize(1);
    label->setColor(Qt::transparent);
    label->setBorderColor(Qt::transparent);
    label->setPointLabelsVisible(true);
    label->setPointLabelsClipping(false);
    label->setPointLabelsColor(color);
    return label;
}

void SetLabel(QScatterSeries* label, QPointF at, const QString& text)
{
    label->replace(QList<QPointF>{at});
    // No placeholder: the text is FormatValue's, never Qt's own rendering of the number.
    label->setPointLabelsFormat(QString(text).replace(QLatin1Char('@'), QString()));
}

// A dashed line from the axis up to the curve, named by its symbol.
QLineSeries* MakeMark(QObject* parent, const QString& name, qreal width)
{
    auto* mark = new QLineSeries(parent);
    mark->setObjectName(name);
    mark->setName(name);
    mark->setPen(QPen(QColor(90, 90, 90), width, Qt::DashLine));
    return mark;
}

void SetMark(QLineSeries* mark, const rlc::TCurvePoint& at) { mark->replace(QList<QPointF>{{at.f, 0}, {at.f, at.y}}); }

// The share of the axis that one label of the judged values needs on a chart as wide as the
// Solution window's.
constexpr double LabelShare = 0.11;

// fL, fr and fH at their judged values, above the plot where the dashed lines meet it. Where
// the band is too narrow for three labels, one label at fr names all three.
void RefillJudged(QCategoryAxis* axis, const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format)
{
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setRange(0, curve.FrequencyAxis.Max);
    axis->setStartValue(0);
    auto label = [&](const char* symbol, double f) {
        return QString::fromLatin1(symbol) + QStringLiteral(" = ") +
               QString::fromStdString(rlc::FormatValue(f, 2, format));
    };
    const double room = curve.FrequencyAxis.Max * LabelShare;
    if (curve.fr - curve.fL >= room && curve.fH - curve.fr >= room) {
        axis->append(label("fL", curve.fL), curve.fL);
        axis->append(label("fr", curve.fr), curve.fr);
        axis->append(label("fH", curve.fH), curve.fH);
    } else {
        axis->append(label("fL", curve.fL) + QStringLiteral(", ") + label("fr", curve.fr) + QStringLiteral(", ") +
                         label("fH", curve.fH),
                     curve.fr);
    }
}

// The same points on the same axes: nothing to draw again.
bool SameDrawing(const rlc::TResonanceCurve& a, const rlc::TResonanceCurve& b)
{
    const auto same = [](const rlc::TCurvePoint& p, const rlc::TCurvePoint& q) { return p.f == q.f && p.y == q.y; };
    const auto sameAll = [&](const std::vector<rlc::TCurvePoint>& p, const std::vector<rlc::TCurvePoint>& q) {
        return std::equal(p.begin(), p.end(), q.begin(), q.end(), same);
    };
    return a.CircuitType == b.CircuitType && a.fr == b.fr && a.fL == b.fL && a.fH == b.fH &&
           a.HalfPower == b.HalfPower && a.ExactLow == b.ExactLow && a.ExactHigh == b.ExactHigh &&
           same(a.AtFr, b.AtFr) && same(a.AtFL, b.AtFL) && same(a.AtFH, b.AtFH) && same(a.AtExactLow, b.AtExactLow) &&
           same(a.AtExactHigh, b.AtExactHigh) && sameAll(a.Samples, b.Samples) && sameAll(a.Band, b.Band) &&
           a.FrequencyAxis.Ticks == b.FrequencyAxis.Ticks && a.FrequencyAxis.Decimals == b.FrequencyAxis.Decimals &&
           a.ValueAxis.Ticks == b.ValueAxis.Ticks && a.ValueAxis.Decimals == b.ValueAxis.Decimals;
}

} // namespace

TResonanceChart::TResonanceChart(QWidget* parent) : QWidget(parent)
{
    for (QChart** chart : {&blank_, &full_}) {
        *chart = new QChart;
        (*chart)->setBackgroundRoundness(0);
        (*chart)->setMargins({4, 4, 4, 4});
        (*chart)->legend()->setAlignment(Qt::AlignRight);
    }
    view_ = new QChartView(blank_, this);
    view_->setObjectName(QStringLiteral("chResonance"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(240);
    view_->setAccessibleName(tr("Resonance curve"));

    // An area series does not own its edges; as its children they go with it.
    band_ = new QAreaSeries(this);
    band_->setUpperSeries(new QLineSeries(band_));
    band_->setLowerSeries(new QLineSeries(band_));
    band_->setObjectName(QStringLiteral("band"));
    band_->setColor(QColor(70, 130, 220, 70));
    band_->setBorderColor(QColor(40, 90, 170));
    line_ = new QLineSeries(this);
    line_->setObjectName(QStringLiteral("curve"));
    line_->setPen(QPen(QColor(20, 40, 120), 2));
    fr_ = MakeMark(this, QStringLiteral("fr"), 1.5);
    fL_ = MakeMark(this, QStringLiteral("fL"), 1);
    fH_ = MakeMark(this, QStringLiteral("fH"), 1);
    level_ = new QLineSeries(this);
    level_->setObjectName(QStringLiteral("halfPower"));
    level_->setPen(QPen(QColor(210, 30, 30), 1, Qt::DotLine));
    levelLabel_ = MakeLabel(this, QStringLiteral("halfPowerLabel"), QColor(150, 0, 0));
    exact_ = new QScatterSeries(this);
    exact_->setObjectName(QStringLiteral("exact"));
    exact_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    exact_->setMarkerSize(9);
    exact_->setColor(QColor(210, 30, 30));
    exact_->setBorderColor(QColor(120, 0, 0));
    lowLabel_ = MakeLabel(this, QStringLiteral("exactLowLabel"), QColor(150, 0, 0));
    highLabel_ = MakeLabel(this, QStringLiteral("exactHighLabel"), QColor(150, 0, 0));
    for (QCategoryAxis** axis : {&x_, &y_, &judged_}) {
        *axis = new QCategoryAxis(this);
        (*axis)->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    judged_->setObjectName(QStringLiteral("judged"));
    judged_->setGridLineVisible(false);

    note_ = new TWrappedLabel(this);
    note_->setObjectName(QStringLiteral("laCurveNote"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addWidget(note_);
    // Tab reaches the plot, whose description a screen reader speaks; a policy of our own
    // lets a window place the chart in its tab order.
    setFocusPolicy(view_->focusPolicy());
    setFocusProxy(view_);
    addSeries();
    clear();
}

TResonanceChart::~TResonanceChart()
{
    // The view deletes the chart it shows.
    delete (view_->chart() == full_ ? blank_ : full_);
}

QChart* TResonanceChart::chart() const { return view_->chart(); }
QString TResonanceChart::note() const { return note_->text(); }
QString TResonanceChart::summary() const { return view_->accessibleDescription(); }
bool TResonanceChart::isEmpty() const { return chart()->series().isEmpty(); }

QList<QAbstractSeries*> TResonanceChart::allSeries() const
{
    // In drawing order: the labels above what they name.
    return {band_, line_, fr_, fL_, fH_, level_, levelLabel_, exact_, lowLabel_, highLabel_};
}

void TResonanceChart::addSeries()
{
    for (QAbstractSeries* s : allSeries())
        full_->addSeries(s);
    // The legend names what is drawn; fL and fH are drawn like fr, the labels are text.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{fL_, fH_, levelLabel_, lowLabel_, highLabel_})
        for (QLegendMarker* marker : full_->legend()->markers(s))
            marker->setVisible(false);
}

// An axis on a chart lays out all its labels again at every change, so the axes are
// refilled off the chart.
void TResonanceChart::attachAxes(bool on)
{
    if (on == axesAttached_)
        return;
    for (QCategoryAxis* a : {x_, y_, judged_}) {
        if (on) {
            full_->addAxis(a, a == x_ ? Qt::AlignBottom : a == y_ ? Qt::AlignLeft : Qt::AlignTop);
        } else {
            full_->removeAxis(a);
            a->setParent(this);
        }
    }
    if (on)
        for (QAbstractSeries* s : full_->series()) {
            s->attachAxis(x_);
            s->attachAxis(y_);
        }
    axesAttached_ = on;
}

QList<QXYSeries*> TResonanceChart::pointSeries() const
{
    return {band_->upperSeries(),
            band_->lowerSeries(),
            line_,
            fr_,
            fL_,
            fH_,
            level_,
            levelLabel_,
            exact_,
            lowLabel_,
            highLabel_};
}

void TResonanceChart::clear()
{
    if (view_->chart() == full_) {
        // The filled chart keeps its series and their legend, which cost more to make again
        // than all the rest, and the view shows an empty chart instead. Without points, the
        // next exercise's axes and layout restroke nothing.
        for (QXYSeries* s : pointSeries())
            if (s->count() > 0)
                s->clear();
        attachAxes(false);
        view_->setChart(blank_);
    }
    note_->clear();
    view_->setAccessibleDescription(tr("No exercise has been checked yet."));
}

void TResonanceChart::showExercise(const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format)
{
    const bool series = curve.CircuitType == rlc::ctSeries;
    auto value = [&](double y) {
        return QString::fromStdString(rlc::FormatValue(y, 2, format)) +
               (series ? QStringLiteral(" A") : QStringLiteral(" Ω"));
    };
    const QString exactName = series ? tr("exact half-power points") : tr("exact points where |Z| = R/√2");
    const QString minus3dB = tr("−3 dB");

    band_->setName(tr("program's band, fL to fH"));
    line_->setName(series ? tr("I(f)") : tr("|Z|(f)"));
    level_->setName(tr("%1, peak ÷ √2").arg(minus3dB));
    exact_->setName(exactName);
    x_->setTitleText(tr("Frequency f (Hz)"));
    y_->setTitleText(series ? tr("Current I (A)") : tr("Impedance |Z| (Ω)"));
    judged_->setTitleText(tr("Judged values (Hz)"));
    if (view_->chart() != full_ || !SameDrawing(drawn_, curve) ||
        drawnFormat_.DecimalSeparator != format.DecimalSeparator ||
        drawnFormat_.ThousandSeparator != format.ThousandSeparator)
        draw(curve, format);
    // Texts at one point each, in the language of the moment.
    SetLabel(levelLabel_, {curve.FrequencyAxis.Max * 0.02, curve.HalfPower}, minus3dB);
    SetLabel(lowLabel_, {curve.AtExactLow.f, curve.AtExactLow.y}, Hz(curve.ExactLow, format));
    SetLabel(highLabel_, {curve.AtExactHigh.f, curve.AtExactHigh.y}, Hz(curve.ExactHigh, format));

    note_->setText(tr("BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the "
                      "high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about "
                      "BW² ÷ (8·fr) = %5).")
                       .arg(exactName, Hz(curve.ExactLow, format), Hz(curve.ExactHigh, format),
                            Hz(curve.ExactShift, format), Hz(curve.Shift, format)));

    view_->setAccessibleDescription(
        tr("Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program's band "
           "runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the "
           "frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line "
           "at %10, the peak ÷ √2.")
            .arg(series ? tr("series") : tr("parallel"), series ? tr("current") : tr("impedance"), value(curve.Peak),
                 Hz(curve.fr, format), Hz(curve.fL, format), Hz(curve.fH, format), exactName,
                 Hz(curve.ExactLow, format), Hz(curve.ExactHigh, format))
            .arg(value(curve.HalfPower)));
}

// Every stroke of a series on screen costs a pass over its points, and any change of an axis
// or of the plot area strokes every series that has points again. So the series are emptied,
// the axes refilled and the chart laid out first; then each series gets its points once.
void TResonanceChart::draw(const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format)
{
    for (QXYSeries* s : pointSeries())
        if (s->count() > 0)
            s->clear();
    attachAxes(false);
    Refill(x_, curve.FrequencyAxis, format);
    Refill(y_, curve.ValueAxis, format);
    RefillJudged(judged_, curve, format);
    if (view_->chart() != full_)
        view_->setChart(full_);
    attachAxes(true);
    full_->layout()->activate();

    band_->lowerSeries()->replace(QList<QPointF>{{curve.fL, 0}, {curve.fH, 0}});
    band_->upperSeries()->replace(Points(curve.Band));
    line_->replace(Points(curve.Samples));
    SetMark(fr_, curve.AtFr);
    SetMark(fL_, curve.AtFL);
    SetMark(fH_, curve.AtFH);
    // The level of the exact points, across the plot.
    level_->replace(QList<QPointF>{{0, curve.HalfPower}, {curve.FrequencyAxis.Max, curve.HalfPower}});
    exact_->replace(Points({curve.AtExactLow, curve.AtExactHigh}));
    drawn_ = curve;
    drawnFormat_ = format;
}
