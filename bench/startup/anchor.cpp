// The start-up anchor: a bare window of the program's size with a menu bar, eighteen
// line edits and a button, linking the same libraries as the program, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up anchor"));
    for (const char* title : {"Test", "Circuits", "Options", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    auto* client = new QWidget;
    for (int i = 0; i < 18; ++i) {
        auto* box = new QLineEdit(client);
        box->setGeometry(200 + (i / 9) * 500, 60 + (i % 9) * 40, 120, 28);
    }
    auto* button = new QPushButton(QStringLiteral("Start"), client);
    button->setGeometry(1000, 400, 150, 40);
    window.setCentralWidget(client);
    window.resize(1201, 452 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
