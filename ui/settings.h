// Settings that outlive a run, over QSettings; nothing else reads or writes them.
#pragma once

#include <QString>

namespace Settings {

// The language chosen in Options > Language; empty when none was chosen, so that the
// desktop's language applies.
QString Language();
void SetLanguage(const QString& code);

} // namespace Settings
