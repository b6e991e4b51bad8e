// What a screen reader is told: names of the boxes and the button, and the verdict.
#include "fixture.h"

#include "formatting.h"
#include "judging.h"
#include "quorvel.h"

#include <QAccessible>

#include <memory>

namespace {

QString Accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    TScriptedRandom random;
    std::unique_ptr<TfQuorvel> window;

    void pose(int circuitType)
    {
        random.push({circuitType - 1, 0});
        window->btStart->click();
    }

private slots:
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        window = std::make_unique<TfQuorvel>();
        window->useRandomSource(random);
        window->show();
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void boxNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("circuitType"); // 0: before any exercise
        QTest::newRow("edVS") << "AC supply voltage (V)" << 0;
        QTest::newRow("edR") << "Resistance (Ω)" << 0;
        QTest::newRow("edC") << "Capacitance (µF)" << 0;
        QTest::newRow("edFH") << "Upper cut-off frequemcy (Hz)" << 0;
        QTest::newRow("edVIL") << "Voltage across inductor (V)" << 0;
        QTest::newRow("edVIC") << "Current through capacitor (A)" << 2;
        QTest::newRow("edQuestion") << "Question" << 0;
        QTest::newRow("edCorrect") << "Correct" << 0;
        QTest::newRow("edSuccess") << "Success" << 0;
    }

    void boxNames()
    {
        QFETCH(QString, name);
        QFETCH(int, circuitType);
        if (circuitType)
            pose(circuitType);
        auto* box = window->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(box);
        QCOMPARE(Accessible(box, QAccessible::Name), name);
    }

    void everyQuantityBoxIsNamedByItsHint()
    {
        pose(1);
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            QVERIFY2(!Accessible(box, QAccessible::Name).isEmpty(), qPrintable(box->objectName()));
            if (!box->toolTip().isEmpty())
                QCOMPARE(Accessible(box, QAccessible::Name), box->toolTip());
        }
    }

    void buttonNameFollowsItsCaption()
    {
        QCOMPARE(Accessible(window->btStart, QAccessible::Name), QStringLiteral("Start"));
        pose(1);
        QCOMPARE(Accessible(window->btStart, QAccessible::Name), QStringLiteral("Check"));
        window->btStart->click();
        QCOMPARE(Accessible(window->btStart, QAccessible::Name), QStringLiteral("Next"));
    }

    void verdictIsSpokenNotOnlyShown_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("picture");
        QTest::newRow("right") << true << true;
        QTest::newRow("wrong") << false << true;
        QTest::newRow("wrong, false.png missing") << false << false;
    }

    void verdictIsSpokenNotOnlyShown()
    {
        QFETCH(bool, right);
        QFETCH(bool, picture);
        if (!picture)
            dir->remove("false.png");
        TDialogRecorder dialogs;
        pose(1);
        QVERIFY(Accessible(window->imEval, QAccessible::Description).isEmpty());
        if (right)
            TypeAllAnswers(*window);
        window->btStart->click();
        const QString description = Accessible(window->imEval, QAccessible::Description);
        QCOMPARE(description, right ? QStringLiteral("All answers right")
                                    : QStringLiteral("Some answers wrong"));
        // Each corrected box says so; any other is described by its hint, as Qt does.
        QCOMPARE(Accessible(window->edXL, QAccessible::Description),
                 right ? window->edXL->toolTip()
                       : QStringLiteral("Wrong: you typed nothing; the right value is shown"));
        QCOMPARE(Accessible(window->edVS, QAccessible::Description), window->edVS->toolTip());
        window->mTestNew->trigger();
        QVERIFY(Accessible(window->imEval, QAccessible::Description).isEmpty());
        QCOMPARE(Accessible(window->edXL, QAccessible::Description), window->edXL->toolTip());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
