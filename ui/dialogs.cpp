/*
 * Builds message boxes and shows them through one replaceable function. ReportError builds the
 * error box, hands it to RunDialog and turns the button pressed into a go-on or quit result.
 * RunDialog calls whatever DialogRunner's static holds, and since that comes back by reference,
 * assigning to it changes how later boxes are shown.
 */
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

std::unique_ptr<QMessageBox> BuildErrorReport(QWidget* parent, const QString& message, const QString& informative)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, QCoreApplication::translate("TErrorReport", "Error"),
                                      message, QMessageBox::Ok | QMessageBox::Abort, parent);
    // The message may quote what the user typed: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("TErrorReport", "Continue"));
    // The new captions leave the standard values alone, so ReportError can still compare with
    // Abort.
    box->button(QMessageBox::Abort)->setText(QCoreApplication::translate("TErrorReport", "End program"));
    box->setDefaultButton(QMessageBox::Ok);
    // Escape counts as Continue, so dismissing the box cannot end the program.
    box->setEscapeButton(QMessageBox::Ok);
    box->setInformativeText(informative);
    return box;
}

bool ReportError(QWidget* parent, const QString& message, const QString& informative)
{
    const auto box = BuildErrorReport(parent, message, informative);
    if (RunDialog(*box) == QMessageBox::Abort) {
        // exit only asks the event loop to end with code 1 and then returns here, so false has to
        // tell the caller to stop.
        QCoreApplication::exit(1);
        return false;
    }
    return true;
}

QString SeparatorExplanation(const rlc::TNumberFormat& format, const std::string& rewritten)
{
    const QString number = QString::fromStdString(rewritten).trimmed();
    if (format.DecimalSeparator == ".")
        return QCoreApplication::translate("TfQuorvel", "This format writes decimals with a point: %1.").arg(number);
    return QCoreApplication::translate("TfQuorvel", "This format writes decimals with a comma: %1.").arg(number);
}
