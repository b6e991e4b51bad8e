#include "resonancechart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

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
QCategoryAxis* Axis(const rlc::TCurveAxis& axis, const QString& title,
                    const rlc::TNumberFormat& format)
{
    auto* a = new QCategoryAxis;
    a->setTitleText(title);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setRange(0, axis.Max);
    a->setStartValue(0);
    for (double tick : axis.Ticks)
        a->append(QString::fromStdString(rlc::FormatValue(tick, axis.Decimals, format)), tick);
    return a;
}

} // namespace

TResonanceChart::TResonanceChart(QWidget* parent) : QWidget(parent)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignRight);
    view_ = new QChartView(chart, this);
    view_->setObjectName(QStringLiteral("chResonance"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(240);
    view_->setAccessibleName(tr("Resonance curve"));

    note_ = new QLabel(this);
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
    clear();
}

QChart* TResonanceChart::chart() const { return view_->chart(); }
QString TResonanceChart::note() const { return note_->text(); }
QString TResonanceChart::summary() const { return view_->accessibleDescription(); }
bool TResonanceChart::isEmpty() const { return chart()->series().isEmpty(); }

void TResonanceChart::clear()
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    c->setTitle({});
    note_->clear();
    view_->setAccessibleDescription(tr("No exercise has been checked yet."));
}

void TResonanceChart::showExercise(const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format)
{
    clear();
    QChart* c = chart();
    const bool series = curve.CircuitType == rlc::ctSeries;
    auto value = [&](double y) {
        return QString::fromStdString(rlc::FormatValue(y, 2, format)) +
               (series ? QStringLiteral(" A") : QStringLiteral(" Ω"));
    };
    const QString exactName = series ? tr("exact half-power points")
                                     : tr("exact points where |Z| = R/√2");

    // An area series does not own its edges; as its children they go with it.
    auto* band = new QAreaSeries;
    band->setUpperSeries(new QLineSeries(band));
    band->setLowerSeries(new QLineSeries(band));
    band->setObjectName(QStringLiteral("band"));
    band->upperSeries()->append(Points(curve.Band));
    band->lowerSeries()->append({{curve.fL, 0}, {curve.fH, 0}});
    band->setName(tr("program's band, fL to fH"));
    band->setColor(QColor(70, 130, 220, 70));
    band->setBorderColor(QColor(40, 90, 170));
    c->addSeries(band);

    auto* line = new QLineSeries;
    line->setObjectName(QStringLiteral("curve"));
    line->append(Points(curve.Samples));
    line->setName(series ? tr("I(f)") : tr("|Z|(f)"));
    line->setPen(QPen(QColor(20, 40, 120), 2));
    c->addSeries(line);

    auto* fr = new QLineSeries;
    fr->setObjectName(QStringLiteral("fr"));
    fr->append({{curve.fr, 0}, {curve.AtFr.f, curve.AtFr.y}});
    fr->setName(tr("fr"));
    fr->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
    c->addSeries(fr);

    auto* exact = new QScatterSeries;
    exact->setObjectName(QStringLiteral("exact"));
    exact->append(Points({curve.AtExactLow, curve.AtExactHigh}));
    exact->setName(exactName);
    exact->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    exact->setMarkerSize(9);
    exact->setColor(QColor(210, 30, 30));
    exact->setBorderColor(QColor(120, 0, 0));
    c->addSeries(exact);

    QCategoryAxis* x = Axis(curve.FrequencyAxis, tr("Frequency f (Hz)"), format);
    QCategoryAxis* y = Axis(curve.ValueAxis, series ? tr("Current I (A)") : tr("Impedance |Z| (Ω)"), format);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }

    note_->setText(
        tr("BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the "
           "high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about "
           "BW² ÷ (8·fr) = %5).")
            .arg(exactName, Hz(curve.ExactLow, format), Hz(curve.ExactHigh, format),
                 Hz(curve.ExactShift, format), Hz(curve.Shift, format)));

    view_->setAccessibleDescription(
        tr("Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program's band "
           "runs from fL = %5 to fH = %6; the %7 are at %8 and %9.")
            .arg(series ? tr("series") : tr("parallel"), series ? tr("current") : tr("impedance"),
                 value(curve.Peak), Hz(curve.fr, format), Hz(curve.fL, format),
                 Hz(curve.fH, format), exactName, Hz(curve.ExactLow, format),
                 Hz(curve.ExactHigh, format)));
}
