// The exercise cycle driven through the window's own button and menu actions: posing,
// judging, viewing, the score, the pictures and the failures.
#include "fixture.h"

#include "colours.h"
#include "formatting.h"
#include "judging.h"
#include "quorvel.h"
#include "session.h"
#include "sessionrecord.h"

#include <QApplication>

#include <memory>

namespace {

// The first string is the decimal mark, the second the thousands mark. The two formats use the
// same pair of characters swapped, so a character that is the decimal mark in one window is the
// thousands mark in the other.
const rlc::TNumberFormat PointFormat{".", ","};
const rlc::TNumberFormat CommaFormat{",", "."};

// A box without a picture gives an invalid colour. The two checks below test isValid first, so an
// empty box is neither bluish nor greenish instead of passing for black.
QColor CentreColour(const QLabel* box)
{
    const QImage image = box->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The circuit pictures are JPEGs, whose compression is lossy, so their centre may come back
// slightly off the colour that was written. These wide limits allow for that, while the PNG
// evaluation pictures are compared exactly.
bool IsBluish(QColor c) { return c.isValid() && c.blue() > 180 && c.red() < 80 && c.green() < 80; }
bool IsGreenish(QColor c) { return c.isValid() && c.green() > 180 && c.red() < 80 && c.blue() < 80; }

} // namespace

// Each test gets its own picture directory, scripted random source and window from init. A test
// moves the cycle with pose and press: pose scripts the next circuit type and given-value case and
// presses the button, and a second press judges or views what is on screen. Expected texts come
// from window->answers() through text(), so they follow the format of the window that is open.
// Positions run from 1 to PositionCount in the order of FieldNames.
class CycleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    // The window draws from this object for as long as it lives, and numbers pushed after open()
    // still reach it. It has to exist before open() and outlast the window.
    std::unique_ptr<TScriptedRandom> random;
    std::unique_ptr<TfQuorvel> window;
    // Set by open() together with the window, so that text() renders values just as that window
    // reads and shows them.
    rlc::TNumberFormat format;

    // A test that needs another format calls this again and replaces the window from init. Widget
    // pointers taken from the earlier window are dead after that, which is why the helpers look
    // widgets up on every call.
    void open(const rlc::TNumberFormat& f = PointFormat)
    {
        format = f;
        window = std::make_unique<TfQuorvel>(f);
        window->useRandomSource(*random);
        window->show();
        QApplication::setActiveWindow(window.get());
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks need this wait. On failure QVERIFY returns from open() alone, not from the
        // test that called it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QString text(double value) const { return QString::fromStdString(rlc::FormatValue(value, 2, format)); }
    // Positions count from 1 and the list from 0, so position 5 is FieldNames().at(4). The lookup
    // is by object name; a widget renamed without the list gives a null pointer here.
    QLineEdit* field(int i) const { return window->findChild<QLineEdit*>(FieldNames().at(i - 1)); }
    // Some platforms put an accelerator mark into every button caption ("&Start"); with
    // marking on, the test does so after every change, and captions are read without it.
    bool marking = false;
    // Puts the mark back after a change has set a bare caption. The startsWith check keeps
    // "&Start" from growing into "&&Start", which Qt would show as a literal ampersand.
    void mark()
    {
        if (marking && !window->btStart->text().startsWith('&'))
            window->btStart->setText('&' + window->btStart->text());
    }
    QString caption() const { return window->btStart->text().remove('&'); }
    // A real mouse click on the button rather than a direct call, followed by mark(), so that
    // marked rows meet the next step with the accelerator in place again.
    void press()
    {
        QTest::mouseClick(window->btStart, Qt::LeftButton);
        mark();
    }
    // This moves the focus as well as checking it. Tests use it to take the focus away from a box
    // before they check that the window puts it back there.
    void btStartHasFocus()
    {
        window->btStart->setFocus();
        QCOMPARE(QApplication::focusWidget(), window->btStart);
    }
    void trigger(QAction* item)
    {
        item->trigger();
        mark();
    }

    // The next exercise will be of this type (1 series, 2 parallel) and given-value case.
    void script(int circuitType, int givenCase) { random->push({circuitType - 1, givenCase - 1}); }
    // The draws count from 0: script(2, 3) pushes 1 and 2, which stand for parallel and the third
    // case. The type goes first because it is drawn first.
    void pose(int circuitType = 1, int givenCase = 1)
    {
        // The press does whatever the caption says, so pose works from Start or Next. From Check
        // it would judge the exercise on screen instead of posing a new one. With View on, the new
        // exercise is shown solved and the caption ends at Next.
        script(circuitType, givenCase);
        press();
    }

    // Types every answer the student has to find, as the user's format renders it.
    void typeAnswers()
    {
        // Starting at the first judged position leaves edVS alone, which accepts typing but is not
        // judged. The read-only boxes skipped below are the given values, which already hold their
        // answers.
        for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
            QLineEdit* box = field(i);
            if (box->isReadOnly())
                continue;
            // keyClicks inserts at the cursor, so anything left in the box would end up joined to
            // the answer.
            box->clear();
            QTest::keyClicks(box, text(window->answers()[i]));
        }
    }

private slots:
    // The order matters: open() hands *random to the window, so the random source has to exist by
    // then.
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        random = std::make_unique<TScriptedRandom>();
        open();
    }
    void cleanup()
    {
        // The window goes first, since it still refers to the random source, and the directory
        // with its pictures goes last.
        window.reset();
        random.reset();
        dir.reset();
    }

    // These are the values the state table relies on for its Start rows: View off, both circuit
    // types on, and no text, colour or evaluation left to be mistaken for the effect of an event.
    void atStart()
    {
        QCOMPARE(caption(), QStringLiteral("Start"));
        QVERIFY(!window->mOptionsView->isChecked());
        QVERIFY(window->mCircuitsRLC1->isChecked());
        QVERIFY(window->mCircuitsRLC2->isChecked());
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            QVERIFY(field(i)->text().isEmpty());
            QCOMPARE(BoxColor(field(i)), clDefault);
            QCOMPARE(FontColor(field(i)), clDefault);
        }
        for (QLineEdit* box : {window->edQuestion, window->edCorrect, window->edSuccess})
            QVERIFY(box->text().isEmpty());
        QVERIFY(window->imCircuit->pixmap().isNull());
        QVERIFY(window->imEval->pixmap().isNull());
        QCOMPARE(window->Title->text(), QStringLiteral("Resonance RLC circuits."));
    }

    // Each row gives a starting caption, one event, the expected effect and the caption
    // afterwards. The 24 transitions run twice, plain and with the accelerator mark, which makes
    // 48 rows and shows that the cycle does not depend on the bare caption text.
    void stateTable_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        // The state of the View option just before the event, not after it. A row that turns View
        // on therefore holds false here, and rows from the View caption hold true, since an open
        // exercise shows that caption while the option is on.
        QTest::addColumn<bool>("viewOn");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("to");
        for (const bool marked : {false, true}) {
            const char* m = marked ? "marked, " : "";
            // With both circuit types off, a press is refused under all four captions, even under
            // Check and View where it would not draw a new exercise. The caption stays, so
            // enabling a type lets the student go on from the same place.
            for (const char* from : {"Start", "Check", "View", "Next"})
                QTest::addRow("%s%s, press, no type enabled", m, from)
                    << marked << from << "press" << (QByteArray(from) == "View") << false << "dialog" << from;
            QTest::addRow("%sStart, press, View off", m) << marked << "Start"
                                                         << "press" << false << true << "posed"
                                                         << "Check";
            QTest::addRow("%sNext, press, View off", m) << marked << "Next"
                                                        << "press" << false << true << "posed"
                                                        << "Check";
            QTest::addRow("%sStart, press, View on", m) << marked << "Start"
                                                        << "press" << true << true << "posedViewed"
                                                        << "Next";
            QTest::addRow("%sNext, press, View on", m) << marked << "Next"
                                                       << "press" << true << true << "posedViewed"
                                                       << "Next";
            QTest::addRow("%sView, press", m) << marked << "View"
                                              << "press" << true << true << "viewed"
                                              << "Next";
            QTest::addRow("%sCheck, press", m) << marked << "Check"
                                               << "press" << false << true << "judged"
                                               << "Next";
            for (const char* from : {"Start", "Check", "View", "Next"})
                QTest::addRow("%s%s, Test > New", m, from)
                    << marked << from << "new" << (QByteArray(from) == "View") << true << "reset"
                    << "Start";
            // Turning View on during an open exercise changes Check to View without showing the
            // answers yet; that takes the next press. The score is emptied at once.
            QTest::addRow("%sCheck, View turned on", m) << marked << "Check"
                                                        << "view" << false << true << "scoreEmptied"
                                                        << "View";
            for (const char* from : {"Start", "Next"})
                QTest::addRow("%s%s, View turned on", m, from)
                    << marked << from << "view" << false << true << "scoreEmptied" << from;
            // Turning View off on an open exercise leads to Next, not back to Check, so it can no
            // longer be judged. The boxes stay as they were and the answers are not filled in.
            QTest::addRow("%sView, View turned off", m) << marked << "View"
                                                        << "view" << true << true << "none"
                                                        << "Next";
            for (const char* from : {"Start", "Next"})
                QTest::addRow("%s%s, View turned off", m, from)
                    << marked << from << "view" << true << true << "none" << from;
            for (const char* from : {"Start", "Check", "View", "Next"})
                QTest::addRow("%s%s, Circuits > Series RLC", m, from)
                    << marked << from << "circuit" << (QByteArray(from) == "View") << true << "toggled" << from;
        }
    }

    void stateTable()
    {
        QFETCH(bool, marked);
        QFETCH(QString, from);
        QFETCH(QString, event);
        QFETCH(bool, viewOn);
        QFETCH(bool, enabled);
        QFETCH(QString, effect);
        QFETCH(QString, to);
        TDialogRecorder dialogs;
        marking = marked;
        mark();

        // Reach the starting caption the way a student would.
        if (from == "Check" || from == "View")
            pose();
        // With an exercise open, this alone turns the caption from Check to View; no press is
        // needed.
        if (from == "View")
            trigger(window->mOptionsView);
        // Next is reached through an exercise judged fully right, so these rows start with one
        // question posed and one correct, and a reset has counters to clear.
        if (from == "Next") {
            pose();
            typeAnswers();
            press();
        }
        QCOMPARE(caption(), from);
        // This acts in the Start and Next rows that want View on. The Check and View rows already
        // have the option as the row asks, and the caption must not move, which the next line
        // checks.
        if (window->mOptionsView->isChecked() != viewOn)
            trigger(window->mOptionsView);
        QCOMPARE(caption(), from);
        // The types go off after the starting caption is reached, because posing an exercise with
        // none enabled would bring up the dialog under test too early.
        if (!enabled) {
            trigger(window->mCircuitsRLC1);
            trigger(window->mCircuitsRLC2);
        }
        QVERIFY(dialogs.shown.empty());

        // Taken after the View option is settled, since turning it on empties the score and would
        // otherwise count as an effect of the event.
        QStringList before;
        for (int i = 1; i <= rlc::PositionCount; ++i)
            before << field(i)->text();
        const QString correctBefore = window->edCorrect->text();
        const int questionsBefore = window->questionCount();

        script(1, 1);
        if (event == "press")
            press();
        else if (event == "new")
            trigger(window->mTestNew);
        else if (event == "view")
            trigger(window->mOptionsView);
        else if (event == "circuit")
            trigger(window->mCircuitsRLC1);
        QCOMPARE(caption(), to);
        if (marked)
            QVERIFY(window->btStart->text().startsWith('&'));
        // The two lists run in the same order, so the caption's index picks the state: "View" is
        // at index 2 in names, and states[2] is TCycleState::View. An entry added to one must go
        // into the other at the same place.
        const TCycleState states[] = {TCycleState::Start, TCycleState::Check, TCycleState::View, TCycleState::Next};
        const QStringList names{"Start", "Check", "View", "Next"};
        QCOMPARE(window->cycleState(), states[names.indexOf(to)]);

        QStringList after;
        for (int i = 1; i <= rlc::PositionCount; ++i)
            after << field(i)->text();
        QStringList answers;
        for (int i = 1; i <= rlc::PositionCount; ++i)
            answers << text(window->answers()[i]);

        // The comparison turns into 1 for rows that expect the dialog and 0 for the rest, so an
        // unexpected message fails any row.
        QCOMPARE(dialogs.shown.size(), size_t(effect == "dialog"));
        if (effect == "dialog") {
            QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Invalid settings"));
            QCOMPARE(dialogs.shown[0].text, QStringLiteral("No circuit type selected!"));
            QCOMPARE(dialogs.shown[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(after, before);
            QCOMPARE(window->questionCount(), questionsBefore);
        } else if (effect == "posed") {
            QCOMPARE(window->questionCount(), questionsBefore + 1);
            QCOMPARE(window->edQuestion->text(), QString::number(questionsBefore + 1));
            QCOMPARE(QApplication::focusWidget(), window->edXL);
            QVERIFY(window->edXL->text().isEmpty());
        } else if (effect == "posedViewed" || effect == "viewed") {
            // All fifteen boxes must show their answers, the given ones included. The question
            // count stays: an exercise posed with View on is not counted, and one that was open
            // when View came on was counted when it was posed.
            QCOMPARE(after, answers);
            QCOMPARE(window->questionCount(), questionsBefore);
            QCOMPARE(QApplication::focusWidget(), window->btStart);
        } else if (effect == "judged") {
            // Nothing was typed, so the one question posed is wrong: 0 correct of 1, shown as 0%.
            QCOMPARE(window->edCorrect->text(), QStringLiteral("0"));
            QCOMPARE(window->edSuccess->text(), QStringLiteral("0%"));
            QCOMPARE(QApplication::focusWidget(), window->btStart);
        } else if (effect == "reset") {
            QCOMPARE(window->questionCount(), 0);
            QCOMPARE(window->correctCount(), 0);
            for (const QString& t : after)
                QVERIFY(t.isEmpty());
            QVERIFY(window->edQuestion->text().isEmpty());
        } else if (effect == "scoreEmptied") {
            // The displayed score goes, while the question count is kept.
            QVERIFY(window->edCorrect->text().isEmpty());
            QVERIFY(window->edSuccess->text().isEmpty());
            QCOMPARE(BoxColor(window->edSuccess), clDefault);
            QCOMPARE(after, before);
            QCOMPARE(window->questionCount(), questionsBefore);
        } else if (effect == "none") {
            // View was on before the event in these rows, so the score was already empty. Turning
            // View off must not bring it back.
            QCOMPARE(after, before);
            QCOMPARE(window->edCorrect->text(), correctBefore);
        } else if (effect == "toggled") {
            QVERIFY(!window->mCircuitsRLC1->isChecked());
            QCOMPARE(after, before);
            // The flag follows the check mark: with series off, the next one is parallel.
            if (caption() != "Check" && caption() != "View") {
                // Under Check or View the press would judge or view the open exercise, so the flag
                // is tried from Start and Next. The script asks for series on purpose: a parallel
                // title shows that the draw was refused.
                script(1, 1);
                press();
                QCOMPARE(window->Title->text(), QStringLiteral("Resonance parallel RLC circuit."));
            }
        }
    }

    // The focus goes to the first box to fill in field order. L is third, C fourth, XL fifth and
    // fr eighth, so with L or C to find the focus is on that box, but with fr to find XL comes
    // first.
    void givenValueCases_data()
    {
        QTest::addColumn<int>("givenCase");
        QTest::addColumn<QString>("toFind");
        QTest::addColumn<QString>("focused");
        QTest::newRow("1: L and C given") << 1 << "edF"
                                          << "edXL";
        QTest::newRow("2: L and fr given") << 2 << "edC"
                                           << "edC";
        QTest::newRow("3: C and fr given") << 3 << "edL"
                                           << "edL";
    }

    void givenValueCases()
    {
        QFETCH(int, givenCase);
        QFETCH(QString, toFind);
        QFETCH(QString, focused);
        // A case before it leaves other boxes to fill in, so every setting has to change.
        pose(2, givenCase % 3 + 1);
        // Ends the preparatory exercise with nothing typed, so that the next pose starts from
        // Next. Case 1 is thus tried after case 2, case 2 after 3, and case 3 after 1.
        press();
        pose(1, givenCase);
        for (const char* name : {"edL", "edC", "edF"}) {
            auto* box = window->findChild<QLineEdit*>(name);
            const bool open = toFind == name;
            QCOMPARE(box->isReadOnly(), !open);
            // ClickFocus takes a given box out of the Tab order while a mouse click can still
            // reach it, for instance to copy its value.
            QCOMPARE(box->focusPolicy(), open ? Qt::StrongFocus : Qt::ClickFocus);
            QCOMPARE(BoxColor(box), open ? clDefault : clCream);
            const int position = FieldNames().indexOf(name) + 1;
            QCOMPARE(box->text(), open ? QString() : text(window->answers()[position]));
        }
        QCOMPARE(window->edVS->text(), text(window->answers()[rlc::posVS]));
        QCOMPARE(window->edR->text(), text(window->answers()[rlc::posR]));
        QCOMPARE(BoxColor(window->edVS), clDefault);
        // edVS is the exception among the boxes: it accepts typing like one to fill in, but Tab
        // passes it by and it is left out of the judging.
        QCOMPARE(window->edVS->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!window->edVS->isReadOnly());
        QVERIFY(window->edR->isReadOnly());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(window->Title->text(), QStringLiteral("Resonance series RLC circuit."));
        QVERIFY(IsBluish(CentreColour(window->imCircuit)));
        QCOMPARE(window->laVIL->text(), QStringLiteral("VL"));
    }

    void fullyRightInTheUsersFormat_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::newRow("point decimal") << false;
        QTest::newRow("comma decimal, point thousands") << true;
    }

    void fullyRightInTheUsersFormat()
    {
        QFETCH(bool, comma);
        // init has already opened a window with the point format; this one takes its place before
        // anything is posed.
        if (comma)
            open(CommaFormat);
        pose(2, 2);
        typeAnswers();
        // This text is no number, so if edVS were read at all the press would report it instead of
        // judging. Its text must also survive the press, which the loop at the end checks.
        QTest::keyClicks(window->edVS, "not judged");
        QStringList typed;
        for (int i = 1; i <= rlc::PositionCount; ++i)
            typed << field(i)->text();
        // The character looked for is the thousands mark of the format in use, or the decimal mark
        // of the other one. Its absence shows that these values are rendered without grouping and
        // with the right decimal mark.
        QCOMPARE(typed.join(' ').contains(comma ? '.' : ','), false);
        press();
        QCOMPARE(window->edQuestion->text(), QStringLiteral("1"));
        QCOMPARE(window->edCorrect->text(), QStringLiteral("1"));
        QCOMPARE(window->edSuccess->text(), QStringLiteral("100%"));
        QCOMPARE(BoxColor(window->edSuccess), clLime);
        QCOMPARE(CentreColour(window->imEval), QColor(Qt::darkGreen));
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            QCOMPARE(field(i)->text(), typed[i - 1]);
            QCOMPARE(FontColor(field(i)), clDefault);
        }
        QCOMPARE(caption(), QStringLiteral("Next"));
        QCOMPARE(window->laVIL->text(), QStringLiteral("IL"));
    }

    void judgingOneBox_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry"); // %1 stands for the answer as rendered
        QTest::addColumn<bool>("right");
        // The digit goes in front of the answer, so 12.34 would be typed as 112.34: a readable
        // number that is plainly wrong.
        QTest::newRow("wrong value") << int(rlc::posXC) << "1%1" << false;
        // An empty box is a wrong answer, not an unreadable one: it is judged without a message.
        QTest::newRow("empty box") << int(rlc::posZ) << "" << false;
        QTest::newRow("blanks around") << int(rlc::posQ) << "  %1 " << true;
        // The test body replaces this entry with the answer to six decimals. It must count as
        // right because it agrees at the two decimals shown.
        QTest::newRow("more decimals that agree") << int(rlc::posI) << "%1" << true;
        // The last position shows that judging reaches the end of the boxes, and the minus sign
        // that the size of a value alone is not enough.
        QTest::newRow("last box wrong") << int(rlc::posVIC) << "-%1" << false;
    }

    void judgingOneBox()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(bool, right);
        pose(1, 1);
        typeAnswers();
        const double answer = window->answers()[position];
        QString typed = entry.arg(text(answer));
        if (QByteArray(QTest::currentDataTag()) == "more decimals that agree")
            typed = QString::number(answer, 'f', 6);
        field(position)->clear();
        QTest::keyClicks(field(position), typed);
        press();

        // A right entry stays exactly as typed, with its blanks or extra decimals; a wrong one is
        // replaced by the rendered answer and turns red.
        QCOMPARE(field(position)->text(), right ? typed : text(answer));
        QCOMPARE(FontColor(field(position)), right ? clDefault : clRed);
        for (int i = 1; i <= rlc::PositionCount; ++i)
            if (i != position)
                QCOMPARE(FontColor(field(i)), clDefault);
        // One wrong box makes the whole exercise wrong; there is no partial credit in the score.
        QCOMPARE(window->edCorrect->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(window->edSuccess->text(), right ? QStringLiteral("100%") : QStringLiteral("0%"));
        QCOMPARE(BoxColor(window->edSuccess), right ? clLime : clRed);
        QCOMPARE(CentreColour(window->imEval), QColor(right ? Qt::darkGreen : Qt::darkRed));
    }

    // The rate is rounded before it is shown: 2 of 3 is 66.67 and gives 67%, 1 of 3 is 33.33 and
    // gives 33%. The rows place 50% in yellow and 60% in lime, so they pin both of those values to
    // their band.
    void bandEdges_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("posed");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<TColor>("band");
        QTest::newRow("1 of 2") << 1 << 2 << "50%" << clYellow;
        QTest::newRow("3 of 5") << 3 << 5 << "60%" << clLime;
        QTest::newRow("2 of 3") << 2 << 3 << "67%" << clLime;
        QTest::newRow("1 of 3") << 1 << 3 << "33%" << clRed;
    }

    void bandEdges()
    {
        QFETCH(int, right);
        QFETCH(int, posed);
        QFETCH(QString, rate);
        QFETCH(TColor, band);
        // The right answers come first and the rest are left empty, so for 3 of 5 the rate passes
        // through 100% and 75% before it ends at 60%. Types alternate and the given-value cases
        // rotate, so the score does not rest on one kind of exercise.
        for (int k = 0; k < posed; ++k) {
            pose(k % 2 + 1, k % 3 + 1);
            if (k < right)
                typeAnswers();
            press();
        }
        QCOMPARE(window->edQuestion->text(), QString::number(posed));
        QCOMPARE(window->edCorrect->text(), QString::number(right));
        QCOMPARE(window->edSuccess->text(), rate);
        QCOMPARE(BoxColor(window->edSuccess), band);
    }

    void onlyParallelEnabled()
    {
        window->mCircuitsRLC1->trigger();
        // Pictures are read when an exercise is posed. With the series picture gone, an exercise
        // that used it even for a moment would bring up a dialog, and the check at the end would
        // fail.
        dir->remove("RLC1.jpg");
        TDialogRecorder dialogs;
        for (int k = 0; k < 3; ++k) {
            pose(1, k + 1); // the series draw is refused and drawn again
            QCOMPARE(window->Title->text(), QStringLiteral("Resonance parallel RLC circuit."));
            QVERIFY(IsGreenish(CentreColour(window->imCircuit)));
            press();
        }
        QVERIFY(dialogs.shown.empty());
    }

    void testNewInMidExercise()
    {
        // One right answer before the reset makes both counters, the rate and its colour differ
        // from their starting values, so clearing them can be seen.
        pose(2, 1);
        typeAnswers();
        press();
        pose(2, 3);
        QTest::keyClicks(window->edXL, "12");
        window->mTestNew->trigger();
        QCOMPARE(caption(), QStringLiteral("Start"));
        QCOMPARE(window->questionCount(), 0);
        QCOMPARE(window->correctCount(), 0);
        for (QLineEdit* box : {window->edQuestion, window->edCorrect, window->edSuccess})
            QVERIFY(box->text().isEmpty());
        QCOMPARE(BoxColor(window->edSuccess), clDefault);
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            QVERIFY(field(i)->text().isEmpty());
            QCOMPARE(BoxColor(field(i)), clDefault);
        }
        QVERIFY(window->imEval->pixmap().isNull());
        QCOMPARE(window->Title->text(), QStringLiteral("Resonance parallel RLC circuit."));
        QVERIFY(IsGreenish(CentreColour(window->imCircuit)));
        QVERIFY(!window->edL->isReadOnly()); // the last exercise's settings stay
        QCOMPARE(window->laVIL->text(), QStringLiteral("IL"));
    }

    void circuitPictureFailure_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Unable to open file \"%1\": No such file or directory";
        QTest::newRow("not a JPEG") << QByteArray("plain text") << "Unable to read picture \"%1\": ";
    }

    void circuitPictureFailure()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // A parallel exercise goes first so that its green picture is on screen; after the failed
        // series picture it must still be there, although the title already says series.
        pose(2, 1);
        typeAnswers();
        press();
        dir->remove("RLC1.jpg");
        if (!content.isEmpty())
            dir->writeBytes("RLC1.jpg", content);
        TDialogRecorder dialogs;
        pose(1, 3);
        QCOMPARE(dialogs.shown.size(), size_t(1));
        // The message is compared by its beginning, because for a damaged picture the reason that
        // follows comes from the image reader.
        QVERIFY2(dialogs.shown[0].text.startsWith(message.arg(dir->path("RLC1.jpg"))),
                 qPrintable(dialogs.shown[0].text));
        // Posed up to the picture, then stopped: not counted, not to be checked.
        QCOMPARE(window->Title->text(), QStringLiteral("Resonance series RLC circuit."));
        QCOMPARE(window->edC->text(), text(window->answers()[rlc::posC]));
        QVERIFY(!window->edL->isReadOnly());
        QVERIFY(IsGreenish(CentreColour(window->imCircuit)));
        QCOMPARE(caption(), QStringLiteral("Next"));
        // Still the first exercise alone: the count goes up after the picture has loaded, so a
        // failed one leaves no question behind.
        QCOMPARE(window->questionCount(), 1);
        QCOMPARE(window->edQuestion->text(), QStringLiteral("1"));
        // Exercises of the other type still work.
        pose(2, 2);
        QCOMPARE(caption(), QStringLiteral("Check"));
        QCOMPARE(window->questionCount(), 2);
    }

    void evaluationPictureFailureCountsOnce_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("correct.png missing") << true;
        QTest::newRow("false.png missing") << false;
    }

    // The score, the colours and the caption must be complete even though the picture fails. If
    // the caption stayed at Check, another press would judge the same exercise again and count it
    // twice.
    void evaluationPictureFailureCountsOnce()
    {
        QFETCH(bool, right);
        dir->remove(right ? "correct.png" : "false.png");
        TDialogRecorder dialogs;
        pose(1, 2);
        if (right)
            typeAnswers();
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Unable to open file \"%1\": No such file or directory")
                                            .arg(right ? "correct.png" : "false.png"));
        QCOMPARE(window->edCorrect->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(window->edSuccess->text(), right ? QStringLiteral("100%") : QStringLiteral("0%"));
        QCOMPARE(BoxColor(window->edSuccess), right ? clLime : clRed);
        QCOMPARE(FontColor(window->edXL), right ? clDefault : clRed);
        QCOMPARE(caption(), QStringLiteral("Next"));
        QVERIFY(window->imEval->pixmap().isNull());
        // The next press poses a new exercise instead of counting this one again.
        pose(1, 1);
        QCOMPARE(caption(), QStringLiteral("Check"));
        QCOMPARE(window->correctCount(), right ? 1 : 0);
        QCOMPARE(window->questionCount(), 2);
    }

    void unreadableEntryChangesNothing_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("entry");
        QTest::newRow("letters in the fifth box") << false << "abc";
        // Here the point is the thousands mark. The entry must be refused, not read as 125.
        QTest::newRow("12.5 under a comma locale") << true << "12.5";
        // The entry is repeated inside the message, so the dialog has to use plain text; as rich
        // text the tags would vanish and a bold 1 would be shown.
        QTest::newRow("markup is shown as typed") << false << "<b>1</b>";
    }

    void unreadableEntryChangesNothing()
    {
        QFETCH(bool, comma);
        QFETCH(QString, entry);
        if (comma)
            open(CommaFormat);
        pose(1, 1); // a first exercise judged right, so that the score has something to keep
        typeAnswers();
        press();
        pose(1, 2); // edC, the fourth box, is to be found
        typeAnswers();
        window->edC->clear();
        // edC comes before edXL in field order. If the window corrected boxes while still reading
        // them, this one would already be red and overwritten when the bad entry is met, so its
        // unchanged text shows that reading finishes first.
        QTest::keyClicks(window->edC, "1"); // wrong, before the bad entry
        window->edXL->clear();
        QTest::keyClicks(window->edXL, entry);
        QStringList before;
        for (int i = 1; i <= rlc::PositionCount; ++i)
            before << field(i)->text();

        TDialogRecorder dialogs;
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("\"%1\" is an invalid float").arg(entry));
        QCOMPARE(dialogs.shown[0].format, Qt::PlainText);
        QStringList after;
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            after << field(i)->text();
            QCOMPARE(FontColor(field(i)), clDefault);
        }
        QCOMPARE(after, before);
        QCOMPARE(caption(), QStringLiteral("Check"));
        // The second exercise is open but not judged, so the score is still that of the first: 1
        // correct and 100%, not 50%.
        QCOMPARE(window->edCorrect->text(), QStringLiteral("1"));
        QCOMPARE(window->edSuccess->text(), QStringLiteral("100%"));
        QVERIFY(window->imEval->pixmap().isNull());

        // Mended, the wrong box is still the student's own at the next press.
        window->edXL->clear();
        QTest::keyClicks(window->edXL, text(window->answers()[rlc::posXL]));
        press();
        // Still the one dialog from before: the mended entry raises no new message, and the
        // exercise is now judged with edC wrong, which makes 1 of 2, or 50%.
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(window->edC->text(), text(window->answers()[rlc::posC]));
        QCOMPARE(FontColor(window->edC), clRed);
        QCOMPARE(window->edCorrect->text(), QStringLiteral("1"));
        QCOMPARE(window->edSuccess->text(), QStringLiteral("50%"));
    }

    // The unit stands in a box to fill in while it is empty; given boxes show none.
    void unitsShowWhileEmpty_data()
    {
        QTest::addColumn<int>("circuitType");
        QTest::addColumn<int>("givenCase");
        QTest::addColumn<QStringList>("units"); // field order
        // Of positions 3, 4 and 8 just the one to find carries a unit: Hz at 8 in this row, H at 3
        // and µF at 4 in the others. Position 10, the quality factor, has none, and 14 and 15 read
        // V for series and A for parallel.
        QTest::newRow("series, fr to find")
            << 1 << 1 << QStringList{"", "", "", "", "Ω", "Ω", "Ω", "Hz", "A", "", "Hz", "Hz", "Hz", "V", "V"};
        QTest::newRow("parallel, L to find")
            << 2 << 3 << QStringList{"", "", "H", "", "Ω", "Ω", "Ω", "", "A", "", "Hz", "Hz", "Hz", "A", "A"};
        QTest::newRow("parallel, C to find")
            << 2 << 2 << QStringList{"", "", "", "µF", "Ω", "Ω", "Ω", "", "A", "", "Hz", "Hz", "Hz", "A", "A"};
    }

    void unitsShowWhileEmpty()
    {
        QFETCH(int, circuitType);
        QFETCH(int, givenCase);
        QFETCH(QStringList, units);
        pose(circuitType == 1 ? 2 : 1, 1); // the other rows' units first, so that 14 and 15 switch
        press();
        pose(circuitType, givenCase);
        QStringList shown;
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            shown << field(i)->placeholderText();
            // On two bools, <= means "implies": a box showing a unit must be empty. A unit over a
            // text gives true <= false, which fails; an empty box without a unit passes, as the
            // quality factor does.
            QVERIFY(!field(i)->placeholderText().isEmpty() <= field(i)->text().isEmpty());
        }
        QCOMPARE(shown, units);

        // Typed or left empty, a box is judged as before: the empty one is wrong.
        typeAnswers();
        // Emptying the box brings its unit back into view. The unit must not be taken for an
        // entry: the box is judged as empty, and so wrong.
        window->edXC->clear();
        press();
        QCOMPARE(window->edXC->text(), text(window->answers()[rlc::posXC]));
        QCOMPARE(FontColor(window->edXC), clRed);

        trigger(window->mTestNew);
        for (int i = 1; i <= rlc::PositionCount; ++i)
            QVERIFY(field(i)->placeholderText().isEmpty());
    }

    // The report keeps the message and names the box; Continue puts the student back in it
    // with the text selected, and nothing is judged.
    void badEntryNamesItsBox_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("where");
        QTest::newRow("letters in XL") << int(rlc::posXL) << "abc"
                                       << "\"abc\" is an invalid float"
                                       << "In the box XL, inductive reactance.";
        // 1e307 itself fits in a double, whose limit is near 1.8e308. This covers an entry that
        // can be read as a number and still ends in an overflow, and the report must name its box
        // all the same.
        QTest::newRow("too large for fH") << int(rlc::posFH) << "1e307"
                                          << "Floating point overflow"
                                          << "In the box fH, upper cut-off frequency.";
        QTest::newRow("inf in Q") << int(rlc::posQ) << "inf"
                                  << "Invalid floating point operation"
                                  << "In the box Q, quality factor.";
        QTest::newRow("a NUL, shown as its picture")
            << int(rlc::posXL) << QStringLiteral("12") + QChar(0) + QStringLiteral("3")
            << "\"12\u24003\" is an invalid float"
            << "In the box XL, inductive reactance.";
        QTest::newRow("a tab, shown as its picture") << int(rlc::posVIC) << "1\t2"
                                                     << "\"1\u24092\" is an invalid float"
                                                     << "In the box VC, capacitor voltage.";
    }

    void badEntryNamesItsBox()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(QString, where);
        pose(1, 1);
        typeAnswers();
        // setText puts the string in whole. Typed as keys, the tab would be a press of the Tab
        // key, which moves the focus instead of entering a character.
        field(position)->setText(entry);
        // Posing left the focus in edXL, which is also the box in some rows. Moving it to the
        // button first means that finding it in the box afterwards is the work of the report.
        btStartHasFocus();
        TDialogRecorder dialogs;
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].text, message);
        QCOMPARE(dialogs.shown[0].informative, where);
        QCOMPARE(caption(), QStringLiteral("Check"));
        QCOMPARE(window->exerciseOnScreen().Outcome, rlc::TOutcome::Open);
        QCOMPARE(QApplication::focusWidget(), field(position));
        QCOMPARE(field(position)->text(), entry);
        QCOMPARE(field(position)->selectedText(), entry);
    }

    // A session brought to its state without the window, then handed to it: everything
    // the window shows comes from the session alone.
    void showsAHandedSession()
    {
        pose(2, 3); // the window's own exercise, which the handed session replaces
        rlc::TSession session(format);
        session.UseSeed(99);
        session.TestNew();
        // Fills in the boxes the session leaves to the student, with the right answers or with
        // nothing. FormatValue is called without a format here, which must suit the point format
        // the session was built with.
        const auto fill = [&session](bool right) {
            for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
                if (session.boxRole(i) == rlc::TBoxRole::ToFill)
                    session.Type(i, right ? rlc::FormatValue(session.answers()[i], 2) : std::string());
        };
        for (int k = 1; k <= 7; ++k) {
            QVERIFY(session.Press().Drawn);
            session.PutToStudent();
            fill(k % 2 == 1 && k < 7);
            if (k == 7) {
                session.Type(rlc::posXL, "1");
                session.Type(rlc::posI, rlc::FormatValue(session.answers()[rlc::posI], 2));
            }
            QVERIFY(session.Press().Judged);
        }
        session.SetView(true);
        QCOMPARE(session.onScreen().Number, 7);
        // Copied out before the session is moved into the window, since the moved-from session can
        // no longer be asked what it showed.
        const rlc::TExerciseOnScreen ex = session.onScreen();
        QVERIFY(!ex.AllRight);

        window->ShowSession(std::move(session));
        QCOMPARE(window->session().onScreen().Number, 7);
        QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits (seed 99)"));
        QCOMPARE(caption(), QStringLiteral("Next"));
        QVERIFY(window->mOptionsView->isChecked());
        QVERIFY(window->mOptionsSolution->isEnabled());
        QCOMPARE(window->Title->text(), QString::fromStdString(ex.Title));
        QCOMPARE(window->edQuestion->text(), QStringLiteral("7"));
        // View on emptied the score.
        QVERIFY(window->edCorrect->text().isEmpty());
        QVERIFY(window->edSuccess->text().isEmpty());
        QCOMPARE(BoxColor(window->edSuccess), clDefault);
        const rlc::TGivenCaseRule& rule = rlc::GivenCaseRule(ex.GivenCase);
        for (int i = 1; i <= rlc::PositionCount; ++i) {
            const bool given = i == rule.Given[0] || i == rule.Given[1];
            // The right or wrong mark counts from the first judged position on; the boxes before
            // it show their answers and keep the default colour.
            const bool wrong = i >= rlc::FirstJudgedPosition && !ex.Right[i];
            QCOMPARE(field(i)->text(), wrong || given || i < rlc::FirstJudgedPosition
                                           ? text(ex.Answers[i])
                                           : QString::fromStdString(ex.Typed[i]));
            QCOMPARE(FontColor(field(i)), wrong ? clRed : clDefault);
            QCOMPARE(BoxColor(field(i)), given ? clCream : clDefault);
            if (i == rlc::posL || i == rlc::posC || i == rlc::posFr)
                QCOMPARE(field(i)->isReadOnly(), given);
        }
        // These two make sure that the loop above has met both a wrong and a right box and did not
        // pass on one kind alone.
        QVERIFY(!ex.Right[rlc::posXL]);
        QVERIFY(ex.Right[rlc::posI]);
        // The correction overwrites the student's entry and is marked by colour, so the
        // description carries both facts in words: what was typed, and that the value shown is the
        // right one.
        QCOMPARE(field(rlc::posXL)->accessibleDescription(),
                 QStringLiteral("Wrong: you typed 1; the right value is shown"));
        QCOMPARE(CentreColour(window->imEval), QColor(Qt::darkRed));
        const QColor circuit = CentreColour(window->imCircuit);
        QVERIFY(ex.CircuitType == rlc::ctSeries ? IsBluish(circuit) : IsGreenish(circuit));
        QCOMPARE(window->laVIL->text(), ex.CircuitType == rlc::ctSeries ? QStringLiteral("VL") : QStringLiteral("IL"));
        // The window's own exercise was left, in the record it belonged to; the new one is empty.
        QVERIFY(window->sessionRecord().record().Rows().empty());

        // Drawn again from the session, the window is the same; the next press goes on from it.
        window->RenderAll();
        QCOMPARE(FontColor(field(rlc::posXL)), clRed);
        QCOMPARE(window->edQuestion->text(), QStringLiteral("7"));
        // View is still on, so this press poses exercise 8 already solved. A viewed exercise also
        // gets its row in the record, which was empty until now.
        press();
        QCOMPARE(window->session().onScreen().Number, 8);
        QCOMPARE(window->session().onScreen().Outcome, rlc::TOutcome::Viewed);
        QCOMPARE(window->sessionRecord().record().Rows().size(), size_t(1));
    }

    // A new exercise is announced once, with its counters already set.
    void oneAnnouncementPerChange()
    {
        // The count is read inside the signal, not after it. An announcement sent before the
        // counters were updated would store 0 here, not 1.
        std::vector<int> questions;
        int ended = 0;
        connect(window.get(), &TfQuorvel::exerciseChanged, this,
                [&] { questions.push_back(window->exerciseOnScreen().QuestionCount); });
        connect(window.get(), &TfQuorvel::exerciseEnded, this, [&] { ++ended; });
        pose();
        QCOMPARE(questions, std::vector<int>{1});
        typeAnswers();
        press();
        // Judging is announced as a change too, and it also ends the exercise.
        QCOMPARE(questions.size(), size_t(2));
        QCOMPARE(ended, 1);
        trigger(window->mOptionsView);
        pose();
        // Turning View on made no announcement; the third comes from the exercise posed and shown
        // at once, which sends one change and one end.
        QCOMPARE(questions.size(), size_t(3));
        QCOMPARE(ended, 2);
        trigger(window->mOptionsView);
        trigger(window->mTestNew);
        // Turning View off adds nothing and the reset adds one change. No exercise was open, so
        // the number ended stays at 2.
        QCOMPARE(questions.size(), size_t(4));
        QCOMPARE(ended, 2);
    }
};

QTEST_MAIN(CycleTest)
#include "cycle_test.moc"
