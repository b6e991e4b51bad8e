// Start-up: the main window first (so it is the one whose closing ends the program), the
// help window second and hidden, then the event loop.
#include "assignmentrun.h"
#include "commandline.h"
#include "datafolder.h"
#include "design.h"
#include "filewrite.h"
#include "help.h"
#include "iconpixels.h"
#include "journal.h"
#include "language.h"
#include "numberformat.h"
#include "quorvel.h"
#include "sessionrecord.h"
#include "sheetjob.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>

int main(int argc, char* argv[])
{
    KeepStandardStreamsOpen();
    // A write beyond `ulimit -f` fails with its reason instead of killing the program.
    IgnoreFileSizeSignal();
    // Before the command line, whose help names the data folder that the name chooses.
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TParseResult parsed = ParseCommandLine(arguments);
    if (EndsBeforeStart(parsed)) {
        // Without a window system: only the translators need an application object, and
        // the words are found again once they are in place.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        SetLanguage(parsed.Options && !parsed.Options->Language.isEmpty() ? parsed.Options->Language
                                                                          : DesktopLanguage());
        return HandleCommandLine(ParseCommandLine(arguments)).value_or(0);
    }

    if (parsed.Options->WritesSheets()) {
        UseOffscreenPlatformForSheets();
        int guiArgc = 1;
        QGuiApplication gui(guiArgc, argv);
        // The circuit pictures, wherever the command was typed.
        EnterDataFolder(InstalledDataFolder());
        SetLanguage(StartLanguage(parsed.Options->Language));
        return WriteSheets(*parsed.Options, NumberFormatOf(QLocale::system()));
    }

    // Qt sees the program name only, so that none of its own options (-style, -reverse)
    // is taken from the user's arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The file arguments were resolved against the start folder while they were parsed.
    EnterDataFolder(InstalledDataFolder());
    // The icon compiled in as pixels; neither window has one of its own.
    QIcon icon;
    for (int i = 0; i < IconPixelsCount; ++i) {
        const TIconPixels& p = IconPixels[i];
        icon.addPixmap(
            QPixmap::fromImage(QImage(p.Data, p.Size, p.Size, p.Size * 4, static_cast<QImage::Format>(p.Format))));
    }
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    SetLanguage(StartLanguage(parsed.Options->Language));
    const rlc::TNumberFormat format = NumberFormatOf(QLocale::system());

    // The labels are sized once the window is mapped, right before its first frame.
    SetLabelFittingAtExposure(true);
    TfQuorvel mainWindow(format);
    if (parsed.Options->Seed)
        mainWindow.UseSeed(*parsed.Options->Seed);
    if (const auto& assignment = parsed.Options->Assignment)
        StartAssignmentAtStartUp(mainWindow, *assignment);
    const TJournalFolder journals = JournalDirectory();
    mainWindow.sessionRecord().keepJournal(journals);
    TfHelp helpWindow;

    mainWindow.show();
    mainWindow.raise();
    // After the window, on a thread of its own: a folder of many files never delays it.
    const TJournalCleanup cleanup(journals.Path, QDateTime::currentDateTimeUtc());
    return app.exec();
}
