// Saving the record of a session to a file that the user chooses.
#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// Asks for the file to save to; empty when the user cancels. Tests replace it.
using TSaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
TSaveFileChooser& SaveFileChooser();

// Writes the whole file or nothing, so that a failed save leaves an earlier file of that
// name as it was. Returns the system's reason when it fails, an empty text when saved.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

std::unique_ptr<QMessageBox> BuildSaveFailedBox(QWidget* parent, const QString& path,
                                                const QString& reason);
