#include "resonancechart.h"

#include "wrappedlabel.h"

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
TPlotAxis Axis(const QString& title, const rlc::TCurveAxis& axis, const rlc::TNumberFormat& format)
{
    TPlotAxis a{title, axis.Max, {}, {}};
    for (double tick : axis.Ticks) {
        a.Values.append(tick);
        a.Labels.append(QString::fromStdString(rlc::FormatValue(tick, axis.Decimals, format)));
    }
    return a;
}

// The share of the axis that one label of the judged values needs on a chart as wide as the
// Solution window's.
constexpr double LabelShare = 0.11;

// fL, fr and fH at their judged values, above the plot where the dashed lines meet it. Where
// the band is too narrow for three labels, one label at fr names all three.
TPlotAxis Judged(const QString& title, const rlc::TResonanceCurve& curve, const rlc::TNumberFormat& format)
{
    TPlotAxis axis{title, curve.FrequencyAxis.Max, {}, {}};
    auto label = [&](const char* symbol, double f) {
        return QString::fromLatin1(symbol) + QStringLiteral(" = ") +
               QString::fromStdString(rlc::FormatValue(f, 2, format));
    };
    const double room = curve.FrequencyAxis.Max * LabelShare;
    if (curve.fr - curve.fL >= room && curve.fH - curve.fr >= room) {
        axis.Values = {curve.fL, curve.fr, curve.fH};
        axis.Labels = {label("fL", curve.fL), label("fr", curve.fr), label("fH", curve.fH)};
    } else {
        axis.Values = {curve.fr};
        axis.Labels = {label("fL", curve.fL) + QStringLiteral(", ") + label("fr", curve.fr) + QStringLiteral(", ") +
                       label("fH", curve.fH)};
    }
    return axis;
}

// A dashed line from the axis up to the curve.
QList<QPointF> Mark(const rlc::TCurvePoint& at) { return {{at.f, 0}, {at.f, at.y}}; }

} // namespace

TResonanceChart::TResonanceChart(QWidget* parent) : QWidget(parent)
{
    plot_ = new TCurvePlot(this);
    plot_->setObjectName(QStringLiteral("chResonance"));
    plot_->setMinimumHeight(240);
    plot_->setAccessibleName(tr("Resonance curve"));

    note_ = new TWrappedLabel(this);
    note_->setObjectName(QStringLiteral("laCurveNote"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_, 1);
    layout->addWidget(note_);
    // Tab reaches the plot, whose description a screen reader speaks; a policy of our own
    // lets a window place the chart in its tab order.
    setFocusPolicy(plot_->focusPolicy());
    setFocusProxy(plot_);
    clear();
}

const TCurveDrawing& TResonanceChart::drawing() const { return plot_->drawing(); }
void TResonanceChart::paint(QPainter& painter, const QRect& target) const { plot_->paint(painter, target); }
QString TResonanceChart::note() const { return note_->text(); }
QString TResonanceChart::summary() const { return plot_->accessibleDescription(); }
bool TResonanceChart::isEmpty() const { return drawing().isEmpty(); }

void TResonanceChart::clear()
{
    plot_->setDrawing({});
    note_->clear();
    plot_->setAccessibleDescription(tr("No exercise has been checked yet."));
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

    TCurveDrawing d;
    d.Frequency = Axis(tr("Frequency f (Hz)"), curve.FrequencyAxis, format);
    d.Value = Axis(series ? tr("Current I (A)") : tr("Impedance |Z| (Ω)"), curve.ValueAxis, format);
    d.Judged = Judged(tr("Judged values (Hz)"), curve, format);
    d.Band.reserve(static_cast<qsizetype>(curve.Band.size()) + 2);
    d.Band.append({curve.fL, 0});
    d.Band.append(Points(curve.Band));
    d.Band.append({curve.fH, 0});
    d.Curve = Points(curve.Samples);
    d.Fr = Mark(curve.AtFr);
    d.FL = Mark(curve.AtFL);
    d.FH = Mark(curve.AtFH);
    // The level of the exact points, across the plot.
    d.Level = {{0, curve.HalfPower}, {curve.FrequencyAxis.Max, curve.HalfPower}};
    d.Exact = Points({curve.AtExactLow, curve.AtExactHigh});
    d.LevelLabel = {minus3dB, {curve.FrequencyAxis.Max * 0.02, curve.HalfPower}};
    d.LowLabel = {Hz(curve.ExactLow, format), {curve.AtExactLow.f, curve.AtExactLow.y}};
    d.HighLabel = {Hz(curve.ExactHigh, format), {curve.AtExactHigh.f, curve.AtExactHigh.y}};
    // fL and fH are drawn like fr, and the labels are text: the legend names the rest.
    d.Legend = {tr("program's band, fL to fH"), series ? tr("I(f)") : tr("|Z|(f)"), QStringLiteral("fr"),
                tr("%1, peak ÷ √2").arg(minus3dB), exactName};
    plot_->setDrawing(std::move(d));

    note_->setText(tr("BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the "
                      "high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about "
                      "BW² ÷ (8·fr) = %5).")
                       .arg(exactName, Hz(curve.ExactLow, format), Hz(curve.ExactHigh, format),
                            Hz(curve.ExactShift, format), Hz(curve.Shift, format)));

    plot_->setAccessibleDescription(
        tr("Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program's band "
           "runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the "
           "frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line "
           "at %10, the peak ÷ √2.")
            .arg(series ? tr("series") : tr("parallel"), series ? tr("current") : tr("impedance"), value(curve.Peak),
                 Hz(curve.fr, format), Hz(curve.fL, format), Hz(curve.fH, format), exactName,
                 Hz(curve.ExactLow, format), Hz(curve.ExactHigh, format))
            .arg(value(curve.HalfPower)));
}
