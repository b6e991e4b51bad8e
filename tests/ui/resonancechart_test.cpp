// The resonance chart: curve, band, fr and the exact points from the engine's numbers,
// labels in the user's number format, the note under the plot and the spoken summary.
#include "resonancechart.h"

#include "formatting.h"
#include "quantities.h"
#include "resonancecurve.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontInfo>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>

namespace {

rlc::TResonanceCurve WorkedCurve(rlc::TCircuitType type)
{
    // The worked examples with L 0.5 H and C 10 µF: fr 71.2124 Hz in both circuits.
    rlc::TValues v{.VS = 100, .R = type == rlc::ctSeries ? 100.0 : 1000.0, .L = 0.5, .C = 10};
    rlc::Calculate(type, 1, v);
    return rlc::ResonanceCurve(type, rlc::AnswersFromValues(v));
}

template <typename T>
T* SeriesNamed(QChart* chart, const QString& name)
{
    for (QAbstractSeries* s : chart->series())
        if (s->objectName() == name)
            return qobject_cast<T*>(s);
    return nullptr;
}

QStringList Labels(QAbstractAxis* axis)
{
    auto* a = qobject_cast<QCategoryAxis*>(axis);
    return a ? a->categoriesLabels() : QStringList{};
}

QAbstractAxis* AxisAt(QChart* chart, Qt::Alignment where)
{
    QAbstractAxis* found = nullptr;
    for (QAbstractAxis* axis : chart->axes())
        if (axis->alignment() == where) {
            if (found)
                return nullptr;
            found = axis;
        }
    return found;
}

} // namespace

class ResonanceChartTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheEnginesNumbers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("valueTitle");
        QTest::addColumn<QString>("exactName");
        QTest::addColumn<QStringList>("inNote");
        QTest::addColumn<QStringList>("inSummary");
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
        QChart* c = chart.chart();
        QVERIFY(!chart.isEmpty());

        auto* line = SeriesNamed<QLineSeries>(c, "curve");
        QVERIFY(line);
        QCOMPARE(line->count(), qsizetype(curve.Samples.size()));
        for (qsizetype i = 0; i < line->count(); i += 97)
            QCOMPARE(line->at(i), QPointF(curve.Samples[i].f, curve.Samples[i].y));
        QCOMPARE(line->at(line->count() - 1).x(), curve.FrequencyAxis.Max);

        auto* band = SeriesNamed<QAreaSeries>(c, "band");
        QVERIFY(band);
        QCOMPARE(band->upperSeries()->count(), qsizetype(curve.Band.size()));
        QCOMPARE(band->upperSeries()->at(0), QPointF(curve.fL, curve.AtFL.y));
        QCOMPARE(band->upperSeries()->points().back(), QPointF(curve.fH, curve.AtFH.y));
        QCOMPARE(band->lowerSeries()->points(), (QList<QPointF>{{curve.fL, 0}, {curve.fH, 0}}));

        auto* fr = SeriesNamed<QLineSeries>(c, "fr");
        QVERIFY(fr);
        QCOMPARE(fr->points(), (QList<QPointF>{{curve.fr, 0}, {curve.fr, curve.AtFr.y}}));

        auto* exact = SeriesNamed<QScatterSeries>(c, "exact");
        QVERIFY(exact);
        QCOMPARE(exact->name(), exactName);
        QCOMPARE(exact->points(),
                 (QList<QPointF>{{curve.ExactLow, curve.AtExactLow.y}, {curve.ExactHigh, curve.AtExactHigh.y}}));

        QAbstractAxis* x = AxisAt(c, Qt::AlignBottom);
        QAbstractAxis* y = AxisAt(c, Qt::AlignLeft);
        QVERIFY(x && y);
        QCOMPARE(x->titleText(), QStringLiteral("Frequency f (Hz)"));
        QCOMPARE(y->titleText(), valueTitle);
        for (QAbstractSeries* s : c->series())
            QCOMPARE(s->attachedAxes().size(), 2);
        // Every tick label is FormatValue's text in the user's format.
        for (auto [axis, numbers] : {std::pair{x, &curve.FrequencyAxis}, std::pair{y, &curve.ValueAxis}}) {
            QStringList want;
            for (double t : numbers->Ticks)
                want << QString::fromStdString(rlc::FormatValue(t, numbers->Decimals, format));
            QCOMPARE(Labels(axis), want);
            auto* a = qobject_cast<QCategoryAxis*>(axis);
            QCOMPARE(a->min(), 0.0);
            QCOMPARE(a->max(), numbers->Max);
        }
        QVERIFY(Labels(y).join(' ').contains(separator) || curve.ValueAxis.Decimals == 0);

        // The −3 dB line across the plot at the level of the exact points, labelled.
        auto* level = SeriesNamed<QLineSeries>(c, "halfPower");
        QVERIFY(level);
        QCOMPARE(level->points(), (QList<QPointF>{{0, curve.HalfPower}, {curve.FrequencyAxis.Max, curve.HalfPower}}));
        QVERIFY(level->name().startsWith(QStringLiteral("−3 dB")));
        auto* levelLabel = SeriesNamed<QScatterSeries>(c, "halfPowerLabel");
        QVERIFY(levelLabel && levelLabel->pointLabelsVisible());
        QCOMPARE(levelLabel->pointLabelsFormat(), QStringLiteral("−3 dB"));
        QCOMPARE(levelLabel->at(0).y(), curve.HalfPower);
        // The exact points labelled with their values, as FormatValue writes them.
        const auto hz = [&](double f) { return QString::fromStdString(rlc::FormatValue(f, 2, format)) + " Hz"; };
        for (auto [name, point] :
             {std::pair{"exactLowLabel", curve.AtExactLow}, std::pair{"exactHighLabel", curve.AtExactHigh}}) {
            auto* label = SeriesNamed<QScatterSeries>(c, name);
            QVERIFY(label && label->pointLabelsVisible());
            QCOMPARE(label->at(0), QPointF(point.f, point.y));
            QCOMPARE(label->pointLabelsFormat(), hz(point.f));
            // Out of the legend, which names only what is drawn.
            for (QLegendMarker* marker : c->legend()->markers(label))
                QVERIFY(!marker->isVisible());
        }
        // fL and fH marked like fr, with dashed lines up to the curve.
        for (auto [name, point] : {std::pair{"fL", curve.AtFL}, std::pair{"fH", curve.AtFH}}) {
            auto* mark = SeriesNamed<QLineSeries>(c, name);
            QVERIFY(mark);
            QCOMPARE(mark->points(), (QList<QPointF>{{point.f, 0}, {point.f, point.y}}));
        }
        // fr, fL and fH on the frequency axis above the plot, at their judged values.
        auto* judged = qobject_cast<QCategoryAxis*>(AxisAt(c, Qt::AlignTop));
        QVERIFY(judged);
        QCOMPARE(judged->min(), 0.0);
        QCOMPARE(judged->max(), curve.FrequencyAxis.Max);
        const auto v = [&](double f) { return QString::fromStdString(rlc::FormatValue(f, 2, format)); };
        // The parallel example's band is too narrow for three labels side by side.
        const QStringList marks{"fL = " + v(curve.fL), "fr = " + v(curve.fr), "fH = " + v(curve.fH)};
        if (type == rlc::ctSeries) {
            QCOMPARE(judged->categoriesLabels(), marks);
            QCOMPARE(judged->endValue(marks[0]), curve.fL);
            QCOMPARE(judged->endValue(marks[2]), curve.fH);
        } else {
            QCOMPARE(judged->categoriesLabels(), QStringList{marks.join(", ")});
        }
        QCOMPARE(judged->endValue(judged->categoriesLabels().size() == 3 ? marks[1] : marks.join(", ")), curve.fr);

        const QString note = chart.findChild<QLabel*>("laCurveNote")->text();
        QCOMPARE(note, chart.note());
        QVERIFY(note.startsWith("BW = fH − fL is exact, but the exercise places fL and fH at "
                                "fr ∓ BW/2, which is the high-Q approximation"));
        for (const QString& part : inNote)
            QVERIFY2(note.contains(part), qPrintable(note));
        const QString summary = chart.findChild<QChartView*>("chResonance")->accessibleDescription();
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
        chart.showExercise(WorkedCurve(rlc::ctParallel), {});
        // Band, curve, the marks of fr, fL and fH, the −3 dB line with its label, the exact
        // points with their two labels.
        QCOMPARE(chart.chart()->series().size(), 10);
        QCOMPARE(chart.chart()->axes().size(), 3);
        QCOMPARE(AxisAt(chart.chart(), Qt::AlignLeft)->titleText(), QStringLiteral("Impedance |Z| (Ω)"));

        chart.clear();
        QVERIFY(chart.isEmpty());
        QVERIFY(chart.chart()->axes().isEmpty());
        QVERIFY(chart.note().isEmpty());
        QVERIFY(!chart.summary().contains("Hz"));
    }

    // Each stroke of a series on screen is a pass over all its points: a new curve gives the
    // curve and the band their points once, after the axes, and the same curve again (a new
    // language, the window shown again) gives them none, while its words still change.
    void pointsArePlacedOncePerCurve()
    {
        TResonanceChart chart;
        chart.resize(900, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.showExercise(WorkedCurve(rlc::ctSeries), {});
        auto* line = SeriesNamed<QLineSeries>(chart.chart(), "curve");
        auto* band = SeriesNamed<QAreaSeries>(chart.chart(), "band");
        QVERIFY(line && band);
        QSignalSpy lineFilled(line, &QXYSeries::pointsReplaced);
        QSignalSpy bandFilled(band->upperSeries(), &QXYSeries::pointsReplaced);
        auto* x = qobject_cast<QCategoryAxis*>(AxisAt(chart.chart(), Qt::AlignBottom));
        QVERIFY(x);
        QSignalSpy xChanged(x, &QCategoryAxis::categoriesChanged);

        const rlc::TResonanceCurve parallel = WorkedCurve(rlc::ctParallel);
        chart.showExercise(parallel, {});
        QCOMPARE(lineFilled.count(), 1);
        QCOMPARE(bandFilled.count(), 1);
        QCOMPARE(line->count(), qsizetype(parallel.Samples.size()));
        QCOMPARE(AxisAt(chart.chart(), Qt::AlignLeft)->titleText(), QStringLiteral("Impedance |Z| (Ω)"));

        line->setName(QStringLiteral("stale"));
        xChanged.clear();
        chart.showExercise(parallel, {});
        QCOMPARE(lineFilled.count(), 1);
        QCOMPARE(bandFilled.count(), 1);
        QCOMPARE(xChanged.count(), 0);
        QCOMPARE(line->name(), QStringLiteral("|Z|(f)"));

        // Another number format writes other tick labels: drawn again.
        chart.showExercise(parallel, {",", "."});
        QCOMPARE(lineFilled.count(), 2);
        QVERIFY(chart.note().contains(QStringLiteral(",")));
    }

    // A narrow band leaves no room for three labels above the plot: one names them all.
    void aNarrowBandNamesTheJudgedValuesInOneLabel()
    {
        rlc::TValues v{.VS = 100, .R = 1000, .L = 0.1, .C = 470};
        rlc::Calculate(rlc::ctParallel, 1, v);
        const rlc::TResonanceCurve curve = rlc::ResonanceCurve(rlc::ctParallel, rlc::AnswersFromValues(v));
        QVERIFY(curve.BW < curve.FrequencyAxis.Max * 0.2);
        TResonanceChart chart;
        chart.showExercise(curve, {});
        auto* judged = qobject_cast<QCategoryAxis*>(AxisAt(chart.chart(), Qt::AlignTop));
        QVERIFY(judged);
        const QStringList labels = judged->categoriesLabels();
        QCOMPARE(labels.size(), 1);
        QVERIFY2(labels[0].startsWith("fL = ") && labels[0].contains(", fr = ") && labels[0].contains(", fH = "),
                 qPrintable(labels[0]));
        QCOMPARE(judged->endValue(labels[0]), curve.fr);
    }

    void readsAsOneNamedPicture()
    {
        TResonanceChart chart;
        auto* view = chart.findChild<QChartView*>("chResonance");
        QVERIFY(view);
        QCOMPARE(view->accessibleName(), QStringLiteral("Resonance curve"));
        QVERIFY(!view->accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(ResonanceChartTest)
#include "resonancechart_test.moc"
