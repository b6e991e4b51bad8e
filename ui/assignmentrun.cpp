/*
 * Supplies the main window with the texts and steps around a running assignment. At start-up it
 * builds the start data from a decoded assignment and the remembered name, or asks for the name,
 * and passes it to the window. While the assignment runs, ShowAllowed closes menu items and gives
 * one of the reason texts. At the end the session's counts go into a message box, whose Save
 * answer triggers the window's own save item.
 */
#include "assignmentrun.h"

#include "assignmentdialogs.h"
#include "dialogs.h"
#include "quorvel.h"
#include "settings.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

// Both values go in with one arg call, so a student name that contains "%1" or "%2" is shown as
// typed and not filled in again.
QString AssignmentCaption(const QString& code, const QString& student)
{
    return QCoreApplication::translate("TAssignmentRun", "Electronics: RLC circuits (assignment %1, %2)")
        .arg(code, student);
}

// Works in both directions: an allowed item loses its reason, and QAction then falls back to its
// own text as tool tip.
void ShowAllowed(QAction* item, bool allowed, const QString& reason)
{
    item->setEnabled(allowed);
    item->setToolTip(allowed ? QString() : reason);
    item->setStatusTip(allowed ? QString() : reason);
    // A QMenu hides its items' tool tips by default, so they are switched on in each menu that
    // holds the item. Only menus it has already been added to are reached, so add the item first.
    for (QObject* shown : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown))
            menu->setToolTipsVisible(true);
}

QString ViewClosedReason()
{
    return QCoreApplication::translate("TAssignmentRun", "This assignment does not allow viewing the results.");
}

QString SolutionClosedReason()
{
    return QCoreApplication::translate("TAssignmentRun", "This assignment does not allow the Solution window.");
}

QString CircuitsFixedReason()
{
    return QCoreApplication::translate("TAssignmentRun", "The circuits are fixed by the assignment.");
}

// The caller owns the box, which also has a Qt parent: it must be destroyed before that parent, or
// it would be deleted twice. In "%4%" the last sign is literal, so a success of 80 reads "80%".
std::unique_ptr<QMessageBox> BuildAssignmentEndBox(QWidget* parent, const QString& code, int questions, int correct,
                                                   int success)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QCoreApplication::translate("TAssignmentRun", "Assignment finished"),
        QCoreApplication::translate("TAssignmentRun",
                                    "Assignment %1 is finished: %2 of %3 exercises fully right, "
                                    "a success of %4%.\n\nSave the record of your work for your teacher?")
            .arg(code)
            .arg(correct)
            .arg(questions)
            .arg(success),
        QMessageBox::Save | QMessageBox::Close, parent);
    // Plain text keeps the line breaks and stops Qt from reading anything in the message as
    // markup.
    box->setTextFormat(Qt::PlainText);
    // Only the label changes; the button is still the standard Save, so the result can be compared
    // with QMessageBox::Save.
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("TAssignmentRun", "Save record…"));
    box->setDefaultButton(QMessageBox::Save);
    // Escape or closing the box counts as Close, so nothing is saved by it.
    box->setEscapeButton(QMessageBox::Close);
    return box;
}

// Saving goes through the menu item's trigger(), which does nothing on a disabled action, so the
// item must be enabled when this runs.
void OfferAssignmentEnd(TfQuorvel& window)
{
    const rlc::TSession& session = window.session();
    const auto box = BuildAssignmentEndBox(&window, QString::fromStdString(session.assignmentCode()),
                                           session.questionCount(), session.correctCount(),
                                           rlc::SuccessRate(session.correctCount(), session.questionCount()));
    if (RunDialog(*box) == QMessageBox::Save)
        window.mTestSaveRecord->trigger();
}

void StartAssignmentAtStartUp(TfQuorvel& window, const rlc::TAssignment& assignment)
{
    const QString code = QString::fromStdString(rlc::EncodeAssignment(assignment));
    // A remembered name of only spaces becomes empty here and leads to the question below.
    const QString name = Settings::StudentName().simplified();
    if (!name.isEmpty())
        return window.StartAssignment({assignment, code, name});
    if (const auto start = AskAssignmentStart(&window, QString(), code))
        window.StartAssignment(*start);
}
