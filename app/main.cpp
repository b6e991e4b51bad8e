// Start-up: the main window first (so it is the one whose closing ends the program), the
// help window second and hidden, then the event loop.
#include "commandline.h"
#include "help.h"
#include "numberformat.h"
#include "quorvel.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto exitCode = HandleCommandLine(ParseCommandLine(arguments)))
        return *exitCode;

    // Qt sees the program name only, so that none of its own options (-style, -reverse)
    // is taken from the user's arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The icon compiled in by the packaging; neither window has one of its own.
    QIcon icon;
    for (const char* name : {":/icons/quorvel-256.png", ":/icons/quorvel-64.png"})
        if (QFile::exists(QLatin1String(name)))
            icon.addFile(QLatin1String(name));
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    const rlc::TNumberFormat format = NumberFormatOf(QLocale::system());

    TfQuorvel mainWindow(format);
    TfHelp helpWindow;

    mainWindow.show();
    mainWindow.raise();
    return app.exec();
}
