#include "verify.h"

#include "datafolder.h"
#include "dialogs.h"
#include "filewrite.h"
#include "recordcheckwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

struct TVerifyWords {
    Q_DECLARE_TR_FUNCTIONS(TVerifyWords)
};

void Print(std::FILE* out, const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
}

} // namespace

int VerifyRecordFiles(const QStringList& paths, std::FILE* out)
{
    int status = 0;
    for (const QString& typed : paths) {
        // Named as typed, read from the folder the user started in.
        const QString name = WithControlPictures(QDir::toNativeSeparators(typed));
        const QString path = ResolveFileArgument(typed);
        QFile file(path);
        // Unbuffered: the check reads in pieces of its own, into its own buffer.
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            const QString reason = QFileInfo(path).isDir() ? TVerifyWords::tr("it is a folder") : file.errorString();
            Print(out, TVerifyWords::tr("%1: cannot be read: %2").arg(name, reason));
            status = 2;
            continue;
        }
        // Read a piece at a time and only counted: a file of any size is checked in memory
        // that does not grow with it.
        bool readFailed = false;
        const rlc::TRecordCheck check = rlc::CheckRecord(
            [&file, &readFailed](char* buffer, std::size_t size) {
                const qint64 n = file.read(buffer, static_cast<qint64>(size));
                readFailed = readFailed || n < 0;
                return n > 0 ? static_cast<std::size_t>(n) : std::size_t{0};
            },
            rlc::TRowsKept::Counted);
        // A file cut short by a read error is not the record: checking what came before
        // the error could make a truncated record agree.
        if (readFailed) {
            Print(out, TVerifyWords::tr("%1: cannot be read: %2").arg(name, file.errorString()));
            status = 2;
            continue;
        }
        Print(out, name + QStringLiteral(": ") + SummaryText(check));
        for (const rlc::TFinding& finding : check.Findings)
            Print(out, QStringLiteral("  ") + FindingText(finding));
        if (check.Refused())
            status = 2;
        else if (!check.Agrees() && status == 0)
            status = 1;
    }
    // A report that could not be written is no report: never "agrees" by exit code alone.
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out)) {
        const QByteArray reason =
            TVerifyWords::tr("quorvel: write error: %1\n").arg(SystemReason(errno ? errno : EIO)).toLocal8Bit();
        std::fwrite(reason.constData(), 1, static_cast<std::size_t>(reason.size()), stderr);
        return 2;
    }
    return status;
}
