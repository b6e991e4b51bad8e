// The presses of the button, against the least any window must do to show an exercise:
// setText of fifteen formatted values. Each press is prepared untimed (the exercise
// posed, the answers typed) and timed alone; the results are medians over the rounds.
#include "bench.h"

#include "formatting.h"
#include "quorvel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

enum class TPress { CheckAllRight, CheckAllWrong, Next, SetText };

const char* NameOf(TPress press)
{
    switch (press) {
    case TPress::CheckAllRight: return "Check, all right";
    case TPress::CheckAllWrong: return "Check, all wrong";
    case TPress::Next: return "Next";
    case TPress::SetText: return "15 setText";
    }
    return "";
}

// QUORVEL_BENCH_ROUNDS overrides the number of rounds, e.g. for a longer profile.
int Rounds(int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("QUORVEL_BENCH_ROUNDS", &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class PressBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void press_data();
    void press();
    void ratio();

private:
    rlc::TByPosition<QLineEdit*> fields() const;
    void reachState(TCycleState state);
    void prepare(TPress press);
    void run(TPress press);
    double timedNs(TPress press);

    QString previousDir_;
    std::unique_ptr<TfQuorvel> window_;
    rlc::TStdRandomSource random_{20261222};
    std::array<std::array<QString, rlc::PositionCount>, 2> texts_;
    int round_ = 0;
};

void PressBench::initTestCase()
{
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
    window_ = std::make_unique<TfQuorvel>();
    window_->useRandomSource(random_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Two sets of formatted values, so that every setText of the anchor changes its box.
    for (int set = 0; set < 2; ++set)
        for (int i = 0; i < rlc::PositionCount; ++i)
            texts_[set][i] = QString::fromStdString(rlc::FormatValue(100.0 * (set + 1) + i * 1.2345, 2));
}

void PressBench::cleanupTestCase()
{
    window_.reset();
    QDir::setCurrent(previousDir_);
}

rlc::TByPosition<QLineEdit*> PressBench::fields() const
{
    rlc::TByPosition<QLineEdit*> f;
    const char* names[] = {"edVS", "edR", "edL",  "edC",  "edXL", "edXC",  "edZ",  "edF",
                           "edI",  "edQ", "edBW", "edFL", "edFH", "edVIL", "edVIC"};
    for (int i = 1; i <= rlc::PositionCount; ++i)
        f[i] = window_->findChild<QLineEdit*>(QLatin1String(names[i - 1]));
    return f;
}

void PressBench::reachState(TCycleState state)
{
    while (window_->cycleState() != state)
        window_->btStartClick();
}

void PressBench::prepare(TPress press)
{
    const auto f = fields();
    switch (press) {
    case TPress::CheckAllRight:
        reachState(TCycleState::Check);
        for (int i = rlc::posL; i <= rlc::PositionCount; ++i)
            if (!f[i]->isReadOnly())
                f[i]->setText(QString::fromStdString(rlc::FormatValue(window_->answers()[i], 2)));
        break;
    case TPress::CheckAllWrong:
        // Every judged box wrong, the given ones included: no answer is negative.
        reachState(TCycleState::Check);
        for (int i = rlc::posL; i <= rlc::PositionCount; ++i)
            f[i]->setText(QStringLiteral("-1"));
        break;
    case TPress::Next: reachState(TCycleState::Next); break;
    case TPress::SetText: break;
    }
}

void PressBench::run(TPress press)
{
    if (press != TPress::SetText) {
        window_->btStartClick();
        return;
    }
    const auto f = fields();
    const auto& texts = texts_[round_++ % 2];
    for (int i = 1; i <= rlc::PositionCount; ++i)
        f[i]->setText(texts[i - 1]);
}

double PressBench::timedNs(TPress press)
{
    prepare(press);
    QElapsedTimer timer;
    timer.start();
    run(press);
    return double(timer.nsecsElapsed());
}

void PressBench::press_data()
{
    QTest::addColumn<int>("press");
    for (TPress p : {TPress::CheckAllRight, TPress::CheckAllWrong, TPress::Next, TPress::SetText})
        QTest::newRow(NameOf(p)) << int(p);
}

// One press, prepared untimed; the median of 101 presses (or QUORVEL_BENCH_ROUNDS) is reported as Qt Test's
// benchmark result (QBENCHMARK itself would time the preparation too).
void PressBench::press()
{
    QFETCH(int, press);
    const auto p = static_cast<TPress>(press);
    std::vector<double> ns;
    for (int i = 0; i < Rounds(101); ++i)
        ns.push_back(timedNs(p));
    if (p == TPress::CheckAllRight)
        QVERIFY(window_->exerciseOnScreen().AllRight);
    if (p == TPress::CheckAllWrong)
        QVERIFY(!window_->exerciseOnScreen().AllRight);
    QTest::setBenchmarkResult(Median(ns), QTest::WalltimeNanoseconds);
}

// The figures to watch: each press over the anchor, medians of 201 alternating rounds (or QUORVEL_BENCH_ROUNDS).
void PressBench::ratio()
{
    for (TPress p : {TPress::CheckAllRight, TPress::CheckAllWrong, TPress::Next}) {
        std::vector<double> subject, anchor, ratios;
        const int rounds = Rounds(201);
        for (int round = 0; round < rounds; ++round) {
            if (round % 2) {
                anchor.push_back(timedNs(TPress::SetText));
                subject.push_back(timedNs(p));
            } else {
                subject.push_back(timedNs(p));
                anchor.push_back(timedNs(TPress::SetText));
            }
            ratios.push_back(subject.back() / anchor.back());
        }
        const double s = Median(subject), a = Median(anchor);
        qInfo("%-17s %8.1f us, 15 setText %6.1f us, ratio %.2f (rounds' ratios q1 %.2f, q3 %.2f; %d rounds)", NameOf(p),
              s / 1000, a / 1000, s / a, Quantile(ratios, 0.25), Quantile(ratios, 0.75), rounds);
    }
}

QUORVEL_BENCH_MAIN(PressBench)
#include "press_bench.moc"
