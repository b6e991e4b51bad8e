/*
 * Keeps a CSV journal in the program's data folder and clears out old ones. JournalFolderFrom
 * picks the folder; TJournal makes its file only at the first append, named after the time, and
 * adds one row per later call. size_ is the length of the rows known to be whole, to which a
 * failed append cuts the file back. On Unix the journal takes a shared lock that lasts as long as
 * its descriptor, and RefusedAsLiveJournal probes for that lock on a file about to be overwritten.
 * Failed writes return false with their text in error_.
 */
#include "journal.h"

#include "filewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString Prefix = QStringLiteral("journal-");
const QString Suffix = QStringLiteral(".csv");
constexpr const char* AppFolder = "quorvel";

#ifdef Q_OS_UNIX

bool IsAbsolute(const char* value) { return value && value[0] == '/'; }

bool IsFolder(const std::filesystem::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the missing folders of `path` with mode 0700, as the XDG rules ask. Returns 0
// or the errno of the step that failed.
int MakeFolders(const std::filesystem::path& path)
{
    std::filesystem::path prefix;
    // Works from the root down: for /home/u/data it tries /, /home, /home/u and /home/u/data.
    // EEXIST is passed over even when the thing there is no folder; the check after the loop
    // settles that for the full path.
    for (const std::filesystem::path& part : path) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return IsFolder(path) ? 0 : ENOTDIR;
}

// Owns one descriptor and closes it when the scope ends, so early returns need no clean-up; a
// negative value means none. Copying is barred because two owners would close the same number
// twice, the second time perhaps after it was given to another file.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller; the destructor then finds -1 and closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

#endif

} // namespace

// Fills either the folder or the reason why there is none. On Unix an absolute xdgDataHome wins
// even if it does not exist yet, since create makes missing folders, while home must already be a
// folder: /home/u gives /home/u/.local/share/quorvel.
TJournalFolder JournalFolderFrom(const char* xdgDataHome, const char* home)
{
#ifdef Q_OS_UNIX
    // A relative or empty value is to be ignored.
    if (IsAbsolute(xdgDataHome))
        return {std::filesystem::path(xdgDataHome) / AppFolder, {}};
    if (!home || !*home)
        return {{},
                QCoreApplication::translate("TJournal", "HOME is not set, so the program has no folder for its data.")};
    const std::filesystem::path homePath(home);
    if (!IsAbsolute(home) || !IsFolder(homePath))
        return {{},
                QCoreApplication::translate("TJournal",
                                            "HOME (%1) is not a folder, so the program has no folder for its data.")
                    .arg(DisplayPath(homePath))};
    return {homePath / ".local" / "share" / AppFolder, {}};
#else
    Q_UNUSED(xdgDataHome);
    Q_UNUSED(home);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {{}, QCoreApplication::translate("TJournal", "The system gives the program no folder for its data.")};
    return {FileSystemPath(folder), {}};
#endif
}

TJournalFolder JournalDirectory() { return JournalFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

// Accepts the names that create gives: eight digits, a dash, six digits and an optional number
// before ".csv". A change to the naming there must be made here too, or the clean-up would pass
// over the new files.
bool IsJournalName(const QString& fileName)
{
    // One per thread: the clean-up matches on a thread of its own, and a shared one would
    // compile its pattern lazily on two at once.
    static thread_local const QRegularExpression pattern(QStringLiteral("^journal-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.csv$"));
    return pattern.match(fileName).hasMatch();
}

#ifdef Q_OS_UNIX

void RemoveOldJournals(const std::filesystem::path& directory, const QDateTime& now, std::stop_token stop)
{
    if (directory.empty())
        return;
    // Entries are examined and removed relative to this descriptor, so the work stays in the
    // folder that was opened even if its path is renamed meanwhile.
    const TDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return;
    // The stream takes over the descriptor it is given and closedir closes it, so it gets a
    // duplicate and folder keeps its own.
    DIR* entries = ::fdopendir(::dup(folder.get()));
    if (!entries)
        return;
    // Widened before the multiplication so that it is done in 64 bits. If JournalDays were 2, the
    // limit would lie 172800 seconds before now; a file modified exactly at the limit stays.
    const qint64 limit = now.toSecsSinceEpoch() - qint64(JournalDays) * 24 * 3600;
    // The stop request is looked at before each entry, so stopping waits for one file at most. A
    // null from readdir ends the loop, be it the end of the folder or an error.
    while (!stop.stop_requested()) {
        const dirent* entry = ::readdir(entries);
        if (!entry)
            break;
        // Names are compared as bytes: no other name is ever decoded into one of ours.
        if (!IsJournalName(QString::fromLatin1(entry->d_name)))
            continue;
        struct stat st;
        // Not through a link: only our own regular files are removed.
        if (::fstatat(folder.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_mtime < limit)
            ::unlinkat(folder.get(), entry->d_name, 0);
    }
    ::closedir(entries);
}

// The thread works on its own copies of the folder and the time, so nothing of the caller's has to
// outlive the call.
TJournalCleanup::TJournalCleanup(std::filesystem::path directory, QDateTime now)
    : thread_([directory = std::move(directory), now](std::stop_token stop) {
#ifdef SCHED_IDLE
          // Runs only when the processor has nothing else to do.
          const sched_param idle{};
          // The result is not looked at: if the policy is refused, the clean-up simply runs at its
          // normal priority.
          pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
          RemoveOldJournals(directory, now, stop);
      })
{}

TJournal::TJournal(std::filesystem::path directory) : directory_(std::move(directory)) {}

TJournal::~TJournal()
{
    // Closing also gives up the shared lock, after which the file no longer counts as a live
    // journal.
    if (fd_ >= 0)
        ::close(fd_);
}

QString TJournal::path() const { return DisplayPath(file_); }

// Returns false in every case, so a caller can record the error and leave in one statement. The
// errno comes in as an argument because building the text could overwrite it.
bool TJournal::fail(const std::filesystem::path& where, int error)
{
    error_ = QStringLiteral("%1: %2").arg(DisplayPath(where), SystemReason(error));
    return false;
}

// Makes the file with bytes as its first content, trying up to 100 names. fd_, file_ and size_ are
// set together and only once all bytes are written, so after a failure the next append starts
// over, header included.
bool TJournal::create(const QByteArray& bytes, const QDateTime& now)
{
    if (directory_.empty()) {
        error_ = QCoreApplication::translate("TJournal", "The system gives the program no folder for its data.");
        return false;
    }
    if (const int error = MakeFolders(directory_))
        return fail(directory_, error);
    // A new file every time: two sessions started in one second never share a journal.
    const std::string stem = (Prefix + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))).toStdString();
    // The first name has no number and the second ends in -2; there is no -1.
    auto nameOf = [&](int n) {
        return directory_ / (n == 1 ? stem + ".csv" : stem + '-' + std::to_string(n) + ".csv");
    };
    constexpr int Names = 100;

#ifdef O_TMPFILE
    // Written before it has a name, then linked under a free one: the journal never exists
    // without its first row, not even for a moment.
    if (TDescriptor file(::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)); file.get() >= 0) {
        // Held while the file lives: another session's Save record sees it is in use.
        ::flock(file.get(), LOCK_SH);
        if (const int error = WriteAll(file.get(), bytes.constData(), std::size_t(bytes.size())))
            return fail(nameOf(1), error);
        // A nameless file is reached through its /proc entry. AT_SYMLINK_FOLLOW makes linkat link
        // the file behind that entry and not the entry itself.
        const std::string self = "/proc/self/fd/" + std::to_string(file.get());
        for (int n = 1; n <= Names; ++n) {
            const std::filesystem::path name = nameOf(n);
            // linkat never replaces an existing name; it fails with EEXIST and the next number is
            // tried.
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                // Ownership moves only now. On the exits before this, the descriptor is closed and
                // the file, still without a name, vanishes with it.
                fd_ = file.release();
                file_ = name;
                size_ = bytes.size();
                return true;
            }
            if (errno != EEXIST)
                break; // no /proc, for one: the plain way below
        }
    }
#endif
    // Reached where nameless files are not supported or could not be linked. Here the name exists
    // before the content does.
    for (int n = 1; n <= Names; ++n) {
        const std::filesystem::path name = nameOf(n);
        // O_EXCL makes finding a free name and taking it one step, so two sessions cannot both get
        // the same file.
        TDescriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;
            return fail(name, errno);
        }
        ::flock(file.get(), LOCK_SH);
        if (const int error = WriteAll(file.get(), bytes.constData(), std::size_t(bytes.size()))) {
            ::unlink(name.c_str()); // never an empty or cut-off journal
            return fail(name, error);
        }
        fd_ = file.release();
        file_ = name;
        size_ = bytes.size();
        return true;
    }
    error_ = QCoreApplication::translate("TJournal", "%1: no free journal name.").arg(DisplayPath(directory_));
    return false;
}

// The first call creates the file from header and row together; later calls use neither header nor
// now.
bool TJournal::append(const QByteArray& header, const QByteArray& row, const QDateTime& now)
{
    if (fd_ < 0)
        return create(header + row, now);
    // One write: it goes to the system now, so a kill after it loses nothing.
    if (const int error = WriteAll(fd_, row.constData(), std::size_t(row.size()))) {
        // Whatever part of the row reached the file goes again; the write's error is the
        // one reported.
        [[maybe_unused]] const int truncated = ::ftruncate(fd_, off_t(size_));
        ::lseek(fd_, off_t(size_), SEEK_SET);
        // The seek is needed because ftruncate leaves the write position alone. If 15 bytes of a
        // row arrive after 100 good ones, the file is cut from 115 to 100, and without the seek
        // the next row would start at 115 behind a gap of zero bytes.
        return fail(file_, error);
    }
    size_ += row.size();
    return true;
}

// Compares device and inode, not names, so a link or another spelling of the path is recognised
// too. Without an open journal the answer is false.
bool TJournal::isFile(const std::filesystem::path& other) const
{
    struct stat mine, theirs;
    return fd_ >= 0 && ::fstat(fd_, &mine) == 0 && ::stat(other.c_str(), &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

// The session's own journal is tested first: its shared lock would also block the probe below, and
// the user would be told of another session.
QString RefusedAsLiveJournal(const std::filesystem::path& target, const TJournal* own)
{
    const QString name = DisplayPath(target.filename());
    if (own && own->isFile(target))
        return QCoreApplication::translate("TJournal",
                                           "%1 is the journal of this session, which the program is still writing; "
                                           "choose another name.")
            .arg(name);
    // Every live journal holds a shared lock: an exclusive one cannot be had while it does.
    // Only a regular file is opened to look: opening a pipe or a device has effects.
    struct stat st;
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since the stat.
    const TDescriptor file(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return {};
    // LOCK_NB gives the answer at once. Only EWOULDBLOCK means that someone holds a lock; other
    // failures refuse nothing. A lock won here goes again when file is closed on return.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return QCoreApplication::translate("TJournal",
                                           "%1 is the journal of a session that is still running; choose another name.")
            .arg(name);
    return {};
}

#else

// Elsewhere through QFile: whole rows still, though the reasons are those Qt gives.

void RemoveOldJournals(const std::filesystem::path& directory, const QDateTime& now, std::stop_token stop)
{
    if (directory.empty())
        return;
    const QDateTime limit = now.addDays(-JournalDays);
    // The wildcard only narrows the list; IsJournalName below makes the exact test.
    const QFileInfoList files =
        QDir(DisplayPath(directory)).entryInfoList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (stop.stop_requested())
            return;
        if (IsJournalName(file.fileName()) && !file.isSymLink() && file.lastModified() < limit)
            QFile::remove(file.filePath());
    }
}

TJournalCleanup::TJournalCleanup(std::filesystem::path directory, QDateTime now)
    : thread_(
          [directory = std::move(directory), now](std::stop_token stop) { RemoveOldJournals(directory, now, stop); })
{}

TJournal::TJournal(std::filesystem::path directory) : directory_(std::move(directory)) {}
TJournal::~TJournal() = default;
QString TJournal::path() const { return DisplayPath(file_); }

bool TJournal::create(const QByteArray& bytes, const QDateTime& now)
{
    if (directory_.empty()) {
        error_ = QCoreApplication::translate("TJournal", "The system gives the program no folder for its data.");
        return false;
    }
    std::error_code failure;
    std::filesystem::create_directories(directory_, failure);
    if (failure) {
        error_ = QStringLiteral("%1: %2").arg(DisplayPath(directory_), QString::fromLocal8Bit(failure.message()));
        return false;
    }
    const QString stem = Prefix + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString name = n == 1 ? stem + Suffix : stem + QStringLiteral("-%1").arg(n) + Suffix;
        auto file = std::make_unique<QFile>(QDir(DisplayPath(directory_)).filePath(name));
        // NewOnly refuses an existing name, and Unbuffered passes each row on at once instead of
        // keeping it in Qt's buffer.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file->write(bytes) != bytes.size()) {
                error_ = QStringLiteral("%1: %2").arg(file->fileName(), file->errorString());
                file->remove();
                return false;
            }
            // Read before the move, which leaves file empty.
            file_ = FileSystemPath(file->fileName());
            qfile_ = std::move(file);
            size_ = bytes.size();
            return true;
        }
        // If the file exists, the name was taken and the next is tried. If not, the open failed
        // for another reason, which a new number would not cure.
        if (!file->exists()) {
            error_ = QStringLiteral("%1: %2").arg(file->fileName(), file->errorString());
            return false;
        }
    }
    error_ = QCoreApplication::translate("TJournal", "%1: no free journal name.").arg(DisplayPath(directory_));
    return false;
}

bool TJournal::append(const QByteArray& header, const QByteArray& row, const QDateTime& now)
{
    if (!qfile_)
        return create(header + row, now);
    if (qfile_->write(row) != row.size()) {
        error_ = QStringLiteral("%1: %2").arg(path(), qfile_->errorString());
        // Back to the end of the last whole row; the error text was taken first, since this call
        // can change it.
        qfile_->resize(size_);
        return false;
    }
    size_ += row.size();
    return true;
}

bool TJournal::isFile(const std::filesystem::path& other) const
{
    std::error_code failure;
    // With the error code passed in, a target that does not exist gives false instead of an
    // exception.
    return qfile_ && std::filesystem::equivalent(file_, other, failure);
}

QString RefusedAsLiveJournal(const std::filesystem::path& target, const TJournal* own)
{
    if (own && own->isFile(target))
        return QCoreApplication::translate("TJournal",
                                           "%1 is the journal of this session, which the program is still writing; "
                                           "choose another name.")
            .arg(DisplayPath(target.filename()));
    return {};
}

#endif
