// The dialogs of an assignment: Test > New assignment… (the teacher makes a code) and
// Test > Start assignment… (a student types it with their name).
#pragma once

#include "ui_newassignment.h"
#include "ui_startassignment.h"

#include "assignment.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

// Why a typed code was refused, in the student's words.
QString AssignmentCodeErrorText(const rlc::EAssignmentCodeError& error);

// Shows a dialog modally and returns its result. Tests replace it to fill the dialog in.
using TAssignmentDialogRunner = std::function<int(QDialog&)>;
TAssignmentDialogRunner& AssignmentDialogRunner();

class TfNewAssignment : public QDialog, public Ui::TfNewAssignment {
    Q_OBJECT

public:
    explicit TfNewAssignment(QWidget* parent = nullptr);

    // The assignment the fields describe; empty while the seed is not a valid one.
    std::optional<rlc::TAssignment> assignment() const;
    QString code() const { return laCode->text(); }

private:
    void showCode();
};

class TfStartAssignment : public QDialog, public Ui::TfStartAssignment {
    Q_OBJECT

public:
    // `name` is the one remembered; a `code` given is fixed (from the command line), so
    // that only the name is asked for.
    explicit TfStartAssignment(const QString& name, const QString& code = {}, QWidget* parent = nullptr);

    // Filled once the dialog is accepted.
    const rlc::TAssignment& assignment() const { return Assignment; }
    QString studentName() const { return edName->text().simplified(); }

    // Start: refused, with the reason shown, while the code or the name is not right.
    void accept() override;

private:
    void refuse(const QString& reason, QLineEdit* box);

    rlc::TAssignment Assignment;
};

// The questions of an assignment's start, each answered by its dialog: empty when the
// student cancels.
struct TAssignmentStart {
    rlc::TAssignment Assignment;
    QString Code; // as EncodeAssignment writes it
    QString Student;
};
std::optional<TAssignmentStart> AskAssignmentStart(QWidget* parent, const QString& name, const QString& code = {});
