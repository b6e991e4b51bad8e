#include "languagemenu.h"

#include "language.h"
#include "settings.h"

#include <QActionGroup>
#include <QEvent>

namespace {

// The names are the languages' own and never translated, so each gets the first of its
// letters that no earlier item of the menu has taken.
QString WithMnemonic(const QString& name, QString& taken)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar letter = name[i].toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken += letter;
            return name.left(i) + QLatin1Char('&') + name.mid(i);
        }
    }
    return name;
}

} // namespace

TLanguageMenu::TLanguageMenu(QWidget* parent) : QMenu(parent), Group(new QActionGroup(this))
{
    setObjectName(QStringLiteral("mOptionsLanguage"));
    QString taken;
    for (const TLanguage& language : Languages()) {
        // Named in the language itself, so that a student lost in a foreign one finds theirs.
        QAction* item = addAction(WithMnemonic(language.NativeName, taken));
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
    setTitle(tr("&Language"));
    for (QAction* item : Group->actions())
        item->setChecked(item->data().toString() == CurrentLanguage());
}
