// What the main window shows of a running assignment: its caption, the items it keeps
// closed with the reason, and the message at its end.
#pragma once

#include <QAction>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <memory>

QString AssignmentCaption(const QString& code, const QString& student);

// A menu item that the assignment may close: enabled, or disabled with `reason` as its
// tool tip. `open` is the item's own tip while the assignment allows it.
void ShowAllowed(QAction* item, bool allowed, const QString& open, const QString& reason);
QString ViewClosedReason();
QString SolutionClosedReason();
QString CircuitsFixedReason();

// The score at the end of an assignment, offering Save record (QMessageBox::Save) or Close.
std::unique_ptr<QMessageBox> BuildAssignmentEndBox(QWidget* parent, const QString& code, int questions,
                                                   int correct, const QString& success);
