// What a screen reader is told: names of the boxes and the button, and the verdict.
#include "fixture.h"

#include "formatting.h"
#include "judging.h"
#include "quorvel.h"

#include <QAccessible>
#include <QApplication>

#include <memory>

namespace {

// Asks through QAccessible, the route an assistive client takes, rather than reading the widget's
// own properties. A widget without an interface gives a marker text instead of a null dereference,
// so the comparison fails and prints the reason.
QString Accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each case starts
// with a new window in the Start state and may leave it in any other.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, as is the random source, so that both outlive it if the members
    // are ever destroyed without cleanup.
    std::unique_ptr<TWorkingDir> dir;
    TScriptedRandom random;
    std::unique_ptr<TfQuorvel> window;

    // Poses an exercise of a chosen circuit type, 1 for series and 2 for parallel, by scripting
    // the draws before the click that uses them: pose(2) pushes {1, 0}. The button must stand at
    // Start or Next, because at Check the same click would judge the open exercise.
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
        // The window must draw from this very object, since pose pushes into it after the
        // hand-over.
        window->useRandomSource(random);
        window->show();
    }
    void cleanup()
    {
        // The reverse of init: the window goes while its working directory still exists.
        window.reset();
        dir.reset();
    }

    void boxNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("circuitType"); // 0: before any exercise
        QTest::newRow("edVS") << "Supply voltage (V)" << 0;
        QTest::newRow("edR") << "Resistance (Ω)" << 0;
        QTest::newRow("edC") << "Capacitance (µF)" << 0;
        // The name is spelled right; the hint keeps the stored typo.
        QTest::newRow("edFH") << "Upper cut-off frequency (Hz)" << 0;
        QTest::newRow("edVIL") << "Inductor voltage (V)" << 0;
        // A parallel circuit asks for a current where a series circuit asks for a voltage, so this
        // row needs a parallel exercise on screen first.
        QTest::newRow("edVIC") << "Capacitor current (A)" << 2;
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
        // The row's tag is the box's object name, so a renamed box fails the check below instead
        // of crashing.
        auto* box = window->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(box);
        QCOMPARE(Accessible(box, QAccessible::Name), name);
    }

    // A screen reader reads name and description one after the other: never the same twice.
    void noBoxIsReadTwice()
    {
        // The states build on one another in the same window: nothing posed, then a series
        // exercise, then that exercise judged with blank answers.
        for (int state = 0; state < 3; ++state) {
            if (state == 1)
                pose(1);
            if (state == 2)
                window->btStart->click();
            for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
                const QString name = Accessible(box, QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(box->objectName()));
                QVERIFY2(Accessible(box, QAccessible::Description) != name, qPrintable(box->objectName()));
            }
        }
    }

    void circuitPictureIsNamedForItsCircuit()
    {
        QCOMPARE(Accessible(window->imCircuit, QAccessible::Name), QStringLiteral("Circuit diagram"));
        pose(2);
        QCOMPARE(Accessible(window->imCircuit, QAccessible::Name),
                 QStringLiteral("Circuit diagram: parallel RLC circuit"));
        // This click judges the parallel exercise and brings the button to Next, where pose can
        // click it again.
        window->btStart->click();
        pose(1);
        QCOMPARE(Accessible(window->imCircuit, QAccessible::Name),
                 QStringLiteral("Circuit diagram: series RLC circuit"));
    }

    // After a Check the focused button carries the verdict with the engine's count; the next
    // exercise clears it.
    void verdictOnTheFocusedButton()
    {
        // QApplication reports a focus widget only for the active window, and activation may come
        // late, hence the wait.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pose(1);
        const auto fields = FieldsOf(*window);
        TypeAllAnswers(*window);
        // Four of the eleven right answers are blanked, which leaves 7 of 11. The verdict names
        // them as a series circuit does, so posVIL appears as VL.
        for (int i : {rlc::posXL, rlc::posXC, rlc::posVIL, rlc::posFH})
            fields[i]->clear();
        window->btStart->setFocus();
        window->btStart->click();
        QCOMPARE(QApplication::focusWidget(), window->btStart);
        QCOMPARE(Accessible(window->btStart, QAccessible::Description),
                 QStringLiteral("7 of 11 right; wrong: XL, XC, VL, fH"));
        pose(1);
        QVERIFY(Accessible(window->btStart, QAccessible::Description).isEmpty());
        TypeAllAnswers(*window);
        window->btStart->click();
        QCOMPARE(Accessible(window->btStart, QAccessible::Description), QStringLiteral("11 of 11 right"));
        window->mTestNew->trigger();
        QVERIFY(Accessible(window->btStart, QAccessible::Description).isEmpty());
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
        // Removed before the verdict is given, so the row shows that the spoken text does not
        // depend on the picture.
        if (!picture)
            dir->remove("false.png");
        TDialogRecorder dialogs;
        pose(1);
        QVERIFY(Accessible(window->imEval, QAccessible::Description).isEmpty());
        if (right)
            TypeAllAnswers(*window);
        // In the wrong rows nothing was typed, so edXL is judged as an empty answer.
        window->btStart->click();
        const QString description = Accessible(window->imEval, QAccessible::Description);
        QCOMPARE(description, right ? QStringLiteral("All answers right") : QStringLiteral("Some answers wrong"));
        // Each box says how it stands.
        QCOMPARE(Accessible(window->edXL, QAccessible::Description),
                 right ? QStringLiteral("Right")
                       : QStringLiteral("Wrong: you typed nothing; the right value is shown"));
        QCOMPARE(Accessible(window->edVS, QAccessible::Description), QStringLiteral("Given"));
        window->mTestNew->trigger();
        QVERIFY(Accessible(window->imEval, QAccessible::Description).isEmpty());
        QCOMPARE(Accessible(window->edXL, QAccessible::Description), QStringLiteral("No exercise yet"));
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
