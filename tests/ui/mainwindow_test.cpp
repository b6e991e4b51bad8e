// The main window as built from its stored design: controls, tab sequence, menus, the
// relabelling of the inductor and capacitor rows, closing, and the error report.
#include "fixture.h"

#include "colours.h"
#include "help.h"
#include "numberformat.h"
#include "quorvel.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <memory>

// Builds the main window afresh for each test and compares what Qt reports about it with the
// values expected of the design. Qt Test runs the private slots in order; a slot ending in _data
// fills the table for its namesake, which then runs once per row with init and cleanup around
// every row. Most checks read the widgets directly, while the later tests trigger menu actions and
// let a dialog recorder stand in for the user. The final test enters the event loop itself,
// because ending it is what is being tested.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Empty between tests: init fills it and cleanup resets it, so a test must not keep widget
    // pointers beyond its own run.
    std::unique_ptr<TfQuorvel> window;
    // Belongs to the test object, so unlike the window it spans all the tests and rows.
    TWorkingDir workingDir;

    // Looks a control up by object name through all levels of children. A miss, or a control of
    // another type than T, ends the run through qFatal, because QVERIFY can only return from a
    // void function and a null result would crash the caller.
    template <typename T>
    T* control(const QString& name)
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

private slots:
    // Waits until the window is exposed, since geometry and focus are dependable only once it is
    // really on screen. Runs for every data row too, so each row of storedControls sees a newly
    // created window.
    void init()
    {
        window = std::make_unique<TfQuorvel>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Runs after a failed test as well. Resetting here rather than leaving it to the assignment in
    // init keeps the old window from still existing while the next one is constructed.
    void cleanup() { window.reset(); }

    void windowProperties()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits"));
        // pos() counts from the window frame, whereas the size below is that of the central widget
        // and so leaves out the frame and the menu bar.
        QCOMPARE(window->pos(), QPoint(44, 46));
        QCOMPARE(window->centralWidget()->size(), QSize(1201, 452));
        QCOMPARE(window->font().pixelSize(), 18);
        // The flags also hold the window type bits, so single hints are tested instead of
        // comparing the whole value.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // menuBar() would create an empty bar if none had been installed, so comparing the
        // pointers proves that mMenu is the one in use.
        QCOMPARE(window->menuBar(), window->mMenu);
    }

    // Each row is named after the object name of its control, which storedControls uses to find
    // the widget. A misspelt row name therefore stops the run instead of failing a single
    // comparison.
    void storedControls_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry"); // width -1: sized to its text
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QColor>("textColour"); // invalid: the style's own

        // Click focus leaves a control reachable by mouse but not by Tab; strong focus allows
        // both. The column is an int, so storedControls casts the widget's policy before
        // comparing.
        const int click = Qt::ClickFocus, tab = Qt::StrongFocus, none = Qt::NoFocus;
        const QColor fuchsia(0xFF, 0x00, 0xFF), dflt;
        // Width and height of -1 mark a label that takes its size from its text; only the position
        // is fixed. Captions and hints go through fromUtf8 because some contain characters such as
        // π.
        auto label = [&](const char* name, const char* caption, int x, int y, int px = 17, bool bold = false,
                         bool underline = false, QColor colour = {}, const char* hint = "") {
            QTest::newRow(name) << QString::fromUtf8(caption) << QRect(x, y, -1, -1) << px << bold << underline
                                << QString::fromUtf8(hint) << false << none << colour;
        };
        // The caption stays empty and is not compared for boxes; storedControls requires their
        // text to be empty anyway.
        auto box = [&](const char* name, int x, int y, const char* hint, bool readOnly, int focus, int width = 80) {
            QTest::newRow(name) << QString() << QRect(x, y, width, 31) << 17 << false << false
                                << QString::fromUtf8(hint) << readOnly << focus << dflt;
        };
        // Title and the two picture labels have a fixed size, so they are written out in full
        // instead of going through the label helper.
        QTest::newRow("Title") << QStringLiteral("Resonance RLC circuits.") << QRect(16, 8, 500, 40) << 25 << true
                               << false << QString() << false << none << dflt;
        QTest::newRow("imCircuit") << QString() << QRect(16, 69, 500, 250) << 18 << false << false << QString() << false
                                   << none << dflt;
        QTest::newRow("imEval") << QString() << QRect(1072, 416, 31, 31) << 18 << false << false << QString() << false
                                << none << dflt;
        QTest::newRow("btStart") << QStringLiteral("Start") << QRect(1114, 416, 80, 31) << 18 << false << false
                                 << QString() << false << tab << dflt;
        label("Label1", "π = 3.14", 544, 8, 15, true, false, fuchsia);
        label("Label4", "All results with 2 decimals", 932, 8, 15, true, false, fuchsia);
        label("Label13", "AC supply:", 544, 73);
        label("Label16", "Components:", 544, 114);
        label("Label2", "Resonance:", 544, 197, 17, false, true);
        label("Label24", "Frequency", 544, 244);
        label("Label29", "Total current", 930, 244);
        label("laVIL2", "Inductor voltage", 544, 285);
        label("laVIC2", "Capacitor voltage", 930, 285);
        label("Label26", "Quality factor", 544, 326);
        label("Label30", "Bandwidth", 930, 326);
        label("Label25", "Lower cut-off", 544, 367);
        label("Label31", "Upper cut-off", 930, 367);
        label("Label12", "Question", 16, 420);
        label("Label10", "Correct", 213, 420);
        label("Label11", "Success", 394, 420);
        label("laVS", "VS", 687, 73);
        label("laR", "R", 687, 114);
        label("laL", "L", 823, 114);
        label("laC", "C", 952, 114);
        label("laXL", "XL", 823, 155);
        label("laXC", "XC", 952, 155);
        label("laZ", "Z", 1080, 155);
        // Of the labels only laF, laQ and laFL have a tool tip. The four arguments before it just
        // repeat the defaults, since the hint comes last.
        label("laF", "fr", 687, 244, 17, false, false, {}, "Resonance frequency");
        label("laI", "I", 1080, 244);
        label("laQ", "Q", 687, 326, 17, false, false, {}, "Quality factor");
        label("laBW", "BW", 1080, 326);
        label("laFL", "fL", 687, 367, 17, false, false, {}, "Lower cut-off frequency");
        label("laFH", "fH", 1080, 367);
        label("laVIL", "VL", 687, 285);
        label("laVIC", "VC", 1080, 285);
        // edVS can be edited yet takes focus by click only, so it is missing from the tab
        // sequence; the three component boxes beside it are read-only as well.
        box("edVS", 715, 69, "AC supply voltage (V)", false, click);
        box("edR", 715, 110, "Resistance (Ω)", true, click);
        box("edL", 848, 110, "Inductance (H)", true, click);
        box("edC", 981, 110, "Capacitance (µF)", true, click);
        box("edXL", 848, 151, "Inductive Reactance (Ω)", false, tab);
        box("edXC", 981, 151, "Capacitive Reactance (Ω)", false, tab);
        box("edZ", 1114, 151, "Total impedance (Ω)", false, tab);
        box("edF", 715, 240, "Resonance frequency (Hz)", false, tab);
        box("edI", 1114, 240, "Total resonance current (A)", false, tab);
        box("edQ", 715, 322, "Quality factor (Q)", false, tab);
        box("edBW", 1114, 322, "Bandwidth (Hz)", false, tab);
        box("edFL", 715, 363, "Lower cut-off frequency (Hz)", false, tab);
        box("edFH", 1114, 363, "Upper cut-off frequemcy (Hz)", false, tab);
        box("edVIL", 715, 281, "Voltage across inductor (V)", false, tab);
        box("edVIC", 1114, 281, "Voltage across capacitor (V)", false, tab);
        box("edQuestion", 93, 416, "", true, click, 56);
        box("edCorrect", 277, 416, "", true, click, 56);
        box("edSuccess", 460, 416, "", true, click, 56);
    }

    void storedControls()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QString, hint);
        QFETCH(bool, readOnly);
        QFETCH(int, focus);
        QFETCH(QColor, textColour);

        // Fetched as a plain QWidget so that one test serves all kinds of control; the casts
        // further down pick the checks for each kind.
        QWidget* widget = control<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Comparing with sizeHint() instead of stored numbers keeps the check independent of the
        // fonts installed on the machine.
        if (geometry.width() < 0)
            QCOMPARE(widget->size(), widget->sizeHint());
        else
            QCOMPARE(widget->size(), geometry.size());
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), underline);
        QCOMPARE(widget->toolTip(), hint);
        QCOMPARE(int(widget->focusPolicy()), focus);

        // The readOnly column counts for line edits only; rows for other controls carry false as a
        // filler.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(edit->isReadOnly(), readOnly);
            // The mask drops the vertical part of the alignment, which would otherwise make the
            // comparison fail.
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(edit->text().isEmpty());
            // The cream of edVS and edR is stored, but creation resets every box.
            QCOMPARE(BoxColor(edit), clDefault);
            QCOMPARE(FontColor(edit), clDefault);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // Asks whether the label's palette sets a text colour explicitly, which reading the
            // colour could not tell when it happens to equal the style's. In the table only Label1
            // and Label4 expect one, so every other label must report false.
            const bool ownColour = label->palette().isBrushSet(QPalette::Active, QPalette::WindowText);
            QCOMPARE(ownColour, textColour.isValid());
            if (ownColour)
                QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
            // The picture labels start without a picture and must not stretch one later: it is
            // centred at its own size.
            if (label == window->imCircuit || label == window->imEval) {
                QCOMPARE(label->alignment(), Qt::AlignCenter);
                QVERIFY(label->pixmap().isNull());
                QVERIFY(!label->hasScaledContents());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    // Presses Tab from btStart until the focus returns there, recording each stop. The window has
    // to be active first, because QApplication::focusWidget() is null while no window of the
    // program is.
    void tabSequenceSkipsTheStoredNonStops()
    {
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->btStart->setFocus();
        QStringList visited;
        // A full round takes 12 steps, so the limit of 20 is reached only if btStart has dropped
        // out of the chain; the test then fails on the list instead of looping for ever.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
            if (visited.last() == QLatin1String("btStart"))
                break;
        }
        // The order runs row by row and left to right by position on the form: edVIL and edVIC at
        // y 281 come before edQ and edBW at y 322, although the table above lists them last.
        QCOMPARE(visited, QStringList({"edXL", "edXC", "edZ", "edF", "edI", "edVIL", "edVIC", "edQ", "edBW", "edFL",
                                       "edFH", "btStart"}));
    }

    void menus()
    {
        QStringList bar;
        // What the menus show: the captions with the mnemonic's mark taken out.
        for (QAction* action : window->mMenu->actions())
            bar << QString(action->text()).remove(QLatin1Char('&'));
        QCOMPARE(bar, QStringList({"Test", "Circuits", "Options", "Help"}));

        // Captions and checks run in parallel, one entry per action. For the Options menu {0, -1,
        // -1} means that the first entry can be checked and starts off, while the other two cannot
        // be checked.
        struct TItem {
            QMenu* menu;
            QStringList captions;
            QList<int> checks; // -1 not checkable, 0 unchecked, 1 checked
        };
        const TItem items[] = {
            {window->mTest,
             {"New", "New assignment…", "Start assignment…", "Save record…", "Class book…", "Print worksheet…", "Exit"},
             {-1, -1, -1, -1, -1, -1, -1}},
            {window->mCircuits, {"Series RLC", "Parallel RLC"}, {1, 1}},
            {window->mOptions, {"View exercise results", "Solution", "Language"}, {0, -1, -1}},
            {window->mHelp, {"Help", "About"}, {-1, -1}},
        };
        for (const TItem& item : items) {
            QStringList captions;
            QList<int> checks;
            for (QAction* action : item.menu->actions()) {
                captions << QString(action->text()).remove(QLatin1Char('&'));
                checks << (action->isCheckable() ? int(action->isChecked()) : -1);
                QVERIFY(action->shortcut().isEmpty());
                QVERIFY(!action->isSeparator());
            }
            // Whole lists are compared, so an added, missing or reordered entry fails as surely as
            // a wrong caption.
            QCOMPARE(captions, item.captions);
            QCOMPARE(checks, item.checks);
            // A drop-down in the face and size of its bar, not the platform's smaller one.
            QCOMPARE(item.menu->font().family(), window->mMenu->font().family());
            QCOMPARE(item.menu->font().pixelSize(), 18);
        }
        // Nothing to explain before an exercise is checked.
        QVERIFY(!window->mOptionsSolution->isEnabled());
    }

    // Pi as the student would type it, so that copying it never meets "is an invalid float".
    void piFollowsTheDecimalSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("thousands");
        QTest::newRow("point") << "."
                               << "π = 3.14"
                               << ",";
        QTest::newRow("comma") << ","
                               << "π = 3,14"
                               << ".";
    }

    void piFollowsTheDecimalSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(QString, caption);
        QFETCH(QString, thousands);
        // A second window with an explicit number format, since the one made by init got none. The
        // size check after it fails if the caption changes without the label being resized to it.
        TfQuorvel other({separator.toStdString(), thousands.toStdString()});
        QCOMPARE(other.Label1->text(), caption);
        QCOMPARE(other.Label1->size(), other.Label1->sizeHint());
    }

    // Labels size themselves to their text; in either wording none may run into a box
    // or another label.
    void noControlOverlapsAnother()
    {
        for (auto type : {rlc::ctSeries, rlc::ctParallel}) {
            window->RelabelCircuitRows(type);
            // Direct children only: geometry() is relative to the parent, so only siblings share
            // coordinates, and anything nested inside a control would seem to overlap it.
            const auto controls =
                window->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget* a : controls) {
                for (QWidget* b : controls) {
                    // Neighbours need no gap, only no shared pixel. imEval, for instance, starts
                    // at 1072 and is 31 wide, so it ends at 1102, clear of btStart at 1114.
                    if (a != b && a->geometry().intersects(b->geometry()))
                        QFAIL(qPrintable(QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName())));
                }
            }
        }
    }

    void relabelCircuitRows_data()
    {
        QTest::addColumn<int>("circuitType");
        QTest::addColumn<QStringList>("texts"); // laVIL2, laVIC2, laVIL, laVIC, hints of edVIL, edVIC
        QTest::newRow("parallel") << int(rlc::ctParallel) << QStringList{"Inductor current",
                                                                         "Capacitor current",
                                                                         "IL",
                                                                         "IC",
                                                                         "Current through inductor (A)",
                                                                         "Current through capacitor (A)"};
        QTest::newRow("series") << int(rlc::ctSeries) << QStringList{"Inductor voltage",
                                                                     "Capacitor voltage",
                                                                     "VL",
                                                                     "VC",
                                                                     "Voltage across inductor (V)",
                                                                     "Voltage across capacitor (V)"};
    }

    void relabelCircuitRows()
    {
        QFETCH(int, circuitType);
        QFETCH(QStringList, texts);
        // From the other type, so that every text has to change.
        window->RelabelCircuitRows(circuitType == rlc::ctSeries ? rlc::ctParallel : rlc::ctSeries);
        window->RelabelCircuitRows(rlc::TCircuitType(circuitType));
        // Must keep the order given for the texts column, as the two lists are compared entry by
        // entry.
        const QStringList shown{window->laVIL2->text(), window->laVIC2->text(),   window->laVIL->text(),
                                window->laVIC->text(),  window->edVIL->toolTip(), window->edVIC->toolTip()};
        QCOMPARE(shown, texts);
        // The new wording differs in length, so each label must have been resized along with its
        // text.
        for (QLabel* label : {window->laVIL2, window->laVIC2, window->laVIL, window->laVIC})
            QCOMPARE(label->size(), label->sizeHint());
    }

    void numberFormatOfLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "."
                               << ",";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << ","
                               << ".";
        // The French thousands separator is U+202F, a narrow no-break space that takes three bytes
        // in UTF-8. This row fails if a separator is ever cut down to a single char.
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "," << QString(QChar(0x202F));
        QTest::newRow("C") << QLocale::c() << "."
                           << ",";
    }

    void numberFormatOfLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        // The locale is passed in, so the result does not depend on the settings of the machine
        // running the test.
        const rlc::TNumberFormat format = NumberFormatOf(locale);
        QCOMPARE(QString::fromStdString(format.DecimalSeparator), decimal);
        QCOMPARE(QString::fromStdString(format.ThousandSeparator), thousands);
    }

    // Qt ends the program when the last window with WA_QuitOnClose closes. No event loop runs here
    // that could be seen to end, so the attribute itself is checked.
    void onlyTheMainWindowEndsTheProgram()
    {
        TfHelp help;
        QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!help.testAttribute(Qt::WA_QuitOnClose));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Each round ends with show(), so the help window is still open when Exit is triggered
        // below and the main window has to close regardless.
        for (int i = 0; i < 3; ++i) {
            help.btClose->click();
            QVERIFY(!help.isVisible());
            help.show();
        }
        QVERIFY(window->isVisible());
        window->mTestExit->trigger();
        QVERIFY(!window->isVisible());
    }

    void errorReportShowsPlainTextAndOffersToEnd()
    {
        // The box is built and inspected but never executed, so nothing waits for an answer. The
        // message contains markup because a message box left to detect the format could show it as
        // bold text and lose the tags.
        const auto box = BuildErrorReport(nullptr, QStringLiteral("\"<b>1</b>\" is an invalid float"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QStringLiteral("\"<b>1</b>\" is an invalid float"));
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Abort);
        // With Ok as the default, pressing Enter carries on; ending the program takes a deliberate
        // choice of Abort.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    }

    void failingHandlerIsReportedAndTheProgramGoesOn()
    {
        TfHelp help;
        TDialogRecorder dialogs;
        window->mHelpProgram->trigger(); // no help.txt in the working directory
        // QCOMPARE wants the same type on both sides, hence size_t(1).
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Critical);
        // Only the beginning is compared, as the rest of the message follows the colon and is left
        // open.
        QVERIFY(dialogs.shown[0].text.startsWith("Unable to open file \"help.txt\": "));
        QVERIFY(window->isVisible());
        window->btStart->click(); // still serving events: poses an exercise up to its picture
        // The recorder keeps everything since its construction: one report from the help action
        // and one dialog from Start make 2.
        QCOMPARE(dialogs.shown.size(), size_t(2));
        QVERIFY(window->Title->text().startsWith("Resonance "));
    }

    // The recorder answers the report with Abort, which must make exec() return 1.
    void endingFromTheErrorReportStopsTheEventLoop()
    {
        TDialogRecorder dialogs(QMessageBox::Abort);
        // Queued so that the handler runs inside exec() below. Triggered directly, it would ask
        // for the exit before any loop was running, and Qt ignores such a request.
        QTimer::singleShot(0, window.get(), [this] { window->mHelpProgram->trigger(); });
        // Only a safeguard against a hang; the report ends the loop at once.
        QTimer safeguard;
        safeguard.setSingleShot(true);
        // The code 99 differs from the expected 1, so a loop ended by the timer after 20 seconds
        // fails the comparison instead of passing unnoticed.
        connect(&safeguard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safeguard.start(20000);
        QCOMPARE(QCoreApplication::exec(), 1);
        QCOMPARE(dialogs.shown.size(), size_t(1));
    }
};

// Creates the QApplication before the test object. The moc output is included afterwards because a
// Q_OBJECT class defined in a source file needs its generated code compiled where the class is
// visible.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
