// The Check press with the journal kept against the same press without it: the row's
// write to the system must not slow the press. Each press is prepared untimed (posed,
// answers typed); the two windows draw the same exercises from one seed, and alternate.
#include "bench.h"

#include "formatting.h"
#include "quorvel.h"
#include "sessionrecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

class JournalBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
        QVERIFY(journals_.isValid());
        for (auto* window : {&plain_, &journaled_}) {
            *window = std::make_unique<TfQuorvel>();
            (*window)->UseSeed(20261222);
            (*window)->show();
        }
        journaled_->sessionRecord().keepJournal(journals_.path());
    }
    void cleanupTestCase()
    {
        plain_.reset();
        journaled_.reset();
        QDir::setCurrent(previousDir_);
    }

    void checkPress()
    {
        std::vector<double> plain, journaled;
        for (int round = 0; round < 401; ++round) {
            if (round % 2) {
                plain.push_back(timedCheck(*plain_));
                journaled.push_back(timedCheck(*journaled_));
            } else {
                journaled.push_back(timedCheck(*journaled_));
                plain.push_back(timedCheck(*plain_));
            }
        }
        // Every row reached the journal (Qt Test may run this function more than once).
        QFile journal(journaled_->sessionRecord().journalPath());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QCOMPARE(journal.readAll().count("\r\n"), qsizetype(journaled_->sessionRecord().record().Rows().size()) + 1);
        QVERIFY(!journaled_->sessionRecord().journalPath().isEmpty());
        const double p = Median(plain), j = Median(journaled);
        qInfo("Check without journal %7.1f us, with journal %7.1f us, ratio %.2f", p / 1000, j / 1000, j / p);
        QTest::setBenchmarkResult(j / p, QTest::WalltimeMilliseconds);
    }

private:
    // Posed and typed untimed; only the judging press is timed.
    static double timedCheck(TfQuorvel& window)
    {
        while (window.cycleState() != TCycleState::Check)
            window.btStartClick();
        const char* names[] = {"edL", "edC",  "edXL", "edXC", "edZ",   "edF",  "edI",
                               "edQ", "edBW", "edFL", "edFH", "edVIL", "edVIC"};
        for (int i = 0; i < 13; ++i) {
            auto* box = window.findChild<QLineEdit*>(QLatin1String(names[i]));
            if (!box->isReadOnly())
                box->setText(QString::fromStdString(rlc::FormatValue(window.answers()[rlc::posL + i], 2)));
        }
        QElapsedTimer timer;
        timer.start();
        window.btStartClick();
        return double(timer.nsecsElapsed());
    }

    QString previousDir_;
    QTemporaryDir journals_;
    std::unique_ptr<TfQuorvel> plain_, journaled_;
};

QUORVEL_BENCH_MAIN(JournalBench)
#include "journal_bench.moc"
