/*
 * Decides whether the program works from its current folder or from the installed one, and
 * resolves file names against the folder it was started in. The second part rests on StartFolder
 * being called before the first change of directory, which EnterDataFolder sees to.
 */
#include "datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool HoldsDataFiles(const QDir& folder)
{
    for (const QString& name : DataFileNames())
        if (!QFileInfo::exists(folder.filePath(name)))
            return false;
    return true;
}

} // namespace

QStringList DataFileNames()
{
    return {QStringLiteral("RLC1.jpg"), QStringLiteral("RLC2.jpg"), QStringLiteral("correct.png"),
            QStringLiteral("false.png"), QStringLiteral("help.txt")};
}

QString StartFolder()
{
    // Initialised at the first call and kept, so a later setCurrent does not alter the answer.
    static const QString start = QDir::currentPath();
    return start;
}

QString ResolveFileArgument(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir(StartFolder()).absoluteFilePath(path);
}

QString InstalledDataFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/quorvel"));
}

bool EnterDataFolder(const QString& installed)
{
    StartFolder(); // taken before the change, for the file arguments resolved after it
    if (HoldsDataFiles(QDir::current()) || !HoldsDataFiles(QDir(installed)))
        return false;
    return QDir::setCurrent(installed);
}
