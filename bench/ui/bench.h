// Helpers shared by the window benchmarks: a main on the offscreen platform and the
// measurement of a speed as a ratio against an anchor, the two alternating.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value nearest to rank q of the sorted values (q from 0 to 1).
inline double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * double(values.size() - 1) + 0.5)];
}

struct TAlternating {
    double anchorMs = 0;  // median over the rounds
    double subjectMs = 0; // median over the rounds
    double ratio() const { return subjectMs / anchorMs; }
};

// Runs anchor and subject in turn, `rounds` times each, swapping which goes first every
// round, so that both meet the same caches and the same load on the machine.
inline TAlternating MeasureAlternating(const std::function<void()>& anchor, const std::function<void()>& subject,
                                       int rounds)
{
    const auto timed = [](const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    std::vector<double> anchorMs, subjectMs;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            anchorMs.push_back(timed(anchor));
            subjectMs.push_back(timed(subject));
        } else {
            subjectMs.push_back(timed(subject));
            anchorMs.push_back(timed(anchor));
        }
    }
    return {Median(anchorMs), Median(subjectMs)};
}

// Like QTEST_MAIN, on the offscreen platform unless another one is asked for, and with an
// hour for each function instead of Qt Test's five minutes: the long ones take several.
#define QUORVEL_BENCH_MAIN(TestObject)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))                                                     \
            qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
