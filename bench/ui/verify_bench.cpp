// --verify of a record of 10^6 rows (QUORVEL_BENCH_ROWS) against the engine's own judging
// of the same exercises and texts in memory. The record is one seeded session driven
// through the engine's exercise cycle and written as the window writes it, every fourth
// exercise with a wrong value; the subject is the command's own code (VerifyRecordFiles,
// the file read included, its report to /dev/null). Two anchors: JudgeExercise of every
// row's texts against its answers, and the same after redrawing each exercise from its
// seed and number, which the check must do for every seeded row. The three take turns
// in every round (QUORVEL_BENCH_ROUNDS, 5 unless set); medians and their ratios.
// QUORVEL_BENCH_RECORD=FILE keeps the record in FILE, to profile quorvel --verify FILE.
#include "bench.h"

#include "generation.h"
#include "judging.h"
#include "record.h"
#include "seededsource.h"
#include "session.h"
#include "verify.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"); 0 where there is none.
long long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').front().toLongLong();
    return 0;
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

constexpr std::uint64_t Seed = 20261222;

// One judged row as the judging takes it.
struct TJudgedRow {
    rlc::TFieldTexts Texts;
    rlc::TAnswers Answers;
    rlc::TGivenCase GivenCase = 1;
};

} // namespace

class VerifyBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        path_ = qEnvironmentVariable("QUORVEL_BENCH_RECORD", dir_.filePath(QStringLiteral("record.csv")));
        const int count = FromEnvironment("QUORVEL_BENCH_ROWS", 1000000);
        rlc::TSession session(format_);
        session.UseSeed(Seed);
        session.UseSessionIds([] { return std::string("0f8e4a2c-5b1d-4c3e-9a7f-6d2b8e1c0a93"); });
        session.TestNew();
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        std::string text = rlc::RecordHeader();
        rows_.reserve(std::size_t(count));
        for (int k = 1; k <= count; ++k) {
            QVERIFY(session.Press().Drawn);
            session.PutToStudent();
            for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
                if (session.boxRole(i) == rlc::TBoxRole::ToFill)
                    session.Type(i, k % 4 == 0 && i == rlc::posZ ? "1"
                                                                 : rlc::FormatValue(session.answers()[i], 2, format_));
            const rlc::TChanges judged = session.Press();
            QVERIFY(judged.Ended);
            rlc::TRecordRow row = *judged.Ended;
            row.Sequence = k;
            row.Time = {1790000000 + std::int64_t(k) * 30, 3600};
            text += rlc::RecordLine(row);
            rows_.push_back({row.Exercise.Typed, row.Exercise.Answers, row.Exercise.GivenCase});
            if (text.size() > (1 << 24)) {
                QCOMPARE(file.write(text.data(), qint64(text.size())), qint64(text.size()));
                text.clear();
            }
        }
        QCOMPARE(file.write(text.data(), qint64(text.size())), qint64(text.size()));
        file.close();
        null_ = std::fopen("/dev/null", "w");
        QVERIFY(null_);
        // The record agrees, so what is timed is the check of rows the program wrote. The
        // peak of the process is set back to what it holds now, so that what the check
        // adds shows.
        const bool peakReset = QFile::exists(QStringLiteral("/proc/self/clear_refs")) && [] {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        }();
        const long long before = StatusKb("VmRSS:");
        QCOMPARE(VerifyRecordFiles({path_}, null_), 0);
        const long long peak = StatusKb("VmHWM:");
        qInfo("%d rows, %lld MB", count, static_cast<long long>(QFile(path_).size() >> 20));
        if (peakReset && before > 0 && peak > 0)
            qInfo("peak memory of --verify: %.1f MB above the %.1f MB the benchmark holds",
                  double(peak - before) / 1024, double(before) / 1024);
    }
    void cleanupTestCase()
    {
        if (null_)
            std::fclose(null_);
    }

    void ratio()
    {
        const int rounds = FromEnvironment("QUORVEL_BENCH_ROUNDS", 5);
        int status = 0;
        std::size_t allRight = 0, redrawnRight = 0;
        const std::function<void()> work[3] = {
            [&] { status = VerifyRecordFiles({path_}, null_); },
            [&] {
                allRight = 0;
                for (const TJudgedRow& row : rows_)
                    allRight += rlc::JudgeExercise(row.Texts, row.Answers, row.GivenCase, format_).AllRight;
            },
            [&] {
                redrawnRight = 0;
                for (std::size_t k = 1; k <= rows_.size(); ++k) {
                    rlc::TSeededSource source(Seed, k);
                    rlc::TValues values;
                    rlc::TAnswers answers;
                    const rlc::TExercise ex = rlc::GenerateExercise({{true, true}}, source, values, answers);
                    redrawnRight += rlc::JudgeExercise(rows_[k - 1].Texts, answers, ex.GivenCase, format_).AllRight;
                }
            },
        };
        // Wall time, and the thread's CPU time beside it: on a loaded machine the scheduler
        // shows in the one, never in the other.
        std::array<std::vector<double>, 3> ms, cpuMs;
        for (int round = 0; round < rounds; ++round)
            for (int turn = 0; turn < 3; ++turn) {
                const int which = (round + turn) % 3;
                QElapsedTimer timer;
                const double cpuStart = ThreadCpuMs();
                timer.start();
                work[which]();
                ms[std::size_t(which)].push_back(double(timer.nsecsElapsed()) / 1e6);
                cpuMs[std::size_t(which)].push_back(ThreadCpuMs() - cpuStart);
            }
        QCOMPARE(status, 0);
        QCOMPARE(allRight, rows_.size() - rows_.size() / 4);
        QCOMPARE(redrawnRight, allRight);
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const auto spread = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return QStringLiteral("%1-%2").arg(v.front(), 0, 'f', 1).arg(v.back(), 0, 'f', 1);
        };
        const double verify = median(ms[0]), judging = median(ms[1]), redrawn = median(ms[2]);
        qInfo("--verify of %zu rows %.1f ms (%s), judging them in memory %.1f ms (%s), redrawn from their seeds "
              "and judged %.1f ms (%s); ratio %.2f to judging, %.2f to redrawing and judging (%d rounds)",
              rows_.size(), verify, qPrintable(spread(ms[0])), judging, qPrintable(spread(ms[1])), redrawn,
              qPrintable(spread(ms[2])), verify / judging, verify / redrawn, rounds);
        const double verifyCpu = median(cpuMs[0]), judgingCpu = median(cpuMs[1]), redrawnCpu = median(cpuMs[2]);
        qInfo("CPU time: --verify %.1f ms (%s), judging %.1f ms (%s), redrawn and judged %.1f ms (%s); ratio %.2f to "
              "judging, %.2f to redrawing and judging",
              verifyCpu, qPrintable(spread(cpuMs[0])), judgingCpu, qPrintable(spread(cpuMs[1])), redrawnCpu,
              qPrintable(spread(cpuMs[2])), verifyCpu / judgingCpu, verifyCpu / redrawnCpu);
    }

private:
    QTemporaryDir dir_;
    QString path_;
    rlc::TNumberFormat format_{".", ","};
    std::vector<TJudgedRow> rows_;
    std::FILE* null_ = nullptr;
};

QUORVEL_BENCH_MAIN(VerifyBench)
#include "verify_bench.moc"
