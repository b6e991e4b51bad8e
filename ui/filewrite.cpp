/*
 * Converts paths between Qt and the system, refuses targets that are not regular files, and writes
 * bytes with a reason for each failure. WriteWholeFile runs the full course: target check,
 * temporary file, bytes, then a commit that puts the result in the target's place. On Unix the
 * bytes go through WriteAll, which uses the replaceable call held by WriteCall and leaves the
 * descriptor open for its owner.
 */
#include "filewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

QString NotAFile(const std::filesystem::path& path, const QString& kind)
{
    // A path that ends in a slash has an empty file name, so "/tmp/" is shown whole instead of as
    // nothing.
    const std::filesystem::path name = path.filename();
    return QCoreApplication::translate("TFileWrite", "%1 is %2, not a file.")
        .arg(DisplayPath(name.empty() ? path : name), kind);
}

} // namespace

std::filesystem::path FileSystemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdU16String());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString DisplayPath(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

QString SystemReason(int error) { return qt_error_string(error); }

QString RefusedWriteTarget(const QString& path) { return RefusedWriteTarget(FileSystemPath(path)); }

#ifdef Q_OS_UNIX

QString FileKindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("TFileWrite", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("TFileWrite", "a named pipe");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("TFileWrite", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("TFileWrite", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TFileWrite", "a socket");
    return QCoreApplication::translate("TFileWrite", "of an unknown kind");
}

QString RefusedWriteTarget(const std::filesystem::path& path)
{
    // stat follows links, so a link is judged by what it points to, and a dangling one counts as
    // not existing yet.
    struct stat st;
    // What does not exist yet is created as a regular file; other failures are the
    // writer's to report, with its own reason.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return NotAFile(path, FileKindName(st.st_mode));
}

TWriteCall& WriteCall()
{
    static TWriteCall call = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    return call;
}

int WriteAll(int fd, const char* data, std::size_t size)
{
    const TWriteCall& write = WriteCall();
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            // A signal came before any byte was taken, so the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A regular file takes at least a byte or says why not; never loop forever.
        if (n == 0)
            return EIO;
        // A short write goes on with the rest: if 4 of 10 bytes were taken, data moves on by 4 and
        // size becomes 6.
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}

#else

QString RefusedWriteTarget(const std::filesystem::path& path)
{
    const QFileInfo info(DisplayPath(path));
    if (info.isDir())
        return NotAFile(path, QCoreApplication::translate("TFileWrite", "a folder"));
    if (info.exists() && !info.isFile())
        return NotAFile(path, QCoreApplication::translate("TFileWrite", "of an unknown kind"));
    return {};
}

#endif

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (const QString refused = RefusedWriteTarget(path); !refused.isEmpty())
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
#ifdef Q_OS_UNIX
    // Through the descriptor: on a short write QFileDevice loses errno ("Unknown error"),
    // and QSaveFile would then commit the cut-off file.
    if (const int error = WriteAll(file.handle(), bytes.constData(), std::size_t(bytes.size()))) {
        file.cancelWriting();
        return SystemReason(error);
    }
#else
    if (file.write(bytes) != bytes.size()) {
        // Copied before cancelWriting, which puts an error text of its own in place of this one.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
#endif
    // Commit can still fail after all bytes were taken, for example when the rename is refused, so
    // success is known only here.
    if (!file.commit())
        return file.errorString();
    return {};
}

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
