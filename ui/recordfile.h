// Saving the record of a session to a file that the user chooses.
#pragma once

#include "filewrite.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// Asks for the file to save to; empty when the user cancels. Tests replace it.
using TSaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
TSaveFileChooser& SaveFileChooser();

std::unique_ptr<QMessageBox> BuildSaveFailedBox(QWidget* parent, const QString& path, const QString& reason);

// Where a record went: its full path, with Open folder (QMessageBox::Open) and OK.
std::unique_ptr<QMessageBox> BuildSavedBox(QWidget* parent, const QString& path);

// Shows a folder in the desktop's file manager; false when none could. Tests replace it.
using TFolderOpener = std::function<bool(const QString& folder)>;
TFolderOpener& FolderOpener();
