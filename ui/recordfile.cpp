#include "recordfile.h"

#include "dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

TSaveFileChooser& SaveFileChooser()
{
    static TSaveFileChooser chooser = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("TRecordFile", "Save record"), suggested,
                                            QCoreApplication::translate("TRecordFile", "CSV files (*.csv);;All files (*)"));
    };
    return chooser;
}

std::unique_ptr<QMessageBox> BuildSaveFailedBox(QWidget* parent, const QString& path,
                                                const QString& reason)
{
    // All in the plain text: a file name is never read as markup.
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QCoreApplication::translate("TRecordFile", "Save record"),
        QCoreApplication::translate("TRecordFile", "The record could not be saved to %1:\n%2")
            .arg(WithControlPictures(QDir::toNativeSeparators(path)), WithControlPictures(reason)),
        QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}
