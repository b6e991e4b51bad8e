// The second start-up anchor: the program's own window as uic builds it from its .ui file,
// shown, with no behaviour: no stored design, no translation, no icon, no exercise.
#include "uicwindow.h"

#include <QApplication>

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TfUicWindow window;
    window.show();
    return app.exec();
}

