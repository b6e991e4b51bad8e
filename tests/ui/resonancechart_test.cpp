// The resonance chart: curve, band, fr and the exact points from the engine's numbers,
// labels in the user's number format, the note under the plot and the spoken summary.
#include "fixture.h"

#include "formatting.h"
#include "language.h"
#include "quantities.h"
#include "resonancechart.h"
#include "resonancecurve.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// Runs the engine on the example and turns the answers into a curve, so the tests compare the
// chart with the engine's own numbers. R differs by circuit, 100 Ω in series and 1000 Ω in
// parallel, so the two bands differ in width around the same fr.
rlc::TResonanceCurve WorkedCurve(rlc::TCircuitType type)
{
    // The worked examples with L 0.5 H and C 10 µF: fr 71.2124 Hz in both circuits.
    rlc::TValues v{.VS = 100, .R = type == rlc::ctSeries ? 100.0 : 1000.0, .L = 0.5, .C = 10};
    // Calculate has to run first: only VS, R, L and C are set above, and AnswersFromValues reads
    // its answers from the same v.
    rlc::Calculate(type, 1, v);
    return rlc::ResonanceCurve(type, rlc::AnswersFromValues(v));
}

// A band too narrow for three labels above the plot.
rlc::TResonanceCurve NarrowCurve()
{
    rlc::TValues v{.VS = 100, .R = 1000, .L = 0.1, .C = 470};
    rlc::Calculate(rlc::ctParallel, 1, v);
    return rlc::ResonanceCurve(rlc::ctParallel, rlc::AnswersFromValues(v));
}

QList<QPointF> Points(const std::vector<rlc::TCurvePoint>& points)
{
    QList<QPointF> out;
    for (const rlc::TCurvePoint& p : points)
        out.append({p.f, p.y});
    return out;
}

QImage Painted(const TResonanceChart& chart, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    chart.paint(p, QRect(QPoint(0, 0), size));
    return image;
}

bool Near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class ResonanceChartTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheEnginesNumbers_data()
    {
        // The circuit type travels through the table as an int and is cast back to TCircuitType in
        // the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("valueTitle");
        QTest::addColumn<QString>("exactName");
        QTest::addColumn<QStringList>("inNote");
        QTest::addColumn<QStringList>("inSummary");
        // At the default 2 decimals BW is 87.14 − 55.29 = 31.85 Hz, and 31.85² ÷ (8 · 71.21) gives
        // the 1.78 Hz. The shift of 1.76 Hz is the midpoint of the exact points, 72.97 Hz, less
        // fr. The peak is 100 V ÷ 100 Ω = 1 A, and 1 ÷ √2 gives 0.71 A.
        QTest::newRow("series, point") << int(rlc::ctSeries) << "."
                                       << "Current I (A)"
                                       << "exact half-power points"
                                       << QStringList{"exact half-power points are at 57.05 Hz and 88.89 Hz",
                                                      "shifted up by 1.76 Hz (about BW² ÷ (8·fr) = 1.78 Hz)."}
                                       << QStringList{"series circuit",
                                                      "current peaks at 1 A",
                                                      "fr = 71.21 Hz",
                                                      "fL = 55.29 Hz",
                                                      "fH = 87.14 Hz",
                                                      "marked with these values on the frequency axis",
                                                      "labelled at 57.05 Hz and 88.89 Hz",
                                                      "on the −3 dB line at 0.71 A"};
        // Half the bandwidth of the series row, 79,17 − 63,25 = 15,92 Hz, so the shift falls to
        // about a quarter, 0,45 Hz. The −3 dB level is 1000 ÷ √2 = 707,11 Ω. The decimal comma
        // must reach the note and the summary too.
        QTest::newRow("parallel, comma") << int(rlc::ctParallel) << ","
                                         << "Impedance |Z| (Ω)"
                                         << "exact points where |Z| = R/√2"
                                         << QStringList{"exact points where |Z| = R/√2 are at 63,69 Hz and 79,62 Hz",
                                                        "shifted up by 0,44 Hz (about BW² ÷ (8·fr) = 0,45 Hz)."}
                                         << QStringList{"parallel circuit",
                                                        "impedance peaks at 1000 Ω",
                                                        "fr = 71,21 Hz",
                                                        "fL = 63,25 Hz",
                                                        "fH = 79,17 Hz",
                                                        "labelled at 63,69 Hz and 79,62 Hz",
                                                        "on the −3 dB line at 707,11 Ω"};
    }

    void drawsTheEnginesNumbers()
    {
        QFETCH(int, type);
        QFETCH(QString, separator);
        QFETCH(QString, valueTitle);
        QFETCH(QString, exactName);
        QFETCH(QStringList, inNote);
        QFETCH(QStringList, inSummary);
        const rlc::TNumberFormat format{separator.toStdString(), separator == "," ? "." : ","};
        const rlc::TResonanceCurve curve = WorkedCurve(rlc::TCircuitType(type));

        TResonanceChart chart;
        chart.showExercise(curve, format);
        const TCurveDrawing& d = chart.drawing();
        QVERIFY(!chart.isEmpty());

        QCOMPARE(d.Curve, Points(curve.Samples));
        QCOMPARE(d.Curve.back().x(), curve.FrequencyAxis.Max);
        // The band's outline: up at fL, along the curve, down at fH.
        QCOMPARE(d.Band.size(), qsizetype(curve.Band.size()) + 2);
        QCOMPARE(d.Band.front(), QPointF(curve.fL, 0));
        QCOMPARE(d.Band[1], QPointF(curve.fL, curve.AtFL.y));
        QCOMPARE(d.Band.mid(1, d.Band.size() - 2), Points(curve.Band));
        QCOMPARE(d.Band[d.Band.size() - 2], QPointF(curve.fH, curve.AtFH.y));
        QCOMPARE(d.Band.back(), QPointF(curve.fH, 0));
        // fr, fL and fH marked with dashed lines from the axis up to the curve.
        for (auto [mark, point] :
             {std::pair{&d.Fr, curve.AtFr}, std::pair{&d.FL, curve.AtFL}, std::pair{&d.FH, curve.AtFH}})
            QCOMPARE(*mark, (QList<QPointF>{{point.f, 0}, {point.f, point.y}}));
        QCOMPARE(d.Fr.front().x(), curve.fr);
        QCOMPARE(d.Exact,
                 (QList<QPointF>{{curve.ExactLow, curve.AtExactLow.y}, {curve.ExactHigh, curve.AtExactHigh.y}}));

        QCOMPARE(d.Frequency.Title, QStringLiteral("Frequency f (Hz)"));
        QCOMPARE(d.Value.Title, valueTitle);
        // Every tick label is FormatValue's text in the user's format, at its tick.
        for (auto [axis, numbers] :
             {std::pair{&d.Frequency, &curve.FrequencyAxis}, std::pair{&d.Value, &curve.ValueAxis}}) {
            QStringList want;
            for (double t : numbers->Ticks)
                want << QString::fromStdString(rlc::FormatValue(t, numbers->Decimals, format));
            QCOMPARE(axis->Labels, want);
            QCOMPARE(axis->Values, QList<double>(numbers->Ticks.begin(), numbers->Ticks.end()));
            QCOMPARE(axis->Max, numbers->Max);
        }
        QVERIFY(d.Value.Labels.join(' ').contains(separator) || curve.ValueAxis.Decimals == 0);

        // The −3 dB line across the plot at the level of the exact points, labelled.
        QCOMPARE(d.Level, (QList<QPointF>{{0, curve.HalfPower}, {curve.FrequencyAxis.Max, curve.HalfPower}}));
        QCOMPARE(d.LevelLabel.Text, QStringLiteral("−3 dB"));
        QCOMPARE(d.LevelLabel.At.y(), curve.HalfPower);
        // The exact points labelled with their values, as FormatValue writes them.
        const auto hz = [&](double f) { return QString::fromStdString(rlc::FormatValue(f, 2, format)) + " Hz"; };
        for (auto [label, point] :
             {std::pair{&d.LowLabel, curve.AtExactLow}, std::pair{&d.HighLabel, curve.AtExactHigh}}) {
            QCOMPARE(label->At, QPointF(point.f, point.y));
            QCOMPARE(label->Text, hz(point.f));
        }
        // The legend names what is drawn; fL and fH are drawn like fr, the labels are text.
        QCOMPARE(d.Legend, (QStringList{"program's band, fL to fH", type == rlc::ctSeries ? "I(f)" : "|Z|(f)", "fr",
                                        "−3 dB, peak ÷ √2", exactName}));
        // fr, fL and fH above the plot, at their judged values.
        QCOMPARE(d.Judged.Title, QStringLiteral("Judged values (Hz)"));
        QCOMPARE(d.Judged.Max, curve.FrequencyAxis.Max);
        const auto v = [&](double f) { return QString::fromStdString(rlc::FormatValue(f, 2, format)); };
        // The parallel example's band is too narrow for three labels side by side.
        const QStringList marks{"fL = " + v(curve.fL), "fr = " + v(curve.fr), "fH = " + v(curve.fH)};
        if (type == rlc::ctSeries) {
            QCOMPARE(d.Judged.Labels, marks);
            QCOMPARE(d.Judged.Values, (QList<double>{curve.fL, curve.fr, curve.fH}));
        } else {
            QCOMPARE(d.Judged.Labels, QStringList{marks.join(", ")});
            QCOMPARE(d.Judged.Values, QList<double>{curve.fr});
        }

        const QString note = chart.findChild<QLabel*>("laCurveNote")->text();
        QCOMPARE(note, chart.note());
        QVERIFY(note.startsWith("BW = fH − fL is exact, but the exercise places fL and fH at "
                                "fr ∓ BW/2, which is the high-Q approximation"));
        for (const QString& part : inNote)
            QVERIFY2(note.contains(part), qPrintable(note));
        const QString summary = chart.findChild<QWidget*>("chResonance")->accessibleDescription();
        QCOMPARE(summary, chart.summary());
        for (const QString& part : inSummary)
            QVERIFY2(summary.contains(part), qPrintable(summary));
    }

    // The note under the plot is as tall as its text needs, at every width a layout asks
    // about, after each new text and each new font: never the height of an earlier one.
    void theNoteIsAsTallAsItsTextNeeds()
    {
        TResonanceChart chart;
        chart.resize(900, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto* note = chart.findChild<QLabel*>("laCurveNote");
        QVERIFY(note);
        const auto check = [&](const char* when) {
            QLabel fresh(note->text());
            fresh.setWordWrap(true);
            fresh.setTextFormat(Qt::PlainText);
            fresh.setTextInteractionFlags(Qt::TextSelectableByMouse);
            fresh.setFont(note->font());
            for (int width : {160, 400, 880, 400})
                QVERIFY2(note->heightForWidth(width) == fresh.heightForWidth(width),
                         qPrintable(QStringLiteral("%1, width %2").arg(when).arg(width)));
        };
        chart.showExercise(WorkedCurve(rlc::ctSeries), {});
        check("series");
        chart.showExercise(WorkedCurve(rlc::ctParallel), {",", "."});
        check("parallel, other format");
        QFont larger = note->font();
        larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
        note->setFont(larger);
        check("larger font");
        chart.clear();
        check("cleared");
        chart.showExercise(WorkedCurve(rlc::ctSeries), {});
        check("series again");
    }

    void aSecondExerciseReplacesTheFirstAndClearEmptiesIt()
    {
        TResonanceChart chart;
        chart.showExercise(WorkedCurve(rlc::ctSeries), {});
        const rlc::TResonanceCurve parallel = WorkedCurve(rlc::ctParallel);
        chart.showExercise(parallel, {});
        QCOMPARE(chart.drawing().Curve, Points(parallel.Samples));
        QCOMPARE(chart.drawing().Value.Title, QStringLiteral("Impedance |Z| (Ω)"));
        QCOMPARE(chart.drawing().Legend[1], QStringLiteral("|Z|(f)"));

        chart.clear();
        QVERIFY(chart.isEmpty());
        // A blank plot: no axes, no legend, no texts.
        QVERIFY(chart.drawing() == TCurveDrawing{});
        chart.resize(700, 300);
        QVERIFY(chart.plot()->layout().Texts.isEmpty());
        QVERIFY(chart.note().isEmpty());
        QVERIFY(!chart.summary().contains("Hz"));
    }

    // The same curve in the same words again (the window shown again) is not painted or
    // placed again; new words (a language, a number format) are, and the axes make room for
    // them.
    void paintedAgainOnlyForANewDrawing()
    {
        TResonanceChart chart;
        chart.resize(1100, 300);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        TPaintCounter paints(chart.plot());
        const rlc::TResonanceCurve parallel = WorkedCurve(rlc::ctParallel);
        chart.showExercise(parallel, {});
        QTRY_COMPARE(paints.count, 1);
        const TPlotLayout& placed = chart.plot()->layout();
        const QPolygonF pixels = placed.Curve;
        const QRectF plot = placed.Plot;

        chart.showExercise(parallel, {});
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        // Placed once: the same pixels, not placed again.
        QVERIFY(chart.plot()->layout().Curve.constData() == pixels.constData());

        QVERIFY(SetLanguage(QStringLiteral("de")));
        chart.showExercise(parallel, {});
        QTRY_COMPARE(paints.count, 2);
        QCOMPARE(chart.drawing().Value.Title, QStringLiteral("Scheinwiderstand |Z| (Ω)"));
        // The legend's longer German names take room from the plot.
        const TPlotLayout& german = chart.plot()->layout();
        QVERIFY2(german.Plot.width() < plot.width(), qPrintable(QString::number(german.Plot.width())));
        QVERIFY(german.Curve.back().x() < pixels.back().x());
        bool titled = false;
        for (const TPlotLayout::TText& t : german.Texts)
            titled = titled || (t.Text == chart.drawing().Value.Title && t.Vertical);
        QVERIFY(titled);
        QVERIFY(SetLanguage(QStringLiteral("en")));

        chart.showExercise(parallel, {",", "."});
        QTRY_COMPARE(paints.count, 3);
        QCOMPARE(chart.drawing().Value.Labels[1], QStringLiteral("200"));
        QVERIFY(chart.note().contains(QStringLiteral(",")));
    }

    // A narrow band leaves no room for three labels above the plot: one names them all.
    void aNarrowBandNamesTheJudgedValuesInOneLabel()
    {
        const rlc::TResonanceCurve curve = NarrowCurve();
        QVERIFY(curve.BW < curve.FrequencyAxis.Max * 0.2);
        TResonanceChart chart;
        chart.showExercise(curve, {});
        const QStringList labels = chart.drawing().Judged.Labels;
        QCOMPARE(labels.size(), 1);
        QVERIFY2(labels[0].startsWith("fL = ") && labels[0].contains(", fr = ") && labels[0].contains(", fH = "),
                 qPrintable(labels[0]));
        QCOMPARE(chart.drawing().Judged.Values, QList<double>{curve.fr});
    }

    // Every text on the plot within it, big enough for its words and clear of the others;
    // the axes' words outside the plot, the labels at points inside it. On the window's
    // size, the smallest it has and the paper's, in the longest words.
    void textsStayApartAndInside_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "de", "fr"})
            for (QSize size : {QSize(1100, 240), QSize(560, 240), QSize(900, 450)})
                for (int curve : {0, 1, 2})
                    QTest::addRow("%s, %dx%d, curve %d", language, size.width(), size.height(), curve)
                        << curve << language << size;
    }
    void textsStayApartAndInside()
    {
        QFETCH(int, curve);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QVERIFY(SetLanguage(language));
        TResonanceChart chart;
        chart.showExercise(curve == 2 ? NarrowCurve() : WorkedCurve(rlc::TCircuitType(curve)), {",", "."});
        chart.plot()->resize(size);
        const TPlotLayout& l = chart.plot()->layout();
        SetLanguage(QStringLiteral("en"));
        QVERIFY(l.Plot.width() > size.width() * 0.4);
        QVERIFY(l.Plot.height() > size.height() / 2);
        const QRectF all(QPointF(0, 0), size);
        QFont bold = l.Font;
        bold.setBold(true);
        for (qsizetype i = 0; i < l.Texts.size(); ++i) {
            const TPlotLayout::TText& t = l.Texts[i];
            const QString what = QStringLiteral("\"%1\" at %2,%3 %4x%5")
                                     .arg(t.Text)
                                     .arg(t.Box.x())
                                     .arg(t.Box.y())
                                     .arg(t.Box.width())
                                     .arg(t.Box.height());
            QVERIFY2(all.contains(t.Box), qPrintable(what));
            const QRectF inner = t.Box.adjusted(0.5, 0.5, -0.5, -0.5);
            if (t.Role == TPlotLayout::trInPlot)
                QVERIFY2(l.Plot.contains(t.Box), qPrintable(what));
            else
                QVERIFY2(!inner.intersects(l.Plot), qPrintable(what));
            // Wrapped in its box, the text needs no more than the box.
            const QFontMetricsF m(t.Role == TPlotLayout::trTitle ? bold : l.Font);
            const QSizeF box = t.Vertical ? QSizeF(t.Box.height(), t.Box.width()) : t.Box.size();
            const QRectF need = m.boundingRect(QRectF(QPointF(0, 0), box), Qt::TextWordWrap, t.Text);
            QVERIFY2(need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5, qPrintable(what));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!inner.intersects(l.Texts[j].Box), qPrintable(what + " over \"" + l.Texts[j].Text + "\""));
        }
        for (const QRectF& symbol : l.LegendSymbols)
            QVERIFY(all.contains(symbol) && !symbol.intersects(l.Plot));
    }

    // The painted plot: the curve's highest pixel on the fr mark, the exact points where the
    // −3 dB line crosses the curve, and nothing outside the rectangle it is given.
    void paintsWhereItPlacesThePoints()
    {
        const rlc::TResonanceCurve curve = WorkedCurve(rlc::ctParallel);
        TResonanceChart chart;
        chart.showExercise(curve, {});
        const QSize size(900, 400);
        chart.plot()->resize(size);
        const QImage image = Painted(chart, size);
        const TPlotLayout& l = chart.plot()->layout();
        const QColor curveColour(20, 40, 120);
        // The topmost row the curve reaches, and the middle of its pixels there.
        int peakY = size.height(), first = -1, last = -1;
        for (int y = int(l.Plot.top()); y < int(l.Plot.bottom()) && first < 0; ++y)
            for (int x = int(l.Plot.left()) + 1; x < int(l.Plot.right()); ++x)
                if (Near(image.pixelColor(x, y), curveColour)) {
                    peakY = y;
                    last = x;
                    if (first < 0)
                        first = x;
                }
        const double peakX = (first + last) / 2.0;
        const QPointF top = l.pixel({curve.fr, curve.AtFr.y});
        QVERIFY2(
            std::abs(peakX - top.x()) <= 2 && std::abs(peakY - top.y()) <= 2,
            qPrintable(QStringLiteral("peak at %1,%2, fr at %3,%4").arg(peakX).arg(peakY).arg(top.x()).arg(top.y())));
        // The dashed fr mark below it, from the axis up.
        int dashes = 0;
        for (int y = int(top.y()) + 3; y < int(l.Plot.bottom()); ++y)
            for (int x : {int(std::floor(top.x())), int(std::ceil(top.x()))})
                dashes += Near(image.pixelColor(x, y), QColor(90, 90, 90), 90) ? 1 : 0;
        QVERIFY2(dashes > (l.Plot.bottom() - top.y()) / 4, qPrintable(QString::number(dashes)));
        QCOMPARE(l.pixel({0, 0}), l.Plot.bottomLeft());
        QCOMPARE(l.pixel({curve.FrequencyAxis.Max, curve.ValueAxis.Max}), l.Plot.topRight());
        for (const rlc::TCurvePoint& p : {curve.AtExactLow, curve.AtExactHigh}) {
            const QPointF at = l.pixel({p.f, p.y});
            QVERIFY(Near(image.pixelColor(at.toPoint()), QColor(210, 30, 30)));
        }

        // On a larger surface, into a rectangle of the plot's size.
        QImage surface(1000, 560, QImage::Format_RGB32);
        surface.fill(Qt::black);
        const QRect target(QPoint(60, 90), size);
        {
            QPainter p(&surface);
            chart.paint(p, target);
        }
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (!target.contains(x, y))
                    QVERIFY2(surface.pixel(x, y) == qRgb(0, 0, 0), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QCOMPARE(surface.copy(target), image);
    }

    void readsAsOneNamedPicture()
    {
        TResonanceChart chart;
        auto* plot = chart.findChild<QWidget*>("chResonance");
        QVERIFY(plot);
        QCOMPARE(plot, chart.plot());
        QCOMPARE(plot->accessibleName(), QStringLiteral("Resonance curve"));
        QVERIFY(!plot->accessibleDescription().isEmpty());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(plot);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Chart);
        QCOMPARE(read->text(QAccessible::Name), plot->accessibleName());
        QCOMPARE(read->text(QAccessible::Description), plot->accessibleDescription());
        QCOMPARE(chart.focusProxy(), plot);
        QVERIFY(plot->focusPolicy() & Qt::TabFocus);
        QVERIFY(plot->minimumHeight() >= 240);
    }
};

// Supplies main() and runs the private slots, the data-driven one once per row. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ResonanceChartTest)
#include "resonancechart_test.moc"
