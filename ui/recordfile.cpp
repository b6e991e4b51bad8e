/*
 * Supplies the dialogs and the desktop call for saving a record, but writes no file and leaves
 * running the message boxes to the caller. The chooser and the folder opener are function objects
 * that live as long as the program and are returned by reference, so one assigned through the
 * reference serves later calls too.
 */
#include "recordfile.h"

#include "dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>

TSaveFileChooser& SaveFileChooser()
{
    static TSaveFileChooser chooser = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("TRecordFile", "Save record"), suggested,
            QCoreApplication::translate("TRecordFile", "CSV files (*.csv);;All files (*)"));
    };
    return chooser;
}

// Release the returned box before its parent is destroyed, since a Qt parent deletes its children
// as well.
std::unique_ptr<QMessageBox> BuildSaveFailedBox(QWidget* parent, const QString& path, const QString& reason)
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

std::unique_ptr<QMessageBox> BuildSavedBox(QWidget* parent, const QString& path)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information,
                                             QCoreApplication::translate("TRecordFile", "Save record"),
                                             QCoreApplication::translate("TRecordFile", "The record was saved to\n%1")
                                                 .arg(WithControlPictures(QDir::toNativeSeparators(path))),
                                             QMessageBox::Open | QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Only the caption changes: the button still reports QMessageBox::Open, which
    // TSessionRecord::save compares with.
    box->button(QMessageBox::Open)->setText(QCoreApplication::translate("TRecordFile", "Open folder"));
    box->setDefaultButton(QMessageBox::Ok);
    // Esc counts as OK, so leaving the box that way does not open the folder.
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

TFolderOpener& FolderOpener()
{
    static TFolderOpener opener = [](const QString& folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    return opener;
}
