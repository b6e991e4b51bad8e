#include "dialogs.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

QMessageBox::StandardButton ExecDialog(QMessageBox& box)
{
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

TDialogRunner& DialogRunner()
{
    static TDialogRunner runner = ExecDialog;
    return runner;
}

QMessageBox::StandardButton RunDialog(QMessageBox& box) { return DialogRunner()(box); }

std::unique_ptr<QMessageBox> BuildErrorReport(QWidget* parent, const QString& message)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Error"),
                                             message, QMessageBox::Ok | QMessageBox::Abort,
                                             parent);
    // The message may quote what the user typed: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Continue"));
    box->button(QMessageBox::Abort)->setText(QStringLiteral("End program"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void ReportError(QWidget* parent, const QString& message)
{
    const auto box = BuildErrorReport(parent, message);
    if (RunDialog(*box) == QMessageBox::Abort)
        QCoreApplication::exit(1);
}
