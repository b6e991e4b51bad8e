/*
 * Keeps the settings in an INI store that is opened anew for each call and closed again right
 * after, so no QSettings object is shared between calls. The one state that lives on between calls
 * is the path that UseFile sets; it decides which file Store opens from then on.
 */
#include "settings.h"

#include <QSettings>

#include <memory>

namespace {

const QString LanguageKey = QStringLiteral("language");
// QSettings takes the slash as a group separator, so this is the key name in the group student.
const QString StudentNameKey = QStringLiteral("student/name");
const QString ClassBookKey = QStringLiteral("classbook/path");

QString& TestFile()
{
    static QString path;
    return path;
}

// ~/.config/quorvel/quorvel.conf, whatever names the application object carries.
std::unique_ptr<QSettings> Store()
{
    if (!TestFile().isEmpty())
        return std::make_unique<QSettings>(TestFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvel"),
                                       QStringLiteral("quorvel"));
}

QString WindowGroup(const QString& window) { return QStringLiteral("windows/") + window; }

} // namespace

namespace Settings {

QString Language() { return Store()->value(LanguageKey).toString(); }

void SetLanguage(const QString& code) { Store()->setValue(LanguageKey, code); }

std::optional<TWindowPlace> WindowPlace(const QString& window)
{
    const auto store = Store();
    store->beginGroup(WindowGroup(window));
    // A missing key gives an invalid QVariant, whose type matches none of those tested below, so a
    // window never placed ends in the same nullopt as a damaged entry.
    const QVariant screen = store->value(QStringLiteral("screen"));
    const QVariant position = store->value(QStringLiteral("position"));
    const QVariant size = store->value(QStringLiteral("size"));
    // A hand-edited or damaged file gives no place rather than a window of no size.
    if (screen.typeId() != QMetaType::QString || position.typeId() != QMetaType::QPoint ||
        size.typeId() != QMetaType::QSize)
        return std::nullopt;
    TWindowPlace place{screen.toString(), position.toPoint(), size.toSize()};
    if (place.Size.width() <= 0 || place.Size.height() <= 0)
        return std::nullopt;
    // A negative position passes: it is normal for a screen to the left of the primary one or
    // above it.
    return place;
}

void SetWindowPlace(const QString& window, const TWindowPlace& place)
{
    // On return the destructor writes pending changes and the group ends with the object, hence no
    // sync and no endGroup.
    const auto store = Store();
    store->beginGroup(WindowGroup(window));
    store->setValue(QStringLiteral("screen"), place.Screen);
    store->setValue(QStringLiteral("position"), place.Position);
    store->setValue(QStringLiteral("size"), place.Size);
}

void UseFile(const QString& path) { TestFile() = path; }

QString StudentName() { return Store()->value(StudentNameKey).toString(); }

void SetStudentName(const QString& name) { Store()->setValue(StudentNameKey, name); }

QString ClassBookPath() { return Store()->value(ClassBookKey).toString(); }

void SetClassBookPath(const QString& path) { Store()->setValue(ClassBookKey, path); }

} // namespace Settings
