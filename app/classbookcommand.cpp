/*
 * Runs the class-book commands without a window: opens the book, then either prints its figures
 * per student as CSV or imports records and prints one line per file. An error from the book
 * itself goes to err and ends the run at once, while a file that cannot be read or is refused only
 * sets the exit status and lets the loop go on. Output is checked once at the end, so a write
 * error there replaces the status gathered so far.
 */
#include "classbookcommand.h"

#include "classbook.h"
#include "dialogs.h"
#include "filewrite.h"
#include "recordcheckwords.h"

#include <QDir>

#include <cerrno>

namespace {

struct TClassBookCommandWords {
    Q_DECLARE_TR_FUNCTIONS(TClassBookCommandWords)
};

void Print(std::FILE* out, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
}

QString Shown(const QString& path) { return WithControlPictures(QDir::toNativeSeparators(path)); }

} // namespace

int RunClassBook(const TCommandLine& options, std::FILE* out, std::FILE* err)
{
    ClassBook::TBook book;
    if (const QString error = book.open(options.ClassBook); !error.isEmpty()) {
        Print(err, QStringLiteral("quorvel: %1\n").arg(error));
        return 2;
    }
    int status = 0;
    if (options.Summary) {
        Print(out, ClassBook::StudentsCsv(book.students()));
    } else {
        const ClassBook::TImportResult result = book.import(options.Import);
        if (!result.Error.isEmpty()) {
            Print(err, QStringLiteral("quorvel: %1\n").arg(result.Error));
            return 2;
        }
        for (const ClassBook::TFileResult& file : result.Files) {
            QString line;
            if (!file.Reason.isEmpty()) {
                line = TClassBookCommandWords::tr("%1: cannot be read: %2").arg(Shown(file.Path), file.Reason);
                status = 2;
            } else if (file.Refusal.Kind != rlc::TRefusalKind::None) {
                line = TClassBookCommandWords::tr("%1: refused: %2").arg(Shown(file.Path), RefusalText(file.Refusal));
                status = 2;
            } else {
                line = TClassBookCommandWords::tr("%1: imported; new rows: %2, already in the book: %3")
                           .arg(Shown(file.Path))
                           .arg(file.NewRows)
                           .arg(file.KnownRows);
                if (file.EditedRows > 0) {
                    line += TClassBookCommandWords::tr("; edited rows, marked and not counted as right: %1")
                                .arg(file.EditedRows);
                    // Keeps a 2 set by an earlier file; a later bad file still overwrites this 1,
                    // so the order of the files does not change the result.
                    if (status == 0)
                        status = 1;
                }
            }
            Print(out, line + QLatin1Char('\n'));
        }
    }
    // Cleared because ferror may report an earlier fwrite while fflush itself succeeds and sets no
    // errno; EIO is then the reason shown.
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out)) {
        Print(err, TClassBookCommandWords::tr("quorvel: write error: %1\n").arg(SystemReason(errno ? errno : EIO)));
        return 2;
    }
    return status;
}
