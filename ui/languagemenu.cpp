#include "languagemenu.h"

#include "language.h"
#include "settings.h"

#include <QActionGroup>
#include <QEvent>

TLanguageMenu::TLanguageMenu(QWidget* parent) : QMenu(parent), Group(new QActionGroup(this))
{
    setObjectName(QStringLiteral("mOptionsLanguage"));
    for (const TLanguage& language : Languages()) {
        // Named in the language itself, so that a student lost in a foreign one finds theirs.
        QAction* item = addAction(language.NativeName);
        item->setObjectName(QStringLiteral("mOptionsLanguage_") + language.Code);
        item->setData(language.Code);
        item->setCheckable(true);
        item->setMenuRole(QAction::NoRole);
        Group->addAction(item);
    }
    connect(Group, &QActionGroup::triggered, this, [](QAction* item) {
        const QString code = item->data().toString();
        SetLanguage(code);
        Settings::SetLanguage(code);
    });
    Retranslate();
}

void TLanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMenu::changeEvent(event);
}

void TLanguageMenu::Retranslate()
{
    setTitle(tr("Language"));
    for (QAction* item : Group->actions())
        item->setChecked(item->data().toString() == CurrentLanguage());
}
