/*
 * Asks the system for the statfs type of the file system under a path, and turns the types of
 * network file systems into names. The two functions share only that number; off Linux the probe
 * returns nothing.
 */
#include "filesystemkind.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace ClassBook {

QString NetworkFileSystemName(long type)
{
    // Where the type comes as a signed 32-bit value, 0xFF534D42 arrives negative and
    // sign-extended; keeping the low 32 bits lets it match its case.
    switch (static_cast<unsigned long>(type) & 0xFFFFFFFFUL) {
    case 0x6969UL: return QStringLiteral("NFS");
    case 0x517BUL: return QStringLiteral("SMB");
    case 0xFF534D42UL: return QStringLiteral("SMB/CIFS");
    case 0xFE534D42UL: return QStringLiteral("SMB2");
    case 0x564C: return QStringLiteral("NCP");
    case 0x6B414653UL: return QStringLiteral("AFS");
    case 0x5346414FUL: return QStringLiteral("OpenAFS");
    case 0x00C36400UL: return QStringLiteral("Ceph");
    case 0x01161970UL: return QStringLiteral("GFS2");
    case 0x47504653UL: return QStringLiteral("GPFS");
    case 0x73757245UL: return QStringLiteral("Coda");
    case 0x7461636FUL: return QStringLiteral("OCFS2");
    case 0x0BD00BD0UL: return QStringLiteral("Lustre");
    case 0x19830326UL: return QStringLiteral("FhGFS");
    case 0x013111A8UL: return QStringLiteral("IBRIX");
    case 0x6A656A63UL: return QStringLiteral("9P");
    default: return {};
    }
}

std::optional<long> FileSystemTypeOf(const QString& path)
{
#ifdef Q_OS_LINUX
    QFileInfo info(path);
    // statfs fails on a path that does not exist, so a file not yet made is judged by its nearest
    // existing folder; the root ends the climb.
    QString probe = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    while (!QFileInfo::exists(probe) && probe != QDir::rootPath())
        probe = QFileInfo(probe).absolutePath();
    struct statfs fs {};
    if (statfs(QFile::encodeName(probe).constData(), &fs) != 0)
        return std::nullopt;
    return static_cast<long>(fs.f_type);
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

} // namespace ClassBook
