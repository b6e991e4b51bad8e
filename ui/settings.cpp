#include "settings.h"

#include <QSettings>

#include <memory>

namespace {

const QString LanguageKey = QStringLiteral("language");

// ~/.config/quorvel/quorvel.conf, whatever names the application object carries.
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvel"),
                                       QStringLiteral("quorvel"));
}

} // namespace

namespace Settings {

QString Language() { return Store()->value(LanguageKey).toString(); }

void SetLanguage(const QString& code) { Store()->setValue(LanguageKey, code); }

} // namespace Settings
