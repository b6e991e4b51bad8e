// The journal of a session: its record written to disk row by row as it grows, so that a
// program that is killed loses nothing, and a full disk leaves only whole rows.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <filesystem>
#include <memory>
#include <stop_token>
#include <thread>

class QFile;

// The folder of the journals, or why there is none (then the journal is off).
struct TJournalFolder {
    std::filesystem::path Path;
    QString Off;
};

// $XDG_DATA_HOME/quorvel, or $HOME/.local/share/quorvel where XDG_DATA_HOME is unset,
// empty or relative, as the XDG base directory rules say. The values stay the bytes the
// environment holds. Null arguments stand for unset variables.
TJournalFolder JournalFolderFrom(const char* xdgDataHome, const char* home);
// The same from this process's environment (the program's own data folder elsewhere).
TJournalFolder JournalDirectory();

// Journals are kept this long after their last row.
inline constexpr int JournalDays = 30;

// Removes the journals in `directory` last written more than JournalDays before `now`;
// every other file (another name, a link, a folder) stays, and a journal that cannot be
// removed is left for next time. Stops early when asked to.
void RemoveOldJournals(const std::filesystem::path& directory, const QDateTime& now, std::stop_token stop = {});

// RemoveOldJournals on a thread of its own at idle priority, so that a folder of many files
// never delays the window; stopped and joined when this goes.
class TJournalCleanup {
public:
    TJournalCleanup(std::filesystem::path directory, QDateTime now);

private:
    std::jthread thread_;
};

// True for the names that journals are given.
bool IsJournalName(const QString& fileName);

// One record's journal: a CSV file that comes into being with its header and first row,
// each row handed to the system by its own write, without waiting for the disk. A row that
// cannot be written whole is cut off again, so the file always ends with a whole row.
class TJournal {
public:
    explicit TJournal(std::filesystem::path directory);
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

    // Appends a row; the file begins with `header`. Returns false when the row could not
    // be written; error() then says why, with the system's reason.
    bool append(const QByteArray& header, const QByteArray& row, const QDateTime& now);
    QString path() const; // empty until the file exists
    const std::filesystem::path& file() const { return file_; }
    QString error() const { return error_; }
    // Whether `other` names this journal's file, by any name or link.
    bool isFile(const std::filesystem::path& other) const;

private:
    bool create(const QByteArray& bytes, const QDateTime& now);
    bool fail(const std::filesystem::path& where, int error);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    QString error_;
#ifdef Q_OS_WIN
    std::unique_ptr<QFile> qfile_;
#else
    int fd_ = -1;
#endif
    qint64 size_ = 0; // up to the end of the last whole row
};

// Why a save to `target` would harm a journal still being written: empty when it would
// not; otherwise that it is the journal of this session (`own`, may be null) or of another
// session still running. Replacing it would send the later rows to a file without a name.
QString RefusedAsLiveJournal(const std::filesystem::path& target, const TJournal* own);
