// Switching the language with an exercise open (the program's windows: main and help)
// against retranslateUi of the same .ui in a window with no behaviour. Both go through
// SetLanguage, so that both load the same translators; while one is measured the other's
// windows let the change pass unseen. Five languages in turn, the two alternating.
#include "bench.h"

#include "help.h"
#include "language.h"
#include "quorvel.h"
#include "uicwindow.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>

#include <memory>
#include <vector>

namespace {

// Swallows the change of language for the windows it is installed on.
class TDeaf : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::LanguageChange; }
};

} // namespace

class LanguageBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
        SetLanguage(QStringLiteral("en"));
        program_ = std::make_unique<TfQuorvel>();
        help_ = std::make_unique<TfHelp>();
        program_->UseSeed(20261222);
        program_->show();
        // An exercise open, a box typed in.
        while (program_->cycleState() != TCycleState::Check)
            program_->btStartClick();
        for (QLineEdit* e : program_->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->objectName().startsWith(QLatin1String("ed"))) {
                e->setText(QStringLiteral("12,5"));
                break;
            }
        anchor_ = std::make_unique<TfUicWindow>();
        anchor_->show();
        QVERIFY(QTest::qWaitForWindowExposed(program_.get()));
        QVERIFY(QTest::qWaitForWindowExposed(anchor_.get()));
    }
    void cleanupTestCase()
    {
        anchor_.reset();
        help_.reset();
        program_.reset();
        SetLanguage(QStringLiteral("en"));
        QDir::setCurrent(previousDir_);
    }

    void switchLanguage()
    {
        const QStringList codes = {QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("fr"),
                                   QStringLiteral("es"), QStringLiteral("en")};
        // The drop-down menus are windows of their own, which the change reaches directly.
        const auto windowsOf = [](std::initializer_list<QWidget*> tops) {
            std::vector<QWidget*> windows;
            for (QWidget* top : tops) {
                windows.push_back(top);
                for (QWidget* child : top->findChildren<QWidget*>())
                    if (child->isWindow())
                        windows.push_back(child);
            }
            return windows;
        };
        const std::vector<QWidget*> programWindows = windowsOf({program_.get(), help_.get()});
        const std::vector<QWidget*> anchorWindows = windowsOf({anchor_.get()});
        // Each switches from the language both show to the next. First, with every window
        // deaf, the translators of the language shown are put back, so that the one measured
        // second makes the same switch as the first.
        auto timed = [&](const QString& from, const QString& to, const std::vector<QWidget*>& others) {
            for (QWidget* w : programWindows)
                w->installEventFilter(&deaf_);
            for (QWidget* w : anchorWindows)
                w->installEventFilter(&deaf_);
            SetLanguage(from);
            for (QWidget* w : programWindows)
                w->removeEventFilter(&deaf_);
            for (QWidget* w : anchorWindows)
                w->removeEventFilter(&deaf_);
            for (QWidget* w : others)
                w->installEventFilter(&deaf_);
            QElapsedTimer timer;
            timer.start();
            SetLanguage(to);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            for (QWidget* w : others)
                w->removeEventFilter(&deaf_);
            QCoreApplication::processEvents(); // what the switch scheduled, untimed
            return ms;
        };
        std::vector<double> program, anchor, ratio;
        // Whole turns through the languages, so that the last one is English.
        const int asked = qEnvironmentVariableIntValue("QUORVEL_BENCH_ROUNDS");
        const int turns = asked > 0 ? (asked + 4) / 5 : 40;
        const int rounds = turns * int(codes.size());
        for (int round = 0; round < rounds; ++round) {
            const QString& from = codes[(round + codes.size() - 1) % codes.size()];
            const QString& to = codes[round % codes.size()];
            double p, a;
            if (round % 2) {
                a = timed(from, to, programWindows);
                p = timed(from, to, anchorWindows);
            } else {
                p = timed(from, to, anchorWindows);
                a = timed(from, to, programWindows);
            }
            program.push_back(p);
            anchor.push_back(a);
            ratio.push_back(p / a);
        }
        QCOMPARE(program_->btStart->text(), QStringLiteral("Check")); // the switch reached it
        const double p = Median(program), a = Median(anchor);
        qInfo("language switch, %d rounds: program %.3f ms (q1 %.3f, q3 %.3f), retranslateUi %.3f ms "
              "(q1 %.3f, q3 %.3f); ratio of medians %.2f, median of ratios %.2f (q1 %.2f, q3 %.2f)",
              rounds, p, Quantile(program, 0.25), Quantile(program, 0.75), a, Quantile(anchor, 0.25),
              Quantile(anchor, 0.75), p / a, Median(ratio), Quantile(ratio, 0.25), Quantile(ratio, 0.75));
        QTest::setBenchmarkResult(p / a, QTest::WalltimeMilliseconds);
    }

private:
    QString previousDir_;
    std::unique_ptr<TfQuorvel> program_;
    std::unique_ptr<TfHelp> help_;
    std::unique_ptr<TfUicWindow> anchor_;
    TDeaf deaf_;
};

QUORVEL_BENCH_MAIN(LanguageBench)
#include "language_bench.moc"
