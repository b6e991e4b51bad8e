// Ten thousand exercises posed and judged in a row, with every kind of entry and the
// menus used in between: the counters and the cycle stay consistent and nothing leaks
// (LeakSanitizer checks the last part in the sanitizer build).
#include "fixture.h"

#include "formatting.h"
#include "quorvel.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <random>

// One loop keeps clicking the single button and takes its caption as the state of the cycle. Each
// pass may first use a menu, then fills in the boxes if the caption is Check, clicks, and checks
// caption, counters and success rate. The loop counts judged exercises and not clicks, so refused
// entries and views come on top. Menu choices and entries share one generator with a fixed seed.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandCycles();
};

namespace {

const rlc::TNumberFormat Comma{",", "."};

// Of 20 equally likely draws, 0 to 2 give the special entries and the other 17 the right answer to
// two decimals, so about 85% of the boxes are right.
QString TextFor(std::mt19937& rnd, double answer)
{
    switch (std::uniform_int_distribution<int>(0, 19)(rnd)) {
    case 0: return QString();             // empty: wrong
    case 1: return QStringLiteral("4.5"); // a point under a comma format: error
    case 2: return QStringLiteral("%1").arg(std::uniform_int_distribution<int>(-50, 2000)(rnd));
    default: return QString::fromStdString(rlc::FormatValue(answer, 2, Comma));
    }
}

} // namespace

void SoakTest::tenThousandCycles()
{
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window(Comma);
    const auto fields = FieldsOf(window);
    std::mt19937 rnd(20261222);
    const QSet<QString> captions{"Start", "Check", "View", "Next"};
    static const QRegularExpression rateText(QStringLiteral("^(\\d+)%$"));

    int judged = 0, allRight = 0, errors = 0, viewed = 0, news = 0;
    QElapsedTimer timer;
    timer.start();
    while (judged < 10000) {
        // Draws 0 to 2 toggle View (3%), 3 starts a new test (1%), and the rest leave the menus
        // alone.
        const int menu = std::uniform_int_distribution<int>(0, 99)(rnd);
        if (menu < 3) {
            window.mOptionsView->trigger();
        } else if (menu < 4) {
            window.mTestNew->trigger();
            ++news;
        }
        // Draws below 3 are left out, so a View just switched on lasts for at least this click.
        if (window.mOptionsView->isChecked() && menu >= 3 && menu < 60)
            window.mOptionsView->trigger(); // keep View mostly off, so that most presses judge

        // Read after the menus, since they can change the caption.
        const QString before = window.btStart->text();
        if (before == QLatin1String("Check")) {
            for (int i = rlc::posL; i <= rlc::PositionCount; ++i) {
                // setText would overwrite a read-only box too, so those are skipped here.
                if (!fields[i]->isReadOnly())
                    fields[i]->setText(TextFor(rnd, window.answers()[i]));
            }
            const std::size_t reports = dialogs.shown.size();
            const int correctBefore = window.correctCount();
            window.btStart->click();
            // A new report means that the click was refused. The exercise stays open, and the next
            // pass draws new entries for it, so one bad entry cannot hold up the loop for good.
            if (dialogs.shown.size() > reports) {
                ++errors;
                QCOMPARE(window.btStart->text(), QStringLiteral("Check"));
                QCOMPARE(window.correctCount(), correctBefore);
            } else {
                ++judged;
                QCOMPARE(window.btStart->text(), QStringLiteral("Next"));
                // Adds 1 if the exercise was fully right and 0 if not.
                allRight += window.correctCount() - correctBefore;
            }
        } else {
            if (before == QLatin1String("View"))
                ++viewed;
            window.btStart->click();
        }

        QVERIFY2(captions.contains(window.btStart->text()), qPrintable(window.btStart->text()));
        QVERIFY(window.correctCount() >= 0);
        QVERIFY(window.correctCount() <= window.questionCount());
        const QString rate = window.edSuccess->text();
        if (!rate.isEmpty()) {
            const auto match = rateText.match(rate);
            QVERIFY2(match.hasMatch(), qPrintable(rate));
            QVERIFY(match.captured(1).toInt() <= 100);
        }
    }
    qInfo("%d judged (%d fully right), %d entry errors, %d views, %d Test > New, %lld ms", judged, allRight, errors,
          viewed, news, static_cast<long long>(timer.elapsed()));
    // Without these two checks the test could pass although one kind of outcome never came up.
    QVERIFY(allRight > 0);
    QVERIFY(errors > 0);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
