// The resonance curve in the Solution window: drawn for the exercise on screen once it is
// judged or viewed, under the table, emptied whenever the solution is.
#include "fixture.h"

#include "language.h"
#include "quorvel.h"
#include "resonancechart.h"
#include "resonancecurve.h"
#include "solution.h"
#include "solutionmodel.h"

#include <QScopeGuard>
#include <QScrollBar>

#include <memory>

namespace {

// What the chart must show for the exercise on screen, straight from the engine.
void VerifyDrawn(TResonanceChart* chart, const rlc::TExerciseOnScreen& ex)
{
    // Worked out afresh from the circuit type and answers on screen, so the drawing is checked
    // point by point. A failed check returns from this function only; the calling test goes on.
    const rlc::TResonanceCurve want = rlc::ResonanceCurve(ex.CircuitType, ex.Answers);
    QVERIFY(!chart->isEmpty());
    const TCurveDrawing& d = chart->drawing();
    QCOMPARE(d.Curve.size(), qsizetype(want.Samples.size()));
    QCOMPARE(d.Curve.front(), QPointF(want.Samples.front().f, want.Samples.front().y));
    QCOMPARE(d.Curve.back(), QPointF(want.Samples.back().f, want.Samples.back().y));
    // The band's outline starts and ends on the zero line and rises straight up at both edges: for
    // the worked series circuit it runs from (55.29, 0) to (87.14, 0).
    QCOMPARE(d.Band.front(), QPointF(ex.Answers[rlc::posFL], 0));
    QCOMPARE(d.Band[1].x(), ex.Answers[rlc::posFL]);
    QCOMPARE(d.Band[d.Band.size() - 2].x(), ex.Answers[rlc::posFH]);
    QCOMPARE(d.Band.back(), QPointF(ex.Answers[rlc::posFH], 0));
    QCOMPARE(d.Fr, (QList<QPointF>{{ex.Answers[rlc::posFr], 0}, {ex.Answers[rlc::posFr], want.AtFr.y}}));
    // The exact half-power points sit on the curve itself, at frequencies that differ from fL and
    // fH.
    QCOMPARE(d.Exact, (QList<QPointF>{{want.ExactLow, want.AtExactLow.y}, {want.ExactHigh, want.AtExactHigh.y}}));
    // The frequency and value axes, and the judged values above the plot.
    for (const TPlotAxis* axis : {&d.Frequency, &d.Value, &d.Judged})
        QVERIFY(!axis->Title.isEmpty() && !axis->Labels.isEmpty());
}

} // namespace

// Each test calls start() itself, since the number format is fixed when the window is built.
class SolutionChartTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TScriptedRandom> random;
    std::unique_ptr<TfQuorvel> window;

    // One button does everything: it poses an exercise, then judges it, or shows the results if
    // View is on.
    void press() { window->btStart->click(); }
    // Series, case 1, VS 100, R 100, L 0.5 H, C 10 µF: fr 71.21 Hz, fL 55.29, fH 87.14.
    void poseWorkedSeries()
    {
        // The first two numbers pick circuit type and given case, counted from 0; the other four
        // lead to the values above. They must be queued before the press that draws them.
        random->push({0, 0, 9, 9, 4, 0});
        press();
    }
    void pose(int circuitType, int givenCase)
    {
        // Callers count from 1, the script from 0: pose(2, 3) queues 1 and 2.
        random->push({circuitType - 1, givenCase - 1});
        press();
    }
    TfSolution* openSolution()
    {
        // Triggering a disabled item does nothing, so the exercise must be judged or viewed first.
        window->mOptionsSolution->trigger();
        return window->solutionWindow();
    }
    void start(const rlc::TNumberFormat& format = {})
    {
        window = std::make_unique<TfQuorvel>(format);
        window->useRandomSource(*random);
        window->show();
    }

private slots:
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        // The pictures must exist before posing: without its circuit picture an exercise is not
        // put to the student.
        dir->writeAllPictures();
        random = std::make_unique<TScriptedRandom>();
    }
    void cleanup()
    {
        // The window goes first, because it was handed the random source by reference.
        window.reset();
        random.reset();
        dir.reset();
    }

    void judgedExerciseIsDrawnUnderTheTable()
    {
        start();
        poseWorkedSeries();
        TypeAllAnswers(*window);
        press();
        QVERIFY(window->exerciseOnScreen().Outcome == rlc::TOutcome::Judged);
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        TResonanceChart* chart = solution->chart();
        QVERIFY(chart);
        VerifyDrawn(chart, window->exerciseOnScreen());
        QCOMPARE(chart->parentWidget(), solution->chartArea);
        QVERIFY(chart->isVisible());
        // Table and chart have different parents, so both positions are mapped to the window
        // before they are compared.
        QVERIFY(chart->mapTo(solution, QPoint(0, 0)).y() >=
                solution->tvSteps->mapTo(solution, QPoint(0, solution->tvSteps->height())).y());
        // All fifteen rows of the table still fit beside the chart.
        QVERIFY(solution->tvSteps->verticalScrollBar()->maximum() == 0);

        // fL and fH are fr less and plus half the bandwidth: 71.21 ∓ 31.85 / 2 gives 55.29 and
        // 87.14. The exact points lie about as far apart but higher, as the curve is not symmetric
        // about fr.
        QVERIFY(chart->note().contains(QStringLiteral("exact half-power points are at 57.05 Hz and 88.89 Hz")));
        QVERIFY(chart->summary().contains(QStringLiteral("fr = 71.21 Hz")));
        QVERIFY(chart->summary().contains(QStringLiteral("fL = 55.29 Hz to fH = 87.14 Hz")));
    }

    void emptiedWithTheSolution()
    {
        start();
        poseWorkedSeries();
        // Nothing was typed; blank boxes are judged too, so the solution becomes available.
        press();
        TfSolution* solution = openSolution();
        QVERIFY(solution);
        TResonanceChart* chart = solution->chart();
        VerifyDrawn(chart, window->exerciseOnScreen());

        pose(2, 3); // being answered: no solution, no curve
        QCOMPARE(solution->model()->rowCount(), 0);
        QVERIFY(chart->isEmpty());
        QVERIFY(chart->note().isEmpty());

        // Switched on while answering, so the next press shows the results instead of judging.
        window->mOptionsView->trigger();
        press(); // viewed: the parallel curve
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
        VerifyDrawn(chart, window->exerciseOnScreen());
        QVERIFY(chart->note().contains(QStringLiteral("exact points where |Z| = R/√2")));
        QCOMPARE(chart->drawing().Value.Title, QStringLiteral("Impedance |Z| (Ω)"));

        window->mTestNew->trigger();
        QCOMPARE(solution->model()->rowCount(), 0);
        QVERIFY(chart->isEmpty());
        QVERIFY(chart->drawing().Value.Labels.isEmpty());
    }

    void numbersInTheUsersFormat()
    {
        start({",", "."});
        poseWorkedSeries();
        press();
        TResonanceChart* chart = openSolution()->chart();
        QVERIFY(chart->note().contains(QStringLiteral("57,05 Hz and 88,89 Hz")));
        // The current peaks at VS / R = 100 / 100 = 1 A, and the axis runs one step of 0.2 beyond
        // it.
        QCOMPARE(chart->drawing().Value.Labels, (QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1", "1,2"}));
    }

    // A new language while the window is open: the plot's words change at once, its points
    // stay.
    void retitledInAnotherLanguage()
    {
        start();
        poseWorkedSeries();
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        TResonanceChart* chart = solution->chart();
        const QList<QPointF> curve = chart->drawing().Curve;
        // Set up before the switch: a failed check leaves the test early, and the language would
        // otherwise stay German for the tests that follow.
        const auto english = qScopeGuard([] { SetLanguage(QStringLiteral("en")); });
        QVERIFY(SetLanguage(QStringLiteral("de")));
        QCOMPARE(chart->drawing().Frequency.Title, QStringLiteral("Frequenz f (Hz)"));
        QCOMPARE(chart->drawing().Value.Title, QStringLiteral("Strom I (A)"));
        QCOMPARE(chart->drawing().Judged.Title, QStringLiteral("Bewertete Werte (Hz)"));
        QCOMPARE(chart->drawing().Legend.front(), QStringLiteral("Band des Programms, fL bis fH"));
        QCOMPARE(chart->drawing().Curve, curve);
        // The drawing's new title is not enough; the plot must also have laid it out again for
        // painting.
        bool placed = false;
        for (const TPlotLayout::TText& t : chart->plot()->layout().Texts)
            placed = placed || t.Text == QStringLiteral("Frequenz f (Hz)");
        QVERIFY(placed);
    }

    // Tab goes from the table to the curve, whose description a screen reader speaks, and on
    // to Close.
    void tabReachesTheCurve()
    {
        start();
        poseWorkedSeries();
        press();
        TfSolution* solution = openSolution();
        // Focus is reported only for the active window, so activation comes before any Tab.
        solution->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(solution));
        // The view inside the chart takes the focus, not the chart itself, and is found by its
        // object name.
        auto* view = solution->chart()->findChild<QWidget*>("chResonance");
        QVERIFY(view);
        solution->tvSteps->setFocus();
        QTest::keyClick(solution->tvSteps, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);
        // Then the buttons under it: Print…, Save as PDF…, Close.
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), solution->btPrint);
        QTest::keyClick(solution->btPrint, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), solution->btSavePdf);
        QTest::keyClick(solution->btSavePdf, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), solution->btClose);
        QVERIFY(view->accessibleDescription().startsWith(QStringLiteral("Resonance curve of the series circuit")));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include follows because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(SolutionChartTest)
#include "solutionchart_test.moc"
