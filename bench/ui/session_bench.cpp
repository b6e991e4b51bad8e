// The worst press of a long session against the worst of its first ten exercises: no
// Check or Next may wait for the record as it grows. Each round is a new window with its
// journal, judged through QUORVEL_BENCH_EXERCISES exercises (10^5 unless set), every Check
// and every Next timed alone, the answers typed untimed. A press's figure is its median
// over the rounds (QUORVEL_BENCH_ROUNDS, 5 unless set), so a press that is slow at the
// same point of every session shows, while a scheduler's hiccup in one round does not.
#include "bench.h"

#include "formatting.h"
#include "quorvel.h"
#include "sessionrecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// One kind of press: its time per round and exercise, in µs.
struct TPresses {
    const char* Name;
    std::vector<std::vector<double>> Us; // [round][exercise]

    // The median over the rounds of the press of each exercise.
    std::vector<double> perExercise() const
    {
        std::vector<double> median(Us.front().size());
        for (std::size_t i = 0; i < median.size(); ++i) {
            std::vector<double> rounds;
            for (const auto& round : Us)
                rounds.push_back(round[i]);
            median[i] = Median(rounds);
        }
        return median;
    }
};

} // namespace

class SessionBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
    }
    void cleanupTestCase() { QDir::setCurrent(previousDir_); }

    void worstPress()
    {
        const int exercises = FromEnvironment("QUORVEL_BENCH_EXERCISES", 100000);
        const int rounds = FromEnvironment("QUORVEL_BENCH_ROUNDS", 5);
        TPresses check{"Check", {}}, next{"Next", {}};
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir journals;
            QVERIFY(journals.isValid());
            TfQuorvel window;
            window.UseSeed(20261222);
            window.sessionRecord().keepJournal(journals.path());
            window.show();
            window.btStartClick(); // the first exercise
            check.Us.emplace_back();
            next.Us.emplace_back();
            check.Us.back().reserve(std::size_t(exercises));
            next.Us.back().reserve(std::size_t(exercises));
            for (int i = 0; i < exercises; ++i) {
                QCOMPARE(window.cycleState(), TCycleState::Check);
                typeAnswers(window);
                check.Us.back().push_back(timedPress(window));
                QCOMPARE(window.cycleState(), TCycleState::Next);
                next.Us.back().push_back(timedPress(window));
            }
            QCOMPARE(window.sessionRecord().record().Rows().size(), std::size_t(exercises));
        }
        for (const TPresses* presses : {&check, &next}) {
            const std::vector<double> us = presses->perExercise();
            const auto first = us.begin() + std::min<std::ptrdiff_t>(10, std::ssize(us));
            const double worstFirst = *std::max_element(us.begin(), first);
            // The figure: the worst after the first ten over the worst of them (the worst of
            // the whole session is the larger of the two).
            const auto worstLater = std::max_element(first, us.end());
            const double later = worstLater == us.end() ? 0 : *worstLater;
            std::vector<double> all;
            for (const auto& round : presses->Us)
                all.insert(all.end(), round.begin(), round.end());
            qInfo("%-5s worst of exercises 11 to %d %8.1f us (exercise %lld), worst of the first 10 %7.1f us, "
                  "ratio %.2f; median %.1f us, of the first 10 %.1f us; single presses: 99.99 %% %.1f us, "
                  "worst %.1f us (%d rounds)",
                  presses->Name, exercises, later, static_cast<long long>(worstLater - us.begin()) + 1, worstFirst,
                  later / worstFirst, Median(us), Median({us.begin(), first}), Quantile(all, 0.9999),
                  *std::max_element(all.begin(), all.end()), rounds);
        }
    }

private:
    static void typeAnswers(TfQuorvel& window)
    {
        const char* names[] = {"edL", "edC",  "edXL", "edXC", "edZ",   "edF",  "edI",
                               "edQ", "edBW", "edFL", "edFH", "edVIL", "edVIC"};
        for (int i = 0; i < 13; ++i) {
            auto* box = window.findChild<QLineEdit*>(QLatin1String(names[i]));
            if (!box->isReadOnly())
                box->setText(QString::fromStdString(rlc::FormatValue(window.answers()[rlc::posL + i], 2)));
        }
    }
    static double timedPress(TfQuorvel& window)
    {
        QElapsedTimer timer;
        timer.start();
        window.btStartClick();
        return double(timer.nsecsElapsed()) / 1000;
    }

    QString previousDir_;
};

QUORVEL_BENCH_MAIN(SessionBench)
#include "session_bench.moc"
