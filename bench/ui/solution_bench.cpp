// The Solution window's cost: a Check with the window never opened, hidden and open, each
// against the least any window must do (setText of fifteen formatted values); and opening
// the window the first and the second time against a plain table plus chart with the same
// data. Each measured step is prepared untimed; medians of alternating rounds.
#include "bench.h"

#include "formatting.h"
#include "quorvel.h"
#include "resonancechart.h"
#include "resonancecurve.h"
#include "solution.h"
#include "solutionmodel.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Answers every box wrongly and presses Check, or poses the next exercise first.
void Judge(TfQuorvel& w)
{
    while (w.cycleState() != TCycleState::Check)
        w.btStartClick();
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (!e->isReadOnly() && e->objectName().startsWith(QLatin1String("ed")))
            e->setText(QStringLiteral("-1"));
}

// A table and a chart with the data of the window's exercise, nothing else: the same rows
// and headings, the curve on the same ranges, in the window's font and sizes.
struct TAnchor {
    QWidget window;
    QStandardItemModel model{15, 6};
    QTableView* table = new QTableView;
    QChartView* view = new QChartView;
    QLineSeries* line = new QLineSeries;

    explicit TAnchor(const TfSolution& like)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(table);
        layout->addWidget(view);
        table->setModel(&model);
        table->verticalHeader()->hide();
        view->chart()->addSeries(line);
        view->chart()->createDefaultAxes();
        window.setFont(like.font());
        window.resize(like.size());
        table->setFixedHeight(like.tvSteps->height());
        view->setFixedHeight(like.chart()->plot()->height());
    }
    void fill(const TSolutionModel& from, const rlc::TResonanceCurve& curve)
    {
        for (int c = 0; c < from.columnCount(); ++c)
            model.setHeaderData(c, Qt::Horizontal, from.headerData(c, Qt::Horizontal));
        for (int r = 0; r < from.rowCount(); ++r)
            for (int c = 0; c < from.columnCount(); ++c)
                model.setData(model.index(r, c), from.data(from.index(r, c)));
        // The ranges first and then the points, so that the curve is stroked once.
        line->clear();
        view->chart()->axes(Qt::Horizontal).constFirst()->setRange(0, curve.FrequencyAxis.Max);
        view->chart()->axes(Qt::Vertical).constFirst()->setRange(0, curve.ValueAxis.Max);
        QList<QPointF> points;
        for (const rlc::TCurvePoint& p : curve.Samples)
            points.append({p.f, p.y});
        line->replace(points);
        table->resizeColumnsToContents();
    }
};

// The press alone, or with the painting it asks for (showing a window); the events left
// by the preparation are handled untimed first. The deferred deletions too, as the event
// loop would: a chart's removed series and axes are deleted later, and until then they
// still follow their data, so that every round would redraw all the earlier ones.
double TimedMs(const std::function<void()>& work, bool painted = false)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer timer;
    timer.start();
    work();
    if (painted)
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

class SolutionBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void check();
    void opening();

private:
    QString previousDir_;
    rlc::TStdRandomSource random_{20261222};
};

void SolutionBench::initTestCase()
{
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
}

void SolutionBench::cleanupTestCase() { QDir::setCurrent(previousDir_); }

// A Check in three windows against fifteen setText, 201 alternating rounds each.
void SolutionBench::check()
{
    struct TCase {
        const char* name;
        std::unique_ptr<TfQuorvel> window;
    } cases[] = {{"never opened", std::make_unique<TfQuorvel>()},
                 {"hidden", std::make_unique<TfQuorvel>()},
                 {"open", std::make_unique<TfQuorvel>()}};
    for (TCase& c : cases) {
        c.window->useRandomSource(random_);
        c.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.window.get()));
    }
    for (int i : {1, 2}) {
        Judge(*cases[i].window);
        cases[i].window->btStartClick();
        cases[i].window->mOptionsSolution->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(cases[i].window->solutionWindow()));
    }
    cases[1].window->solutionWindow()->hide();

    QList<QLineEdit*> boxes = cases[0].window->findChildren<QLineEdit*>();
    boxes.resize(15);
    int set = 0;
    for (TCase& c : cases) {
        std::vector<double> subject, anchor;
        for (int round = 0; round < 201; ++round) {
            Judge(*c.window);
            const auto check = [&] { subject.push_back(TimedMs([&] { c.window->btStartClick(); })); };
            const auto write = [&] {
                ++set;
                anchor.push_back(TimedMs([&] {
                    for (int i = 0; i < boxes.size(); ++i)
                        boxes[i]->setText(
                            QString::fromStdString(rlc::FormatValue(100.0 * (set % 2 + 1) + i * 1.2345, 2)));
                }));
            };
            if (round % 2) {
                write();
                check();
            } else {
                check();
                write();
            }
        }
        const double s = Median(subject), a = Median(anchor);
        qInfo("Check, Solution %-12s %8.3f ms, 15 setText %8.3f ms, ratio %.2f", c.name, s, a, s / a);
    }
}

// Opening the window, the first time (a new main window each round, prepared untimed) and
// the second (closed, one more exercise judged), against the anchor made (the first time)
// and shown with the same data.
void SolutionBench::opening()
{
    // The window's size on this screen and its chart's height, for the anchor.
    TfQuorvel sizes;
    sizes.useRandomSource(random_);
    Judge(sizes);
    sizes.btStartClick();
    sizes.mOptionsSolution->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(sizes.solutionWindow()));
    const TfSolution& like = *sizes.solutionWindow();
    sizes.solutionWindow()->hide();

    std::vector<double> first, firstAnchor, second, secondAnchor;
    for (int round = 0; round < 41; ++round) {
        auto w = std::make_unique<TfQuorvel>();
        w->useRandomSource(random_);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Judge(*w);
        w->btStartClick();
        std::unique_ptr<TAnchor> anchor;
        TSolutionModel data;
        data.setExercise(w->exerciseOnScreen());
        const auto curveOf = [](const rlc::TExerciseOnScreen& ex) {
            return rlc::ResonanceCurve(ex.CircuitType, ex.Answers);
        };
        const rlc::TResonanceCurve curve = curveOf(w->exerciseOnScreen());

        const auto open = [&](std::vector<double>& into) {
            into.push_back(TimedMs([&] { w->mOptionsSolution->trigger(); }, true));
        };
        const auto openAnchor = [&](std::vector<double>& into) {
            into.push_back(TimedMs(
                [&] {
                    anchor = std::make_unique<TAnchor>(like);
                    anchor->fill(data, curve);
                    anchor->window.show();
                },
                true));
        };
        if (round % 2) {
            openAnchor(firstAnchor);
            open(first);
        } else {
            open(first);
            openAnchor(firstAnchor);
        }

        w->solutionWindow()->hide();
        anchor->window.hide();
        Judge(*w);
        w->btStartClick();
        data.setExercise(w->exerciseOnScreen());
        const rlc::TResonanceCurve next = curveOf(w->exerciseOnScreen());
        const auto reopenAnchor = [&] {
            secondAnchor.push_back(TimedMs(
                [&] {
                    anchor->fill(data, next);
                    anchor->window.show();
                },
                true));
        };
        if (round % 2) {
            reopenAnchor();
            open(second);
        } else {
            open(second);
            reopenAnchor();
        }
    }
    const auto report = [](const char* name, const std::vector<double>& subject, const std::vector<double>& anchor) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < subject.size(); ++i)
            ratios.push_back(subject[i] / anchor[i]);
        const double s = Median(subject), a = Median(anchor);
        qInfo("Opening, %-6s %8.3f ms, table and chart %8.3f ms, ratio %.2f (rounds' q1-q3 %.2f-%.2f)", name, s, a,
              s / a, Quantile(ratios, 0.25), Quantile(ratios, 0.75));
    };
    report("first", first, firstAnchor);
    report("second", second, secondAnchor);
}

QUORVEL_BENCH_MAIN(SolutionBench)
#include "solution_bench.moc"
