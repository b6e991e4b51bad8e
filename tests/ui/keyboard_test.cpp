// The program from the keyboard: where the focus starts, the button pressed by Space,
// Return and Enter (held keys included), the help window's Tab and Escape, the menus'
// mnemonics and the Solution window's keys.
#include "fixture.h"

#include "help.h"
#include "language.h"
#include "quorvel.h"
#include "solution.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

namespace {

// A key held down: one press, then the auto-repeats the platform sends, then the release.
void HoldKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    // An editor inserts the text of the event, so a Tab without its character could not show up in
    // the help text even if the memo took it.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                         : key == Qt::Key_Tab ? QStringLiteral("\t")
                                              : QString();
    // The receiver is looked up again for each event, because handling one can move the focus.
    // After Tab in the help text, the release goes to the Close button. The target is used when
    // nothing has the focus.
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &event);
    };
    send(QEvent::KeyPress, false);
    // A repeat is a release and a press, both flagged. Five repeats make 1 + 10 + 1 = 12 events,
    // of which only the first press and the last release are unflagged.
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TScriptedRandom> random;
    std::unique_ptr<TfQuorvel> window;
    std::unique_ptr<TfHelp> help;

private slots:
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        dir->writeBytes(QStringLiteral("help.txt"), "Help text.\n");
        // Posing an exercise takes two numbers, as the pairs queued in the language tests show.
        // With six, a key that posed a second one would still find numbers and be caught by the
        // question count.
        random = std::make_unique<TScriptedRandom>(std::deque<int>{0, 0, 0, 0, 0, 0});
        window = std::make_unique<TfQuorvel>();
        help = std::make_unique<TfHelp>();
        window->useRandomSource(*random);
        window->show();
        // The application has no focus widget while none of its windows is active, and activation
        // may arrive late, hence the wait that follows.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        // The window goes before the random source, which it was given by reference.
        help.reset();
        window.reset();
        random.reset();
        dir.reset();
    }

    void keys_data()
    {
        QTest::addColumn<QString>("where"); // the widget with the focus when the key goes down
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("outcome");
        const int none = Qt::NoModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("Space on Start") << "btStart" << int(Qt::Key_Space) << none << 0 << "posed";
        QTest::newRow("Return on Start") << "btStart" << int(Qt::Key_Return) << none << 0 << "posed";
        QTest::newRow("keypad Enter on Start") << "btStart" << int(Qt::Key_Enter) << keypad << 0 << "posed";
        // The held rows expect the same outcome as a single stroke. A press taken from a repeat
        // would go on from posing to judging.
        QTest::newRow("Return held on Start") << "btStart" << int(Qt::Key_Return) << none << 5 << "posed";
        QTest::newRow("Space held on Start") << "btStart" << int(Qt::Key_Space) << none << 5 << "posed";
        // Control must stop Return from pressing the button, while the keypad modifier in the row
        // for Enter must not.
        QTest::newRow("Ctrl+Return on Start")
            << "btStart" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << "nothing";
        QTest::newRow("Return in a box") << "edXL" << int(Qt::Key_Return) << none << 0 << "nothing";
        QTest::newRow("Tab in the help text") << "HelpText" << int(Qt::Key_Tab) << none << 0 << "onClose";
        QTest::newRow("Escape in the help text") << "HelpText" << int(Qt::Key_Escape) << none << 0 << "helpHidden";
        QTest::newRow("Escape on Close") << "btClose" << int(Qt::Key_Escape) << none << 0 << "helpHidden";
    }

    void keys()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        QFETCH(QString, outcome);

        // The first stop of the tab order has the focus from the start.
        QCOMPARE(QApplication::focusWidget(), window->btStart);

        // A name that the main window does not have belongs to the help window. That one is opened
        // through the menu and must be active before the focus can go to its widget.
        QWidget* target = window->findChild<QWidget*>(where);
        if (!target) {
            window->mHelpProgram->trigger();
            QVERIFY(QTest::qWaitForWindowActive(help.get()));
            target = help->findChild<QWidget*>(where);
        }
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        // Kept to show that Tab moved on without leaving a character in the editable memo.
        const QString helpBefore = help->HelpText->toPlainText();

        HoldKey(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers), repeats);

        if (outcome == "posed") {
            // Exactly one press, fired by the release: a held key never judges as well.
            QCOMPARE(window->questionCount(), 1);
            QCOMPARE(window->cycleState(), TCycleState::Check);
            QCOMPARE(QApplication::focusWidget(), window->edXL);
            // The focus has left the button by now, and it must not be left looking pressed.
            QVERIFY(!window->btStart->isDown());
        } else if (outcome == "nothing") {
            QCOMPARE(window->questionCount(), 0);
            QCOMPARE(window->cycleState(), TCycleState::Start);
        } else if (outcome == "onClose") {
            QCOMPARE(QApplication::focusWidget(), help->btClose);
            QCOMPARE(help->HelpText->toPlainText(), helpBefore);
        } else if (outcome == "helpHidden") {
            QVERIFY(!help->isVisible());
        }
        // In a dialog, a default or auto-default button answers Return pressed in other widgets.
        // Start is to react to its own focus alone, as the row for Return in a box expects.
        QVERIFY(!window->btStart->isDefault());
        QVERIFY(!window->btStart->autoDefault());
    }

    // Every menu and item has a mnemonic, none shared within its menu (or the bar), and
    // Alt with the bar's letter opens its menu, in every language: items added in code
    // are translated apart from the design's.
    void mnemonics_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "nl", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void mnemonics()
    {
        QFETCH(QString, language);
        QVERIFY(SetLanguage(language));
        // The language holds for the whole application, and a failed check returns early, so the
        // guard is what brings English back for the next row.
        const auto restore = qScopeGuard([] { SetLanguage(QStringLiteral("en")); });
        // Gives the character after the first ampersand in lower case, "&Help" giving h. Without
        // an ampersand, or with one at the end, the result is a null character, which fails the
        // letter check below.
        auto letterOf = [](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        QList<QWidget*> menus{window->mMenu};
        for (QAction* top : window->mMenu->actions())
            menus << top->menu();
        // Adds the nested menus. The search also finds the menus of the bar, which are in the list
        // already.
        for (QMenu* sub : window->findChildren<QMenu*>())
            if (!menus.contains(sub))
                menus << sub;
        for (QWidget* menu : menus) {
            // Starts empty for each menu, since two menus may use the same letter.
            QString taken;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const QChar letter = letterOf(item->text());
                QVERIFY2(letter.isLetter(), qPrintable(menu->objectName() + ": " + item->text()));
                QVERIFY2(!taken.contains(letter), qPrintable(menu->objectName() + ": " + item->text()));
                taken += letter;
            }
        }
        for (QAction* top : window->mMenu->actions()) {
            const QChar letter = letterOf(top->text());
            // Qt's letter keys follow one another, so h becomes Key_A + 7, Key_H. This holds for a
            // to z, so the bar's mnemonics must be unaccented letters.
            QTest::keyClick(window.get(), Qt::Key(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
            QTRY_VERIFY2(top->menu()->isVisible(), qPrintable(top->text()));
            // An open menu takes the keyboard, so it has to be closed before the next Alt
            // combination is sent.
            top->menu()->close();
            QTRY_VERIFY(!top->menu()->isVisible());
        }
    }

    void solutionWindowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onClose");
        QTest::newRow("Escape in the table") << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on Close") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return on Close") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on Close") << int(Qt::Key_Enter) << true;
    }

    void solutionWindowKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, onClose);
        // The first click poses an exercise and the second judges it with the boxes as they stand.
        // Only then is the Solution window opened and asked for.
        window->btStart->click();
        window->btStart->click();
        window->mOptionsSolution->trigger();
        TfSolution* solution = window->solutionWindow();
        QVERIFY(solution);
        QVERIFY(QTest::qWaitForWindowActive(solution));
        QWidget* target = onClose ? static_cast<QWidget*>(solution->btClose) : solution->tvSteps;
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_VERIFY(!solution->isVisible());
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
