// Options > Language: each language in its own name; a choice applies at once to every
// window and is kept for the next run.
#pragma once

#include <QMenu>

class QActionGroup;

class TLanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit TLanguageMenu(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QActionGroup* Group;
};
