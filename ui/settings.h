// Settings that outlive a run, over QSettings; nothing else reads or writes them.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace Settings {

// The language chosen in Options > Language; empty when none was chosen, so that the
// desktop's language applies.
QString Language();
void SetLanguage(const QString& code);

// Where the user last put a window: the top left corner of its frame, its size inside the
// frame, and the screen it stood on.
struct TWindowPlace {
    QString Screen;
    QPoint Position;
    QSize Size;
};

// Nothing when the window was never placed by the user, or what is kept cannot be a place.
std::optional<TWindowPlace> WindowPlace(const QString& window);
void SetWindowPlace(const QString& window, const TWindowPlace& place);

// For tests: the settings live in this INI file instead of the user's own.
void UseFile(const QString& path);

// The name a student last started an assignment with; empty before the first.
QString StudentName();
void SetStudentName(const QString& name);

// The class book's file; empty when the user chose none, so that the default applies.
QString ClassBookPath();
void SetClassBookPath(const QString& path);

} // namespace Settings
