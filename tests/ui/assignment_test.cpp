// Assignments through the windows: the teacher's dialog that makes a code, the student's
// dialog that takes it.
#include "fixture.h"

#include "assignmentdialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

namespace {

// Answers the assignment's dialogs by running `fill` on them instead of waiting for a user.
class TDialogFiller {
public:
    explicit TDialogFiller(std::function<int(QDialog&)> fill) : previous_(AssignmentDialogRunner())
    {
        AssignmentDialogRunner() = [this, fill](QDialog& dialog) {
            ++shown;
            return fill(dialog);
        };
    }
    ~TDialogFiller() { AssignmentDialogRunner() = previous_; }
    TDialogFiller(const TDialogFiller&) = delete;
    TDialogFiller& operator=(const TDialogFiller&) = delete;
    int shown = 0;

private:
    TAssignmentDialogRunner previous_;
};

// Presses Start of a shown dialog as the student would; returns whether it closed accepted.
bool PressStart(TfStartAssignment& dialog)
{
    dialog.show();
    QTest::mouseClick(dialog.bbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
}

} // namespace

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
    QTest::newRow("both, open") << "42" << 15 << 0 << true << true << "BS487-XS739";
    QTest::newRow("series, view only") << "20261222" << 10 << 1 << true << false << "5AGN8-GHEQ3";
    QTest::newRow("parallel, solution only") << "20261222" << 10 << 2 << false << true << "8HDUH-KAKA3";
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
    QTest::keyClicks(dialog.edSeed, seed);
    dialog.sbCount->setValue(count);
    dialog.cbCircuits->setCurrentIndex(circuits);
    if (dialog.chView->isChecked() != view)
        QTest::mouseClick(dialog.chView, Qt::LeftButton);
    if (dialog.chSolution->isChecked() != solution)
        QTest::mouseClick(dialog.chSolution, Qt::LeftButton);
    QCOMPARE(dialog.code(), code);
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
    QCOMPARE(rlc::DecodeAssignment(first.toStdString()), *dialog.assignment());
    QCOMPARE(dialog.assignment()->Count, 10);
    QVERIFY(!dialog.assignment()->ViewAllowed);
    QVERIFY(!dialog.assignment()->SolutionAllowed);
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog.btCopy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), first);
    // Drawing another seed changes the code.
    const QString seed = dialog.edSeed->text();
    for (int i = 0; i < 5 && dialog.edSeed->text() == seed; ++i)
        QTest::mouseClick(dialog.btNewSeed, Qt::LeftButton);
    QVERIFY(dialog.code() != first);
}

void TAssignmentTest::aSeedBeyond32BitsGivesNoCode()
{
    TfNewAssignment dialog;
    dialog.edSeed->setText(QStringLiteral("4294967296"));
    QVERIFY(!dialog.assignment());
    QVERIFY(dialog.code().isEmpty());
    QVERIFY(!dialog.btCopy->isEnabled());
    dialog.edSeed->setText(QString());
    QVERIFY(dialog.code().isEmpty());
    dialog.edSeed->setText(QStringLiteral("0"));
    QVERIFY(!dialog.code().isEmpty());
    QVERIFY(dialog.btCopy->isEnabled());
}

void TAssignmentTest::aBadCodeIsRefusedInTheDialog_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("typo") << "42AXA-XAMVJ" << "The assignment code is mistyped: a character is wrong or two are swapped.";
    QTest::newRow("swap") << "42AXA-XAMHV" << "The assignment code is mistyped: a character is wrong or two are swapped.";
    QTest::newRow("short") << "42AXA-XAMV" << "An assignment code has 10 characters; this one has 9.";
    QTest::newRow("empty") << "" << "Type the assignment code.";
    QTest::newRow("look-alike")
        << "42AXA-XAMV0"
        << "\"0\" (group 2, character 5) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.";
    QTest::newRow("control character") << QString("42AXA-XAM\tH").replace('\t', QChar(7))
                                       << "\"\u2407\" (group 2, character 4) is not used in assignment codes.";
}

void TAssignmentTest::aBadCodeIsRefusedInTheDialog()
{
    QFETCH(QString, code);
    QFETCH(QString, reason);
    TfStartAssignment dialog(QStringLiteral("Ann"));
    dialog.edCode->setText(code);
    QVERIFY(!PressStart(dialog));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.laError->isVisible());
    QCOMPARE(dialog.laError->text(), reason);
    QCOMPARE(dialog.laError->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.focusWidget(), dialog.edCode);
    // Mended, it starts.
    dialog.edCode->setText(QStringLiteral("42axaxamvh"));
    QVERIFY(PressStart(dialog));
    QCOMPARE(dialog.assignment(), (rlc::TAssignment{42, 15, rlc::TAssignmentCircuits::Both, false, false}));
}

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
    TDialogFiller filler([](QDialog& dialog) {
        auto& start = dynamic_cast<TfStartAssignment&>(dialog);
        // The remembered name is offered.
        [&] { QCOMPARE(start.edName->text(), QStringLiteral("Ann")); }();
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

    TDialogFiller cancel([](QDialog&) { return QDialog::Rejected; });
    QVERIFY(!AskAssignmentStart(nullptr, QStringLiteral("Ann")));
}

void TAssignmentTest::aFixedCodeAsksOnlyForTheName()
{
    TfStartAssignment dialog(QString(), QStringLiteral("42AXA-XAMVH"));
    dialog.show();
    QVERIFY(dialog.edCode->isReadOnly());
    QCOMPARE(dialog.edCode->text(), QStringLiteral("42AXA-XAMVH"));
    QCOMPARE(dialog.focusWidget(), dialog.edName);
    QTest::keyClicks(dialog.edName, QStringLiteral("Bo"));
    QVERIFY(PressStart(dialog));
    QCOMPARE(dialog.studentName(), QStringLiteral("Bo"));
}

QTEST_MAIN(TAssignmentTest)
#include "assignment_test.moc"
