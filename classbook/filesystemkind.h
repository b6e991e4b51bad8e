// Whether a file lies on a network file system, where SQLite's locking cannot be trusted.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ClassBook {

// The name of a network file system by its statfs type ("NFS", "SMB/CIFS", …); empty for
// a local one.
QString NetworkFileSystemName(long type);

// The statfs type of the file system that holds path, or of its nearest existing folder;
// nothing where it cannot be told.
using TFileSystemType = std::function<std::optional<long>(const QString& path)>;
std::optional<long> FileSystemTypeOf(const QString& path);

} // namespace ClassBook
