// Reading of the data files beside the program (pictures, help text): regular files only,
// opened without blocking, so that a pipe, a device or an endless file can never hang the
// window; read whole into the program's own buffer.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

// The whole content of the regular file at `path`, at most `limit` bytes (no limit when
// negative). Throws std::runtime_error with
//   'Unable to open file "<path>": <reason>' when the file is missing, unreadable, a
//     directory, not a regular file (the reason names what it is) or larger than `limit`;
//   'Unable to read file "<path>": <reason>' when reading it fails;
//   'Not enough memory to read "<path>".' when the buffer cannot be had.
QByteArray ReadDataFile(const QString& path, qint64 limit = -1);

// The report of running out of memory while reading `path` and making use of it.
std::runtime_error NotEnoughMemory(const QString& path);

// Sizes the buffers that ReadDataFile fills. Tests replace it with one that throws
// std::bad_alloc: a real failing allocation aborts under AddressSanitizer instead.
using TBufferAllocator = std::function<void(QByteArray& buffer, qsizetype size)>;
TBufferAllocator& BufferAllocator();
