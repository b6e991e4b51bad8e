// The second start-up anchor: the program's own window as uic builds it from its .ui file,
// shown, with no behaviour: no stored design, no translation, no icon, no exercise. The
// slots the .ui connects to are there and do nothing, so that no connection fails.
#include "ui_quorvel.h"

#include <QApplication>
#include <QMainWindow>

class TfAnchor : public QMainWindow, public Ui::TfQuorvel {
    Q_OBJECT
public:
    TfAnchor() { setupUi(this); }

public slots:
    void btStartClick() {}
    void mCircuitsRLC1Click() {}
    void mCircuitsRLC2Click() {}
    void mHelpAboutClick() {}
    void mHelpProgramClick() {}
    void mOptionsSolutionClick() {}
    void mOptionsViewClick() {}
    void mTestExitClick() {}
    void mTestNewAssignmentClick() {}
    void mTestNewClick() {}
    void mTestSaveRecordClick() {}
    void mTestStartAssignmentClick() {}
};

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TfAnchor window;
    window.show();
    return app.exec();
}

#include "uic_anchor.moc"
