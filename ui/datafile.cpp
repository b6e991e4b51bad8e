#include "datafile.h"

#include "filewrite.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <new>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

std::runtime_error FileError(const char* what, const QString& path, const QString& reason)
{
    return std::runtime_error(QStringLiteral("%1 \"%2\": %3")
                                  .arg(QCoreApplication::translate("TDataFile", what), path, reason)
                                  .toStdString());
}

std::runtime_error OpenError(const QString& path, const QString& reason)
{
    return FileError(QT_TRANSLATE_NOOP("TDataFile", "Unable to open file"), path, reason);
}

// Qt's own wording, so that a directory reads as it always did.
QString DirectoryReason() { return QCoreApplication::translate("TDataFile", "file to open is a directory"); }

QString SizeText(qint64 bytes)
{
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = 1024 * KiB;
    if (bytes > 0 && bytes % MiB == 0)
        return QCoreApplication::translate("TDataFile", "%1 MiB").arg(bytes / MiB);
    if (bytes > 0 && bytes % KiB == 0)
        return QCoreApplication::translate("TDataFile", "%1 KiB").arg(bytes / KiB);
    return QCoreApplication::translate("TDataFile", "%1 bytes").arg(bytes);
}

std::runtime_error TooLarge(const QString& path, qint64 limit)
{
    return OpenError(path, QCoreApplication::translate("TDataFile", "the file is larger than %1").arg(SizeText(limit)));
}

void Resize(QByteArray& buffer, qsizetype size) { BufferAllocator()(buffer, size); }

#ifdef Q_OS_UNIX

std::runtime_error NotRegular(const QString& path, mode_t mode)
{
    return OpenError(path, QCoreApplication::translate("TDataFile", "not a regular file (%1)").arg(FileKindName(mode)));
}

class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor() { ::close(fd_); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QByteArray ReadDataFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than "No such device".
        struct stat st;
        if (error == ENXIO && ::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            throw NotRegular(path, st.st_mode);
        throw OpenError(path, qt_error_string(error));
    }
    const TDescriptor file(fd);
    // The descriptor itself is checked, so a file swapped after the open cannot slip in.
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw OpenError(path, qt_error_string(errno));
    if (S_ISDIR(st.st_mode))
        throw OpenError(path, DirectoryReason());
    if (!S_ISREG(st.st_mode))
        throw NotRegular(path, st.st_mode);
    if (limit >= 0 && st.st_size > limit)
        throw TooLarge(path, limit);

    // One byte more than announced, so that the usual file is read to its end without a
    // second allocation; a file that grows while it is read is still bounded by `limit`.
    qint64 capacity = std::max<qint64>(st.st_size + 1, 4096);
    if (limit >= 0)
        capacity = std::min(capacity, limit + 1);
    QByteArray bytes;
    qsizetype filled = 0;
    try {
        Resize(bytes, static_cast<qsizetype>(capacity));
        for (;;) {
            if (filled == bytes.size()) {
                qint64 next = qint64(bytes.size()) * 2;
                if (limit >= 0)
                    next = std::min(next, limit + 1);
                Resize(bytes, static_cast<qsizetype>(next));
            }
            const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError(QT_TRANSLATE_NOOP("TDataFile", "Unable to read file"), path, qt_error_string(errno));
            }
            if (n == 0)
                break;
            filled += n;
            if (limit >= 0 && filled > limit)
                throw TooLarge(path, limit);
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(path);
    }
    return bytes;
}

#else

} // namespace

QByteArray ReadDataFile(const QString& path, qint64 limit)
{
    if (QFileInfo(path).isDir())
        throw OpenError(path, DirectoryReason());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenError(path, file.errorString());
    if (file.isSequential())
        throw OpenError(path, QCoreApplication::translate("TDataFile", "not a regular file"));
    if (limit >= 0 && file.size() > limit)
        throw TooLarge(path, limit);
    QByteArray bytes;
    try {
        Resize(bytes, static_cast<qsizetype>(file.size()));
        const qint64 n = file.read(bytes.data(), bytes.size());
        if (n < 0)
            throw FileError(QT_TRANSLATE_NOOP("TDataFile", "Unable to read file"), path, file.errorString());
        bytes.truncate(static_cast<qsizetype>(n));
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(path);
    }
    return bytes;
}

#endif

std::runtime_error NotEnoughMemory(const QString& path)
{
    return std::runtime_error(
        QCoreApplication::translate("TDataFile", "Not enough memory to read \"%1\".").arg(path).toStdString());
}

TBufferAllocator& BufferAllocator()
{
    static TBufferAllocator allocator = [](QByteArray& buffer, qsizetype size) {
        buffer.resize(size);
        // Where Qt is built without exceptions a failed allocation leaves the size alone.
        if (buffer.size() != size)
            throw std::bad_alloc();
    };
    return allocator;
}
