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
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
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
    const auto axes = chart->axes(where == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.size() == 1 ? axes.front() : nullptr;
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
        QTest::newRow("series, point") << int(rlc::ctSeries) << "." << "Current I (A)"
            << "exact half-power points"
            << QStringList{"exact half-power points are at 57.05 Hz and 88.89 Hz",
                           "shifted up by 1.76 Hz (about BW² ÷ (8·fr) = 1.78 Hz)."}
            << QStringList{"series circuit", "current peaks at 1 A", "fr = 71.21 Hz",
                           "fL = 55.29 Hz", "fH = 87.14 Hz", "57.05 Hz and 88.89 Hz"};
        QTest::newRow("parallel, comma") << int(rlc::ctParallel) << "," << "Impedance |Z| (Ω)"
            << "exact points where |Z| = R/√2"
            << QStringList{"exact points where |Z| = R/√2 are at 63,69 Hz and 79,62 Hz",
                           "shifted up by 0,44 Hz (about BW² ÷ (8·fr) = 0,45 Hz)."}
            << QStringList{"parallel circuit", "impedance peaks at 1000 Ω", "fr = 71,21 Hz",
                           "fL = 63,25 Hz", "fH = 79,17 Hz", "63,69 Hz and 79,62 Hz"};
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
        QCOMPARE(exact->points(), (QList<QPointF>{{curve.ExactLow, curve.AtExactLow.y},
                                                  {curve.ExactHigh, curve.AtExactHigh.y}}));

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

    void aSecondExerciseReplacesTheFirstAndClearEmptiesIt()
    {
        TResonanceChart chart;
        chart.showExercise(WorkedCurve(rlc::ctSeries), {});
        chart.showExercise(WorkedCurve(rlc::ctParallel), {});
        QCOMPARE(chart.chart()->series().size(), 4);
        QCOMPARE(chart.chart()->axes().size(), 2);
        QCOMPARE(AxisAt(chart.chart(), Qt::AlignLeft)->titleText(), QStringLiteral("Impedance |Z| (Ω)"));

        chart.clear();
        QVERIFY(chart.isEmpty());
        QVERIFY(chart.chart()->axes().isEmpty());
        QVERIFY(chart.note().isEmpty());
        QVERIFY(!chart.summary().contains("Hz"));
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
