// The journal of a session: its record written to disk row by row as it grows, so that a
// program that is killed loses nothing.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>

// The folder of the journals: the program's own data folder.
QString JournalDirectory();

// Journals are kept this long after their last row.
inline constexpr int JournalDays = 30;

// Removes the journals in `directory` last written more than JournalDays before `now`;
// every other file stays, and a journal that cannot be removed is left for next time.
void RemoveOldJournals(const QString& directory, const QDateTime& now);

// True for the names that journals are given.
bool IsJournalName(const QString& fileName);

// One record's journal: a CSV file created at its first row, each row handed to the
// system by its own write, without waiting for the disk.
class TJournal {
public:
    explicit TJournal(QString directory) : directory_(std::move(directory)) {}

    // Appends a row; the file begins with `header`. Returns false when the row could not
    // be written; error() then says why.
    bool append(const QByteArray& header, const QByteArray& row, const QDateTime& now);
    QString path() const { return path_; } // empty until the file exists
    QString error() const { return error_; }

private:
    bool create(const QDateTime& now);

    QString directory_;
    QString path_;
    QString error_;
    std::unique_ptr<QFile> file_;
};
