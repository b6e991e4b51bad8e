// Every file the program writes goes through here: only regular files are ever replaced or
// appended to, and every failure names the system's reason for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <filesystem>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/types.h>

// What a path that is no regular file is, as a reason reads it: "a named pipe", "a
// folder", "a character device", "a block device", "a socket".
QString FileKindName(mode_t mode);
#endif

// Why `path` may not be written to: empty when it names nothing yet or a regular file
// (symbolic links followed); otherwise '<file name> is a named pipe, not a file.'. Call it
// before anything is written, for every file the user names.
QString RefusedWriteTarget(const std::filesystem::path& path);
QString RefusedWriteTarget(const QString& path);

// The path of a file name as the system takes it, and back: bytes, never re-encoded.
std::filesystem::path FileSystemPath(const QString& path);
QString DisplayPath(const std::filesystem::path& path);

// The system's text for an errno value ("No space left on device").
QString SystemReason(int error);

#ifdef Q_OS_UNIX
// Writes all of `size` bytes to the descriptor, however the system splits the writes.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, const char* data, std::size_t size);

// The write(2) that WriteAll calls. Tests replace it to fail as a full disk does.
using TWriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;
TWriteCall& WriteCall();
#endif

// Writes the whole file or nothing (QSaveFile), so that a failed save leaves an earlier file
// of that name as it was; refuses what RefusedWriteTarget refuses. Returns the reason when
// it fails, an empty text when saved.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// A write beyond the file-size limit then fails with EFBIG instead of killing the program.
void IgnoreFileSizeSignal();
