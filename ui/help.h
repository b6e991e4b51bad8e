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

    // Puts the help text in the memo, laid out in the memo's face.
    void setText(const QString& text);

public slots:
    void btCloseClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The button and a caption already set in the new language; the text is read in it at
    // the next Help > Help.
    void changeEvent(QEvent* event) override;

private:
    // The memo's font change, held back from it until the window is first shown.
    void DeliverMemoFont();
    bool MemoFontHeld = false;
};

// The one help window of the program; set while it exists.
extern TfHelp* fHelp;

std::unique_ptr<QMessageBox> BuildAboutBox(QWidget* parent);
// "Resonance RLC circuits - Application Help.", set by Help > Help before every showing.
QString HelpCaption();
