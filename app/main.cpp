// Start-up: the main window first (so it is the one whose closing ends the program), the
// help window second and hidden, then the event loop.
#include "help.h"
#include "numberformat.h"
#include "quorvel.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The icon compiled in by the packaging; neither window has one of its own.
    QIcon icon;
    for (const char* name : {":/icons/quorvel-256.png", ":/icons/quorvel-64.png"})
        if (QFile::exists(QLatin1String(name)))
            icon.addFile(QLatin1String(name));
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral("quorvel"));
    const rlc::TNumberFormat format = NumberFormatOf(QLocale::system());

    TfQuorvel mainWindow(format);
    TfHelp helpWindow;

    mainWindow.show();
    mainWindow.raise();
    return app.exec();
}
