#include "assignmentrun.h"

#include <QCoreApplication>
#include <QPushButton>

QString AssignmentCaption(const QString& code, const QString& student)
{
    return QCoreApplication::translate("TAssignmentRun", "Electronics: RLC circuits (assignment %1, %2)").arg(code, student);
}

void ShowAllowed(QAction* item, bool allowed, const QString& open, const QString& reason)
{
    item->setEnabled(allowed);
    item->setToolTip(allowed ? open : reason);
    item->setStatusTip(allowed ? QString() : reason);
}

QString ViewClosedReason() { return QCoreApplication::translate("TAssignmentRun", "This assignment does not allow viewing the results."); }

QString SolutionClosedReason() { return QCoreApplication::translate("TAssignmentRun", "This assignment does not allow the Solution window."); }

QString CircuitsFixedReason() { return QCoreApplication::translate("TAssignmentRun", "The circuits are fixed by the assignment."); }

std::unique_ptr<QMessageBox> BuildAssignmentEndBox(QWidget* parent, const QString& code, int questions,
                                                   int correct, const QString& success)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QCoreApplication::translate("TAssignmentRun", "Assignment finished"),
        QCoreApplication::translate("TAssignmentRun", "Assignment %1 is finished: %2 of %3 exercises fully right, a success of %4.\n\n"
           "Save the record of your work for your teacher?")
            .arg(code)
            .arg(correct)
            .arg(questions)
            .arg(success),
        QMessageBox::Save | QMessageBox::Close, parent);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("TAssignmentRun", "Save record…"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Close);
    return box;
}
