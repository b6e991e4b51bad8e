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
void Refill(QCategoryAxis* a, const rlc::TCurveAxis& axis, const QString& title,
            const rlc::TNumberFormat& format)
{
    for (const QString& label : a->categoriesLabels())
        a->remove(label);
    a->setTitleText(title);
    a->setRange(0, axis.Max);
    a->setStartValue(0);
    for (double tick : axis.Ticks)
        a->append(QString::fromStdString(rlc::FormatValue(tick, axis.Decimals, format)), tick);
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
    fr_ = new QLineSeries(this);
    fr_->setObjectName(QStringLiteral("fr"));
    fr_->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
    exact_ = new QScatterSeries(this);
    exact_->setObjectName(QStringLiteral("exact"));
    exact_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    exact_->setMarkerSize(9);
    exact_->setColor(QColor(210, 30, 30));
    exact_->setBorderColor(QColor(120, 0, 0));
    for (QCategoryAxis** axis : {&x_, &y_}) {
        *axis = new QCategoryAxis(this);
        (*axis)->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }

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

void TResonanceChart::attach()
{
    if (attached_)
        return;
    QChart* c = chart();
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{band_, line_, fr_, exact_})
        c->addSeries(s);
    c->addAxis(x_, Qt::AlignBottom);
    c->addAxis(y_, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(x_);
        s->attachAxis(y_);
    }
    attached_ = true;
}

void TResonanceChart::clear()
{
    if (attached_) {
        // Detached, not deleted: the next exercise refills the same ones.
        QChart* c = chart();
        for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{band_, line_, fr_, exact_}) {
            c->removeSeries(s);
            s->setParent(this);
        }
        for (QCategoryAxis* a : {x_, y_}) {
            c->removeAxis(a);
            a->setParent(this);
        }
        attached_ = false;
    }
    chart()->setTitle({});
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
    const QString exactName = series ? tr("exact half-power points")
                                     : tr("exact points where |Z| = R/√2");

    band_->upperSeries()->replace(Points(curve.Band));
    band_->lowerSeries()->replace(QList<QPointF>{{curve.fL, 0}, {curve.fH, 0}});
    band_->setName(tr("program's band, fL to fH"));
    line_->replace(Points(curve.Samples));
    line_->setName(series ? tr("I(f)") : tr("|Z|(f)"));
    fr_->replace(QList<QPointF>{{curve.fr, 0}, {curve.AtFr.f, curve.AtFr.y}});
    fr_->setName(tr("fr"));
    exact_->replace(Points({curve.AtExactLow, curve.AtExactHigh}));
    exact_->setName(exactName);
    Refill(x_, curve.FrequencyAxis, tr("Frequency f (Hz)"), format);
    Refill(y_, curve.ValueAxis, series ? tr("Current I (A)") : tr("Impedance |Z| (Ω)"), format);
    attach();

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
