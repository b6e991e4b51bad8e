/*
 * Turns an assignment into a code and a typed code back into an assignment, through two dialogs.
 * In the first, a change to a field leads to showCode, which reads the fields through assignment()
 * and shows the encoded result or nothing. In the second, accept decodes the text and lets the
 * dialog close only when both code and name pass. The decoder reports a bad code by an exception,
 * which AssignmentCodeErrorText turns into a sentence for refuse to show. AskAssignmentStart runs
 * that second dialog through the replaceable runner and returns the outcome by value.
 */
#include "assignmentdialogs.h"

#include "dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>

// Position has two meanings here: for Length it is the number of characters shown to the student,
// for LookAlike and Character the place of the bad one, counted from 1.
QString AssignmentCodeErrorText(const rlc::EAssignmentCodeError& error)
{
    using K = rlc::TAssignmentCodeErrorKind;
    // Each text marked for lupdate, which sees no text through a function of its own.
    const auto words = [](const char* text) { return QCoreApplication::translate("AssignmentCode", text); };
    // With groups of five, position 7 gives group 2 and place (7 - 1) % 5 + 1 = 2, while position
    // 5 stays in group 1 at place 5. Taking 1 off before the remainder keeps the last character of
    // a group from becoming place 0.
    const int group = error.Position <= rlc::AssignmentGroupLength ? 1 : 2;
    const int place = (error.Position - 1) % rlc::AssignmentGroupLength + 1;
    const QString character = WithControlPictures(QString::fromStdString(error.Character));
    switch (error.Kind) {
    case K::Empty: return words(QT_TRANSLATE_NOOP("AssignmentCode", "Type the assignment code."));
    case K::Length:
        return words(QT_TRANSLATE_NOOP("AssignmentCode", "An assignment code has 10 characters; this one has %1."))
            .arg(error.Position);
    case K::Dash:
        return words(QT_TRANSLATE_NOOP("AssignmentCode",
                                       "The dash of an assignment code stands only between its two groups of five."));
    case K::LookAlike:
        return words(
                   QT_TRANSLATE_NOOP("AssignmentCode",
                                     "\"%1\" (group %2, character %3) is not used in assignment codes: they leave out "
                                     "0, O, 1, I and L, which look alike."))
            .arg(character)
            .arg(group)
            .arg(place);
    case K::Character:
        return words(QT_TRANSLATE_NOOP("AssignmentCode",
                                       "\"%1\" (group %2, character %3) is not used in assignment codes."))
            .arg(character)
            .arg(group)
            .arg(place);
    case K::Check:
        return words(QT_TRANSLATE_NOOP("AssignmentCode",
                                       "The assignment code is mistyped: a character is wrong or two are swapped."));
    case K::Fields:
        return words(QT_TRANSLATE_NOOP("AssignmentCode", "The assignment code is mistyped: it holds no assignment."));
    case K::Unknown:
        return words(QT_TRANSLATE_NOOP(
            "AssignmentCode", "The assignment code was made by a newer version of the program, or is mistyped."));
    }
    // The switch has no default, so a kind without a case ends here with the exception's own text,
    // untranslated.
    return QString::fromStdString(error.what());
}

TAssignmentDialogRunner& AssignmentDialogRunner()
{
    // Made on the first call and kept until the program ends. Callers get a reference, so a runner
    // assigned to it stays in force for later dialogs until another is assigned.
    static TAssignmentDialogRunner runner = [](QDialog& dialog) { return dialog.exec(); };
    return runner;
}

TfNewAssignment::TfNewAssignment(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // The 32 bits of a code's seed, digits only.
    edSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), edSeed));
    const auto drawSeed = [this] { edSeed->setText(QString::number(QRandomGenerator::global()->generate())); };
    // Drawn before the signals are connected, so this first seed does not call showCode; the call
    // at the end of the constructor shows the first code.
    drawSeed();
    connect(btNewSeed, &QPushButton::clicked, this, drawSeed);
    connect(edSeed, &QLineEdit::textChanged, this, &TfNewAssignment::showCode);
    connect(sbCount, &QSpinBox::valueChanged, this, &TfNewAssignment::showCode);
    connect(cbCircuits, &QComboBox::currentIndexChanged, this, &TfNewAssignment::showCode);
    connect(chView, &QCheckBox::toggled, this, &TfNewAssignment::showCode);
    connect(chSolution, &QCheckBox::toggled, this, &TfNewAssignment::showCode);
    connect(btCopy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(laCode->text()); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    showCode();
}

std::optional<rlc::TAssignment> TfNewAssignment::assignment() const
{
    bool ok = false;
    const qulonglong seed = edSeed->text().toULongLong(&ok);
    // The validator limits the length, not the value: 4294967296 has ten digits but is one above
    // the 32-bit range, so it is refused here. An empty box fails through ok.
    if (!ok || seed > UINT32_MAX)
        return std::nullopt;
    // In the order of the list: both, series, parallel.
    static constexpr rlc::TAssignmentCircuits circuits[] = {
        rlc::TAssignmentCircuits::Both, rlc::TAssignmentCircuits::Series, rlc::TAssignmentCircuits::Parallel};
    rlc::TAssignment a;
    a.Seed = static_cast<std::uint32_t>(seed);
    a.Count = sbCount->value();
    // A combo box with nothing selected has index -1, which the clamp turns into 0, Both. A new
    // entry in the list needs its place in the array and a higher upper bound.
    a.Circuits = circuits[std::clamp(cbCircuits->currentIndex(), 0, 2)];
    a.ViewAllowed = chView->isChecked();
    a.SolutionAllowed = chSolution->isChecked();
    return a;
}

// Label, accessible name and Copy button follow from one reading of the fields, so they agree.
// Without a valid seed the label is empty and Copy is disabled, which keeps an empty text off the
// clipboard.
void TfNewAssignment::showCode()
{
    const auto a = assignment();
    laCode->setText(a ? QString::fromStdString(rlc::EncodeAssignment(*a)) : QString());
    // Set after the label, because the name is built from the label's new text.
    laCode->setAccessibleName(a ? tr("Assignment code %1").arg(laCode->text())
                                : tr("No code: the seed is a whole number from 0 to 4294967295"));
    btCopy->setEnabled(a.has_value());
}

TfStartAssignment::TfStartAssignment(const QString& name, const QString& code, QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    bbButtons->button(QDialogButtonBox::Ok)->setText(tr("Start"));
    // OK leads to this class's accept, which may refuse, and not straight to closing the dialog.
    connect(bbButtons, &QDialogButtonBox::accepted, this, &TfStartAssignment::accept);
    connect(bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    edName->setText(name);
    laError->setVisible(false);
    if (!code.isEmpty()) {
        edCode->setText(code);
        // A given code is locked but not taken as valid: accept decodes it like a typed one.
        edCode->setReadOnly(true);
        laIntro->setText(tr("Type your name for this assignment."));
        edName->setFocus();
    } else {
        edCode->setFocus();
    }
}

// Leaves the dialog open and selects the text of the box at fault, so that the next key typed
// replaces it.
void TfStartAssignment::refuse(const QString& reason, QLineEdit* box)
{
    laError->setText(reason);
    laError->setVisible(true);
    box->setFocus();
    box->selectAll();
}

// The code is tested before the name, so with both wrong the student first sees the message about
// the code. Assignment is already filled when the name is refused, so its value counts only once
// the dialog has been accepted.
void TfStartAssignment::accept()
{
    try {
        Assignment = rlc::DecodeAssignment(edCode->text().toStdString());
    } catch (const rlc::EAssignmentCodeError& error) {
        refuse(AssignmentCodeErrorText(error), edCode);
        return;
    }
    // studentName() strips and joins white space, so a name of spaces alone counts as empty.
    if (studentName().isEmpty()) {
        refuse(tr("Type your name: it goes into the record of your work."), edName);
        return;
    }
    // The base class's accept closes the dialog with Accepted; an unqualified call would call this
    // method again without end.
    QDialog::accept();
}

std::optional<TAssignmentStart> AskAssignmentStart(QWidget* parent, const QString& name, const QString& code)
{
    TfStartAssignment dialog(name, code, parent);
    if (AssignmentDialogRunner()(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The code is encoded anew from the decoded assignment, so the caller gets the encoder's
    // spelling and not the student's typing.
    return TAssignmentStart{dialog.assignment(), QString::fromStdString(rlc::EncodeAssignment(dialog.assignment())),
                            dialog.studentName()};
}
