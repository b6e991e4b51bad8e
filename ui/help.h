// The help window, which shows help.txt beside the main window, and the About box.
#pragma once

#include "ui_help.h"

#include <QMessageBox>
#include <QWidget>

#include <memory>

class TfHelp : public QWidget, public Ui::TfHelp {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

public slots:
    void btCloseClick();
};

// The one help window of the program; set while it exists.
extern TfHelp* fHelp;

std::unique_ptr<QMessageBox> BuildAboutBox(QWidget* parent);
