// What the main window shows of a running assignment: its caption, the items it keeps
// closed with the reason, the message at its end, and its start from the command line.
#pragma once

#include "assignment.h"

#include <QAction>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <memory>

class TfQuorvel;

QString AssignmentCaption(const QString& code, const QString& student);

// A menu item that an assignment may close: enabled, or disabled with `reason` as its tool
// tip (shown by its menu) and status tip.
void ShowAllowed(QAction* item, bool allowed, const QString& reason);
QString ViewClosedReason();
QString SolutionClosedReason();
QString CircuitsFixedReason();

// The score at the end of an assignment, offering Save record (QMessageBox::Save) or Close.
std::unique_ptr<QMessageBox> BuildAssignmentEndBox(QWidget* parent, const QString& code, int questions, int correct,
                                                   int success);
// Shows it for the window's finished assignment; Save record saves.
void OfferAssignmentEnd(TfQuorvel& window);

// --assignment CODE: the assignment starts with the remembered name, or the name is asked
// for first; cancelled, the session stays free.
void StartAssignmentAtStartUp(TfQuorvel& window, const rlc::TAssignment& assignment);
