#include "journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

const QString Prefix = QStringLiteral("journal-");
const QString Suffix = QStringLiteral(".csv");

} // namespace

QString JournalDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool IsJournalName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^journal-\\d{8}-\\d{6}(-\\d+)?\\.csv$"));
    return pattern.match(fileName).hasMatch();
}

void RemoveOldJournals(const QString& directory, const QDateTime& now)
{
    if (directory.isEmpty())
        return;
    const QDateTime limit = now.addDays(-JournalDays);
    const QDir dir(directory);
    const QFileInfoList files =
        dir.entryInfoList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (IsJournalName(file.fileName()) && !file.isSymLink() && file.lastModified() < limit)
            QFile::remove(file.filePath());
    }
}

bool TJournal::create(const QDateTime& now)
{
    if (directory_.isEmpty()) {
        error_ = QCoreApplication::translate("TJournal", "The system gives the program no folder for its data.");
        return false;
    }
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(directory_.toStdU16String()), failure);
    if (failure) {
        error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(directory_),
                                              QString::fromLocal8Bit(failure.message()));
        return false;
    }
    // A new file every time: two sessions started in one second never share a journal.
    const QString stem = Prefix + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString name = n == 1 ? stem + Suffix : stem + QStringLiteral("-%1").arg(n) + Suffix;
        auto file = std::make_unique<QFile>(QDir(directory_).filePath(name));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            file_ = std::move(file);
            path_ = file_->fileName();
            return true;
        }
        if (!file->exists()) {
            error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
            return false;
        }
    }
    error_ = QCoreApplication::translate("TJournal", "%1: no free journal name.").arg(QDir::toNativeSeparators(directory_));
    return false;
}

bool TJournal::append(const QByteArray& header, const QByteArray& row, const QDateTime& now)
{
    QByteArray bytes = row;
    if (!file_) {
        if (!create(now))
            return false;
        bytes = header + row;
    }
    // Unbuffered: this write goes to the system now, so a kill after it loses nothing.
    if (file_->write(bytes) != bytes.size()) {
        error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), file_->errorString());
        return false;
    }
    return true;
}
