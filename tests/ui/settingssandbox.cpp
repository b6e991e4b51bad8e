// Linked into every window test: its settings live in a folder of its own, never the user's.
#include "settings.h"

#include <QTemporaryDir>

namespace {

struct TSettingsSandbox {
    QTemporaryDir dir;
    TSettingsSandbox() { Settings::UseFile(dir.filePath(QStringLiteral("settings.ini"))); }
};

const TSettingsSandbox Sandbox;

} // namespace
