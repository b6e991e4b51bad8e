// Assignments through the windows: the teacher's dialog that makes a code, the student's
// dialog that takes it, and the main window while an assignment runs and when it ends.
#include "fixture.h"

#include "assignmentdialogs.h"
#include "assignmentrun.h"
#include "recordfile.h"
#include "sessionrecord.h"
#include "settings.h"
#include "solution.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

#include <map>
#include <memory>

namespace {

// Answers the assignment's dialogs by running `fill` on them instead of waiting for a user.
class TDialogFiller {
public:
    // The runner in force is saved before the body replaces it, so fillers can be stacked: the
    // newest answers, and each hands back to the one below it when destroyed.
    explicit TDialogFiller(std::function<int(QDialog&)> fill) : previous_(AssignmentDialogRunner())
    {
        AssignmentDialogRunner() = [this, fill](QDialog& dialog) {
            ++shown;
            return fill(dialog);
        };
    }
    ~TDialogFiller() { AssignmentDialogRunner() = previous_; }
    // The installed runner holds this object's address to count in shown, so a copy would leave it
    // counting in the wrong object and restore the runner twice.
    TDialogFiller(const TDialogFiller&) = delete;
    TDialogFiller& operator=(const TDialogFiller&) = delete;
    int shown = 0;

private:
    // The runner to put back, which may itself belong to an outer filler.
    TAssignmentDialogRunner previous_;
};

// Presses Start of a shown dialog as the student would; returns whether it closed accepted.
bool PressStart(TfStartAssignment& dialog)
{
    // Shown without exec, so the call returns at once and the click is handled before mouseClick
    // returns. A refused start leaves the dialog visible, which is why visibility is checked along
    // with the result.
    dialog.show();
    QTest::mouseClick(dialog.bbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
}

// Answers each message box by its caption (Ok where none is given) and keeps what it showed.
class TBoxAnswers {
public:
    // Installs itself as the message box runner until destroyed. The map is keyed by window title,
    // so a test can answer the end message with Save and the confirmation after it with Open.
    explicit TBoxAnswers(std::map<QString, QMessageBox::StandardButton> answers = {})
        : answers_(std::move(answers)), previous_(DialogRunner())
    {
        DialogRunner() = [this](QMessageBox& box) {
            // The box is described here because it need not outlive the runner's call. One entry
            // goes into each vector per box, so shown[i] and buttons[i] belong together.
            shown.push_back(Describe(box));
            buttons.push_back(box.standardButtons());
            const auto answer = answers_.find(box.windowTitle());
            return answer == answers_.end() ? QMessageBox::Ok : answer->second;
        };
    }
    ~TBoxAnswers() { DialogRunner() = previous_; }
    TBoxAnswers(const TBoxAnswers&) = delete;
    TBoxAnswers& operator=(const TBoxAnswers&) = delete;
    std::vector<TShownBox> shown;
    std::vector<QMessageBox::StandardButtons> buttons;

private:
    std::map<QString, QMessageBox::StandardButton> answers_;
    TDialogRunner previous_;
};

// Three parallel exercises with View and Solution both closed. Tests take their loop bounds from
// Count, but the 2 of 3 and 67% in the end message are written out for this value.
const rlc::TAssignment Locked{20261222, 3, rlc::TAssignmentCircuits::Parallel, false, false};
// The counterpart with both circuits and both permissions, and only two exercises so that its end
// is reached quickly.
const rlc::TAssignment Open{20261222, 2, rlc::TAssignmentCircuits::Both, true, true};

// Codes are encoded from the assignments rather than written out, so a changed constant needs no
// new code text here.
QString CodeOf(const rlc::TAssignment& a) { return QString::fromStdString(rlc::EncodeAssignment(a)); }

} // namespace

// Tests the dialogs on their own first, then the main window driven through its menu, its button
// or StartAssignment. Dialogs and message boxes that the window opens are answered by the runners
// above, as otherwise they would wait for a user.
class TAssignmentTest : public QObject {
    Q_OBJECT

private slots:
    void theTeachersDialogShowsTheCodeOfItsFields_data();
    void theTeachersDialogShowsTheCodeOfItsFields();
    void theTeachersDialogCopiesTheCode();
    void aSeedBeyond32BitsGivesNoCode();
    void aBadCodeIsRefusedInTheDialog_data();
    void aBadCodeIsRefusedInTheDialog();
    void aNameIsNeeded();
    void aGoodCodeAndANameStart();
    void aFixedCodeAsksOnlyForTheName();

    // Qt Test recognises these two by name and runs them around each test and each data row, those
    // of the dialogs included, instead of counting them as tests.
    void init();
    void cleanup();
    void startedFromTheMenuTheNameIsRemembered();
    void viewSolutionAndCircuitsFollowTheCodeInEveryState();
    void anOpenCodeLeavesViewAndSolutionOpen();
    void theAssignmentEndsAfterItsLastExercise();
    void saveRecordSuggestsNameCodeAndDateAndConfirms();
    void testNewLeavesTheAssignment();
    void theCommandLineAsksOnlyForAMissingName();

private:
    // Presses the button as the student does; with `right`, every answer is typed right first.
    void press(bool right = false)
    {
        // Answers are typed only while an exercise is open. At Start or Next, press(true) simply
        // poses the next one, so a loop can call it for every press.
        if (right && window->cycleState() == TCycleState::Check)
            TypeAllAnswers(*window);
        QTest::mouseClick(window->btStart, Qt::LeftButton);
    }
    // Starts directly, without the dialog, and passes the code that belongs to the assignment,
    // since the window receives both.
    void start(const rlc::TAssignment& a, const QString& name = QStringLiteral("Ann"))
    {
        window->StartAssignment({a, CodeOf(a), name});
    }

    // Declared first so that it outlives the window, in line with the order in cleanup.
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TfQuorvel> window;
};

void TAssignmentTest::theTeachersDialogShowsTheCodeOfItsFields_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("circuits"); // index in the list: both, series, parallel
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<QString>("code");
    // Codes of the engine's fixed table.
    QTest::newRow("both, locked") << "42" << 15 << 0 << false << false << "42AXA-XAMVH";
    // Only the two permissions differ from the row above, yet the code changes as a whole.
    QTest::newRow("both, open") << "42" << 15 << 0 << true << true << "BS487-XS739";
    QTest::newRow("series, view only") << "20261222" << 10 << 1 << true << false << "5AGN8-GHEQ3";
    QTest::newRow("parallel, solution only") << "20261222" << 10 << 2 << false << true << "8HDUH-KAKA3";
    // The largest seed is 2^32 - 1; the seed one above it is refused in
    // aSeedBeyond32BitsGivesNoCode.
    QTest::newRow("largest seed") << "4294967295" << 99 << 0 << true << true << "C7CJY-PEANK";
}

void TAssignmentTest::theTeachersDialogShowsTheCodeOfItsFields()
{
    QFETCH(QString, seed);
    QFETCH(int, count);
    QFETCH(int, circuits);
    QFETCH(bool, view);
    QFETCH(bool, solution);
    QFETCH(QString, code);
    TfNewAssignment dialog;
    dialog.show();
    // Typed as the teacher would, so the code follows every keystroke.
    dialog.edSeed->clear();
    // Key events reach the line edit one character at a time, whereas setText would put the whole
    // seed in with a single change.
    QTest::keyClicks(dialog.edSeed, seed);
    dialog.sbCount->setValue(count);
    dialog.cbCircuits->setCurrentIndex(circuits);
    // A click toggles, so the box is clicked only when it differs from the row. The test thus does
    // not depend on the dialog's initial choice.
    if (dialog.chView->isChecked() != view)
        QTest::mouseClick(dialog.chView, Qt::LeftButton);
    if (dialog.chSolution->isChecked() != solution)
        QTest::mouseClick(dialog.chSolution, Qt::LeftButton);
    QCOMPARE(dialog.code(), code);
    // The label and the accessor are compared separately, so a code that is computed but not
    // displayed also fails.
    QCOMPARE(dialog.laCode->text(), code);
    QVERIFY(dialog.btCopy->isEnabled());
    // Large: well above the dialog's own text.
    QVERIFY(dialog.laCode->fontInfo().pixelSize() >= 2 * dialog.laSeed->fontInfo().pixelSize());
}

void TAssignmentTest::theTeachersDialogCopiesTheCode()
{
    TfNewAssignment dialog;
    dialog.show();
    // A fresh dialog draws a seed and shows a code that reads back as its fields.
    const QString first = dialog.code();
    // Encoding and decoding must agree: the code shown, read back, gives the same assignment as
    // the fields. The dereference relies on a fresh dialog having a valid seed.
    QCOMPARE(rlc::DecodeAssignment(first.toStdString()), *dialog.assignment());
    QCOMPARE(dialog.assignment()->Count, 10);
    QVERIFY(!dialog.assignment()->ViewAllowed);
    QVERIFY(!dialog.assignment()->SolutionAllowed);
    // Emptied first, so that text left from an earlier copy cannot make the comparison pass.
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog.btCopy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), first);
    // Drawing another seed changes the code.
    const QString seed = dialog.edSeed->text();
    // A new random seed may equal the old one by chance, so the button gets up to five tries and
    // the loop stops at the first different seed.
    for (int i = 0; i < 5 && dialog.edSeed->text() == seed; ++i)
        QTest::mouseClick(dialog.btNewSeed, Qt::LeftButton);
    QVERIFY(dialog.code() != first);
}

// 4294967296 is 2^32, one more than 32 bits hold. It and an empty field give no assignment, no
// code and nothing to copy, while 0 is an ordinary seed and must not be mistaken for a missing
// one.
void TAssignmentTest::aSeedBeyond32BitsGivesNoCode()
{
    TfNewAssignment dialog;
    dialog.edSeed->setText(QStringLiteral("4294967296"));
    QVERIFY(!dialog.assignment());
    QVERIFY(dialog.code().isEmpty());
    QVERIFY(!dialog.btCopy->isEnabled());
    dialog.edSeed->setText(QString());
    QVERIFY(dialog.code().isEmpty());
    // Going from an invalid field to a valid one also shows that the Copy button is enabled again.
    dialog.edSeed->setText(QStringLiteral("0"));
    QVERIFY(!dialog.code().isEmpty());
    QVERIFY(dialog.btCopy->isEnabled());
}

void TAssignmentTest::aBadCodeIsRefusedInTheDialog_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    // The rows damage the valid code 42AXA-XAMVH. Here the last character is replaced: each
    // character is allowed and the length is right, so only the code's own check can notice.
    QTest::newRow("typo") << "42AXA-XAMVJ"
                          << "The assignment code is mistyped: a character is wrong or two are swapped.";
    // The last two characters change places, VH to HV, so the code holds the same characters as
    // the valid one.
    QTest::newRow("swap") << "42AXA-XAMHV"
                          << "The assignment code is mistyped: a character is wrong or two are swapped.";
    // The hyphen does not count: 42AXA and XAMV make 5 + 4 = 9 characters.
    QTest::newRow("short") << "42AXA-XAMV"
                           << "An assignment code has 10 characters; this one has 9.";
    QTest::newRow("empty") << ""
                           << "Type the assignment code.";
    QTest::newRow("look-alike")
        << "42AXA-XAMV0"
        << "\"0\" (group 2, character 5) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.";
    // The tab only holds the place for character 7, the bell, which replaces it at run time. The
    // message must show the visible symbol U+2407 for it, not the raw control character.
    QTest::newRow("control character") << QString("42AXA-XAM\tH").replace('\t', QChar(7))
                                       << "\"\u2407\" (group 2, character 4) is not used in assignment codes.";
}

void TAssignmentTest::aBadCodeIsRefusedInTheDialog()
{
    QFETCH(QString, code);
    QFETCH(QString, reason);
    // The name is already filled in, so the code is the only thing left to refuse.
    TfStartAssignment dialog(QStringLiteral("Ann"));
    dialog.edCode->setText(code);
    QVERIFY(!PressStart(dialog));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.laError->isVisible());
    QCOMPARE(dialog.laError->text(), reason);
    // The message quotes characters the student typed, so it must not be interpreted as rich text.
    QCOMPARE(dialog.laError->textFormat(), Qt::PlainText);
    // The dialog's own focusWidget is asked, which also answers when the window is not the active
    // one.
    QCOMPARE(dialog.focusWidget(), dialog.edCode);
    // Mended, it starts.
    dialog.edCode->setText(QStringLiteral("42axaxamvh"));
    // The same dialog is used again, so an earlier refusal must not stick. The code is typed in
    // lower case without its hyphen and still decodes.
    QVERIFY(PressStart(dialog));
    QCOMPARE(dialog.assignment(), (rlc::TAssignment{42, 15, rlc::TAssignmentCircuits::Both, false, false}));
}

// The code is valid and the name consists of spaces only, so the refusal must come from the name,
// and focus must move to that field.
void TAssignmentTest::aNameIsNeeded()
{
    TfStartAssignment dialog{QString()};
    dialog.edCode->setText(QStringLiteral("42AXA-XAMVH"));
    dialog.edName->setText(QStringLiteral("   "));
    QVERIFY(!PressStart(dialog));
    QCOMPARE(dialog.laError->text(), QStringLiteral("Type your name: it goes into the record of your work."));
    QCOMPARE(dialog.focusWidget(), dialog.edName);
}

void TAssignmentTest::aGoodCodeAndANameStart()
{
    // The cast is to a reference, so a dialog of another type throws instead of being filled in
    // wrongly.
    TDialogFiller filler([](QDialog& dialog) {
        auto& start = dynamic_cast<TfStartAssignment&>(dialog);
        // The remembered name is offered.
        [&] { QCOMPARE(start.edName->text(), QStringLiteral("Ann")); }();
        // Both entries are untidy on purpose. The code must come back in capitals with its hyphen,
        // and the name without outer spaces and with single spaces between its words.
        start.edCode->setText(QStringLiteral(" bs487 xs739 "));
        start.edName->setText(QStringLiteral("  Ann   van  Dijk "));
        return PressStart(start) ? QDialog::Accepted : QDialog::Rejected;
    });
    const auto started = AskAssignmentStart(nullptr, QStringLiteral("Ann"));
    QCOMPARE(filler.shown, 1);
    QVERIFY(started);
    QCOMPARE(started->Code, QStringLiteral("BS487-XS739"));
    QCOMPARE(started->Student, QStringLiteral("Ann van Dijk"));
    QCOMPARE(started->Assignment, (rlc::TAssignment{42, 15, rlc::TAssignmentCircuits::Both, true, true}));

    // Takes over from the filler above for the rest of the test. Rejecting must give an empty
    // result even though a name was offered.
    TDialogFiller cancel([](QDialog&) { return QDialog::Rejected; });
    QVERIFY(!AskAssignmentStart(nullptr, QStringLiteral("Ann")));
}

void TAssignmentTest::aFixedCodeAsksOnlyForTheName()
{
    // The second argument fixes the code: the field shows it read-only, and focus starts on the
    // name so that the student can type at once.
    TfStartAssignment dialog(QString(), QStringLiteral("42AXA-XAMVH"));
    dialog.show();
    QVERIFY(dialog.edCode->isReadOnly());
    QCOMPARE(dialog.edCode->text(), QStringLiteral("42AXA-XAMVH"));
    QCOMPARE(dialog.focusWidget(), dialog.edName);
    QTest::keyClicks(dialog.edName, QStringLiteral("Bo"));
    QVERIFY(PressStart(dialog));
    QCOMPARE(dialog.studentName(), QStringLiteral("Bo"));
}

void TAssignmentTest::init()
{
    dir = std::make_unique<TWorkingDir>();
    dir->writeAllPictures();
    // The name is kept in the settings, outside the window, so one test's student would otherwise
    // be offered in the next.
    Settings::SetStudentName(QString());
    window = std::make_unique<TfQuorvel>();
    window->show();
}

void TAssignmentTest::cleanup()
{
    // The window goes first, while the directory it ran in still exists.
    window.reset();
    dir.reset();
}

void TAssignmentTest::startedFromTheMenuTheNameIsRemembered()
{
    const QString code = CodeOf(Locked);
    // Three fillers are stacked in this test, one for each dialog opened from the menu. The newest
    // answers, so each counts only its own dialogs.
    TDialogFiller student([&code](QDialog& dialog) {
        auto& start = dynamic_cast<TfStartAssignment&>(dialog);
        start.edCode->setText(code);
        start.edName->setText(QStringLiteral("Ann Smith"));
        return PressStart(start) ? QDialog::Accepted : QDialog::Rejected;
    });
    window->mTestStartAssignment->trigger();
    QCOMPARE(student.shown, 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits (assignment %1, Ann Smith)").arg(code));
    // The name must reach the settings as well as the title, because the next dialog takes its
    // offer from there.
    QCOMPARE(Settings::StudentName(), QStringLiteral("Ann Smith"));

    // The next start offers the name it remembered.
    QString offered;
    TDialogFiller again([&offered](QDialog& dialog) {
        offered = dynamic_cast<TfStartAssignment&>(dialog).edName->text();
        return QDialog::Rejected;
    });
    window->mTestStartAssignment->trigger();
    QCOMPARE(offered, QStringLiteral("Ann Smith"));
    // Cancelled, the running assignment goes on.
    QVERIFY(window->session().assignment());

    // The teacher's dialog opens from the menu too.
    int made = 0;
    TDialogFiller teacher([&made](QDialog& dialog) {
        // The pointer cast gives null for any other dialog, so made counts only the teacher's
        // dialog and not merely that something opened.
        made += dynamic_cast<TfNewAssignment*>(&dialog) != nullptr;
        return QDialog::Accepted;
    });
    window->mTestNewAssignment->trigger();
    QCOMPARE(made, 1);
}

void TAssignmentTest::viewSolutionAndCircuitsFollowTheCodeInEveryState()
{
    // Answers the message at the end of the assignment, which would otherwise wait for a user.
    TBoxAnswers boxes;
    // A Solution window open before the assignment goes away with it.
    press();
    // The first press posed a free exercise and this one judges it with blank answers, after which
    // its solution can be opened.
    press();
    window->mOptionsSolution->trigger();
    QVERIFY(window->solutionWindow()->isVisible());
    window->mOptionsView->trigger(); // View on before: the assignment turns it off
    start(Locked);
    QVERIFY(!window->solutionWindow()->isVisible());
    // Checks everything the code closes, and is called in each state because the window could
    // enable an item again on a change of state. A failed check returns only from this lambda, so
    // the text in where tells which state it was.
    const auto closed = [this](const char* where) {
        QVERIFY2(!window->mOptionsView->isEnabled(), where);
        QVERIFY2(!window->mOptionsView->isChecked(), where);
        QCOMPARE(window->mOptionsView->toolTip(), ViewClosedReason());
        QVERIFY2(!window->mOptionsSolution->isEnabled(), where);
        QCOMPARE(window->mOptionsSolution->toolTip(), SolutionClosedReason());
        // A Qt menu shows its items' tooltips only when this is switched on, and the reason for a
        // closed item is given in its tooltip.
        QVERIFY(window->mOptions->toolTipsVisible());
        for (QAction* item : {window->mCircuitsRLC1, window->mCircuitsRLC2}) {
            QVERIFY2(!item->isEnabled(), where);
            QCOMPARE(item->toolTip(), CircuitsFixedReason());
        }
        // The check marks show the circuits of the assignment, parallel only for Locked, even
        // though the items cannot be clicked.
        QVERIFY2(!window->mCircuitsRLC1->isChecked() && window->mCircuitsRLC2->isChecked(), where);
        // A click on a closed item changes nothing, should one get through.
        window->mOptionsView->trigger();
        QVERIFY2(!window->session().view(), where);
        QVERIFY2(!window->solutionWindow()->isVisible(), where);
    };
    QCOMPARE(window->cycleState(), TCycleState::Start);
    closed("Start");
    // Two presses for each exercise, one to pose it and one to judge it with right answers.
    for (int k = 1; k <= Locked.Count; ++k) {
        press();
        QCOMPARE(window->cycleState(), TCycleState::Check);
        QCOMPARE(window->exerciseOnScreen().CircuitType, rlc::ctParallel);
        closed("Check");
        press(true);
        QCOMPARE(window->cycleState(), TCycleState::Next);
        // After the last exercise the state is still Next, the same as between exercises, so only
        // the text tells the two apart.
        closed(k < Locked.Count ? "Next" : "finished");
    }
    QCOMPARE(window->solutionWindow()->isVisible(), false);
}

void TAssignmentTest::anOpenCodeLeavesViewAndSolutionOpen()
{
    TBoxAnswers boxes;
    start(Open);
    QVERIFY(window->mOptionsView->isEnabled());
    QVERIFY(window->mOptionsView->toolTip() != ViewClosedReason());
    QVERIFY(!window->mOptionsSolution->isEnabled()); // nothing judged yet
    press();
    // Posing is not enough: the solution opens only after the exercise is judged, even where the
    // code allows it.
    QVERIFY(!window->mOptionsSolution->isEnabled());
    press();
    QVERIFY(window->mOptionsSolution->isEnabled());
    // An open item must not keep the tooltip that explains why it is closed.
    QVERIFY(window->mOptionsSolution->toolTip() != SolutionClosedReason());
    window->mOptionsSolution->trigger();
    QVERIFY(window->solutionWindow()->isVisible());
    // The circuits stay fixed all the same.
    QVERIFY(!window->mCircuitsRLC1->isEnabled());
    // Both types are checked because Open draws from both.
    QVERIFY(window->mCircuitsRLC1->isChecked() && window->mCircuitsRLC2->isChecked());
}

// Runs Locked to its end with one exercise judged blank, then checks the message, the disabled
// button and the record.
void TAssignmentTest::theAssignmentEndsAfterItsLastExercise()
{
    TBoxAnswers boxes; // Ok: neither Save nor Close, so nothing is saved
    start(Locked);
    for (int k = 1; k <= Locked.Count; ++k) {
        press();
        QCOMPARE(window->exerciseOnScreen().Number, k);
        rlc::TValues v;
        rlc::TAnswers want;
        // The engine works out exercise k again from the assignment and the number alone. The
        // window must show the same answers, which is what gives every student with this code the
        // same work.
        rlc::GenerateAssignmentExercise(Locked, k, v, want);
        QCOMPARE(window->answers(), want);
        QVERIFY(boxes.shown.empty());
        // Exercise 2 is judged with blank answers and the others with right ones, which gives the
        // 2 of 3 below; 2 / 3 rounds to 67%.
        press(k != 2);
        // Still enabled after the first and second judgement, disabled after the third.
        QCOMPARE(window->btStart->isEnabled(), k < Locked.Count);
    }
    QCOMPARE(boxes.shown.size(), size_t(1));
    const TShownBox& end = boxes.shown[0];
    QCOMPARE(end.caption, QStringLiteral("Assignment finished"));
    QCOMPARE(end.format, Qt::PlainText);
    QCOMPARE(end.text, QStringLiteral("Assignment %1 is finished: 2 of 3 exercises fully right, a success of 67%.\n\n"
                                      "Save the record of your work for your teacher?")
                           .arg(CodeOf(Locked)));
    // The box offers Save and Close, while the runner answers Ok, which is neither, so no file is
    // saved.
    QCOMPARE(boxes.buttons[0], QMessageBox::Save | QMessageBox::Close);
    QCOMPARE(window->edQuestion->text(), QStringLiteral("3"));
    // The disabled button poses nothing, should a press get through.
    window->btStartClick();
    QCOMPARE(window->exerciseOnScreen().Number, 3);
    QCOMPARE(boxes.shown.size(), size_t(1));
    // One row for each exercise, the wrongly answered one included, and none added by the extra
    // press.
    QCOMPARE(window->sessionRecord().record().Rows().size(), size_t(3));
}

void TAssignmentTest::saveRecordSuggestsNameCodeAndDateAndConfirms()
{
    const QString path = dir->path(QStringLiteral("saved.csv"));
    QStringList suggested;
    // Kept so that the chooser can be put back below; unlike the dialog runners it has no guard
    // object here.
    const TSaveFileChooser previousChooser = SaveFileChooser();
    // Stands in for the save dialog: it notes the name the window suggests and returns a path
    // inside the test's own directory.
    SaveFileChooser() = [&](QWidget*, const QString& s) {
        suggested << s;
        return path;
    };
    QStringList opened;
    const TFolderOpener previousOpener = FolderOpener();
    // Notes the folder instead of opening it on the desktop, and reports success.
    FolderOpener() = [&opened](const QString& folder) {
        opened << folder;
        return true;
    };
    // A fixed clock makes the date in the suggested file name predictable.
    window->sessionRecord().setClock([] { return QDateTime(QDate(2027, 3, 28), QTime(10, 15), Qt::LocalTime); });
    {
        // Save record from the end's message, then Open folder in the confirmation.
        TBoxAnswers boxes({{QStringLiteral("Assignment finished"), QMessageBox::Save},
                           {QStringLiteral("Save record"), QMessageBox::Open}});
        // The slash and both quotes must be replaced for the file name, while the spaces may stay:
        // Ann / "Smith" becomes Ann _ _Smith_.
        start(Locked, QStringLiteral("Ann / \"Smith\""));
        // Six presses for three exercises. The odd ones pose and the even ones judge, and press
        // types answers only for the latter.
        for (int k = 1; k <= 2 * Locked.Count; ++k)
            press(true);
        // Two boxes in a row: the end of the assignment, answered with Save, then the
        // confirmation, answered with Open.
        QCOMPARE(boxes.shown.size(), size_t(2));
        QCOMPARE(boxes.shown[1].caption, QStringLiteral("Save record"));
        QCOMPARE(boxes.shown[1].icon, QMessageBox::Information);
        QCOMPARE(boxes.shown[1].text, QStringLiteral("The record was saved to\n") + QDir::toNativeSeparators(path));
        QCOMPARE(boxes.buttons[1], QMessageBox::Open | QMessageBox::Ok);
    }
    SaveFileChooser() = previousChooser;
    FolderOpener() = previousOpener;
    QCOMPARE(suggested.size(), 1);
    // In Documents, the name made safe for a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("Ann _ _Smith_-%1-2027-03-28.csv").arg(CodeOf(Locked));
    // The Documents folder differs between machines, so this check covers only the file name. The
    // next one compares the full path where that folder exists.
    QVERIFY2(suggested[0].endsWith(QLatin1Char('/') + name), qPrintable(suggested[0]));
    if (QDir(documents).exists())
        QCOMPARE(suggested[0], QDir(documents).filePath(name));
    // The opener gets the folder the file was really saved in, not the suggested one.
    QCOMPARE(opened, QStringList{QFileInfo(path).absolutePath()});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Byte for byte what the session record gives as CSV.
    QCOMPARE(saved.readAll(), window->sessionRecord().csv());

    // Outside an assignment, the record's own name as before.
    QCOMPARE(SuggestedRecordName(QDateTime(QDate(2027, 3, 28), QTime(10, 15), Qt::LocalTime)),
             QStringLiteral("record-2027-03-28-1015.csv"));
    // A name of only a space and dots leaves nothing usable for a file name, so the word student
    // takes its place. With a code the name carries the date alone, without the time of the free
    // record.
    QCOMPARE(SuggestedRecordName(QDateTime(QDate(2027, 3, 28), QTime(10, 15), Qt::LocalTime), QStringLiteral(" .."),
                                 QStringLiteral("42AXA-XAMVH")),
             QStringLiteral("student-42AXA-XAMVH-2027-03-28.csv"));
}

void TAssignmentTest::testNewLeavesTheAssignment()
{
    TBoxAnswers boxes;
    window->mCircuitsRLC1->trigger(); // the free session: parallel only
    // Gives the free session a seed that its title shows, so the title can prove that the old
    // session came back.
    window->UseSeed(5);
    // The three presses pose exercise 1, judge it and pose exercise 2, so the assignment is left
    // with an exercise open.
    start(Locked);
    press();
    press();
    press();
    window->mTestNew->trigger();
    QVERIFY(!window->session().assignment());
    QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits (seed 5)"));
    QCOMPARE(window->cycleState(), TCycleState::Start);
    QVERIFY(window->btStart->isEnabled());
    QVERIFY(window->mOptionsView->isEnabled());
    QVERIFY(window->mOptionsView->toolTip() != ViewClosedReason());
    QVERIFY(window->mCircuitsRLC1->isEnabled() && window->mCircuitsRLC2->isEnabled());
    // The choice from before the assignment is back, parallel only. Locked is parallel too, so it
    // is the enabled items above that show the free session's control over them.
    QVERIFY(!window->mCircuitsRLC1->isChecked() && window->mCircuitsRLC2->isChecked());
    // The open exercise was left, with the names of its assignment.
    const auto& rows = window->sessionRecord().record().Rows();
    QVERIFY(rows.empty()); // a new record
    press();
    // Numbering starts again at 1 instead of going on from the assignment's second exercise.
    QCOMPARE(window->exerciseOnScreen().Number, 1);
    window->mOptionsView->trigger();
    QVERIFY(window->session().view());

    // After the end too: the button works again.
    start(Open);
    // Open has two exercises, so four presses are enough to reach its end.
    for (int k = 0; k < 4; ++k)
        press();
    QVERIFY(!window->btStart->isEnabled());
    window->mTestNew->trigger();
    QVERIFY(window->btStart->isEnabled());
    press();
    // With View on, a single press leads straight to Next; without it the state would be Check.
    QCOMPARE(window->cycleState(), TCycleState::Next); // View is still on in the free session
}

void TAssignmentTest::theCommandLineAsksOnlyForAMissingName()
{
    {
        // Each filler has its own scope, so the next one starts counting from zero. No name is
        // stored yet, so the dialog must come up, with the code from the command line fixed.
        TDialogFiller asked([](QDialog& dialog) {
            auto& start = dynamic_cast<TfStartAssignment&>(dialog);
            [&] { QVERIFY(start.edCode->isReadOnly()); }();
            start.edName->setText(QStringLiteral("Bo"));
            return PressStart(start) ? QDialog::Accepted : QDialog::Rejected;
        });
        StartAssignmentAtStartUp(*window, Locked);
        QCOMPARE(asked.shown, 1);
    }
    QCOMPARE(window->session().student(), "Bo");
    // A name typed at start-up is remembered too, and the next start below depends on it.
    QCOMPARE(Settings::StudentName(), QStringLiteral("Bo"));
    window->mTestNew->trigger();
    {
        // The name is now known, so no dialog may appear. If one did, this filler would cancel it
        // and the count would show it.
        TDialogFiller asked([](QDialog&) { return QDialog::Rejected; });
        StartAssignmentAtStartUp(*window, Open);
        QCOMPARE(asked.shown, 0);
    }
    QCOMPARE(window->session().assignmentCode(), rlc::EncodeAssignment(Open));
    QCOMPARE(window->session().student(), "Bo");
    // Cancelled, the session stays free.
    window->mTestNew->trigger();
    // Without a stored name the dialog must come up again, this time to be cancelled.
    Settings::SetStudentName(QString());
    {
        TDialogFiller asked([](QDialog&) { return QDialog::Rejected; });
        StartAssignmentAtStartUp(*window, Locked);
        QCOMPARE(asked.shown, 1);
    }
    // Cancelling the name cancels the whole start, so the assignment does not run without a
    // student.
    QVERIFY(!window->session().assignment());
}

QTEST_MAIN(TAssignmentTest)
#include "assignment_test.moc"
