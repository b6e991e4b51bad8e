// The program's main window as uic builds it from its .ui file, with no behaviour: the
// anchor of the start-up and language-switch benchmarks. The slots the .ui connects to are
// there and do nothing, so that no connection fails; a change of language only retranslates.
#pragma once

#include "ui_quorvel.h"

#include <QEvent>
#include <QMainWindow>

class TfUicWindow : public QMainWindow, public Ui::TfQuorvel {
    Q_OBJECT

public:
    TfUicWindow() { setupUi(this); }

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

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslateUi(this);
        QMainWindow::changeEvent(event);
    }
};
