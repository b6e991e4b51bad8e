// Start-up: the main window first (so it is the one whose closing ends the program), the
// help window second and hidden, then the event loop.
#include "help.h"
#include "numberformat.h"
#include "quorvel.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const rlc::TNumberFormat format = NumberFormatOf(QLocale::system());

    TfQuorvel mainWindow(format);
    TfHelp helpWindow;

    mainWindow.show();
    mainWindow.raise();
    return app.exec();
}
