// Modal message boxes: the seam that shows them and the error report.
#pragma once

#include "controlpictures.h"
#include "formatting.h"

#include <QMessageBox>

#include <functional>
#include <memory>
#include <string>

// Shows a built box modally and returns the button pressed. Tests replace it to read the
// box instead of waiting for a user.
using TDialogRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
TDialogRunner& DialogRunner();
QMessageBox::StandardButton RunDialog(QMessageBox& box);

// The report of an error that ended a handler: OK goes on, Abort ends the program.
// ReportError returns whether the program goes on.
std::unique_ptr<QMessageBox> BuildErrorReport(QWidget* parent, const QString& message, const QString& informative = {});
bool ReportError(QWidget* parent, const QString& message, const QString& informative = {});

// For the error report of an entry that fails only for its decimal mark: which mark the
// format writes, with the number rewritten. "This format writes decimals with a point: 0.28."
QString SeparatorExplanation(const rlc::TNumberFormat& format, const std::string& rewritten);
