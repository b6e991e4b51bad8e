/*
 * Turns the two sheet options into PDF files, worksheet before answer key, from one assignment,
 * number format and page layout. WriteSheets gathers failures, returned or thrown, as a reason
 * text; the first one is printed and ends the job. A worksheet already written is not removed when
 * the answer key then fails.
 */
#include "sheetjob.h"

#include "filewrite.h"
#include "worksheet.h"

#include <QDir>

#include <cstdio>
#include <exception>

namespace {

void PrintError(const QString& text)
{
    const QByteArray bytes = (QStringLiteral("quorvel: ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void UseOffscreenPlatformForSheets()
{
    // A variable that is set but empty counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int WriteSheets(const TCommandLine& options, const rlc::TNumberFormat& format)
{
    const QPageLayout layout = SheetPageLayout();
    for (const auto& [kind, path] :
         {std::pair{TSheetKind::Worksheet, options.Worksheet}, std::pair{TSheetKind::AnswerKey, options.Answers}}) {
        if (path.isEmpty())
            continue;
        QString reason;
        try {
            reason = WriteWholeFile(path, SheetPdf(MakeSheet(kind, *options.Assignment, format), layout));
        } catch (const std::exception& e) {
            reason = QString::fromStdString(e.what());
        }
        if (!reason.isEmpty()) {
            PrintError(TCommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
            return 1;
        }
    }
    return 0;
}
