// Modal message boxes: the seam that shows them, the error report and the handler guard.
#pragma once

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>
#include <functional>
#include <memory>

// Shows a built box modally and returns the button pressed. Tests replace it to read the
// box instead of waiting for a user.
using TDialogRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
TDialogRunner& DialogRunner();
QMessageBox::StandardButton RunDialog(QMessageBox& box);

// The report of an error that ended a handler: OK goes on, Abort ends the program.
// ReportError returns whether the program goes on.
std::unique_ptr<QMessageBox> BuildErrorReport(QWidget* parent, const QString& message,
                                              const QString& informative = {});
bool ReportError(QWidget* parent, const QString& message, const QString& informative = {});

// Control characters shown as their pictures (NUL as U+2400, DEL as U+2421; the C1 ones,
// which have none, as U+FFFD), so that a quoted entry can neither cut a message short,
// hide what was typed nor reach a terminal as a control sequence.
QString WithControlPictures(QString text);

// Runs a handler body so that no exception reaches Qt: the body ends where it failed,
// nothing done so far is undone, and the message is reported.
template <typename Body>
void Guarded(QWidget* parent, Body&& body) noexcept
{
    try {
        try {
            body();
        } catch (const std::exception& e) {
            ReportError(parent, QString::fromStdString(e.what()));
        } catch (...) {
            ReportError(parent, QCoreApplication::translate("TErrorReport", "Unknown error"));
        }
    } catch (...) {
        // The report itself failed (out of memory); there is nobody left to tell.
    }
}
