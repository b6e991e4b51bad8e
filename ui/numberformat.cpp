#include "numberformat.h"

#include <QLocale>

namespace {

std::string FirstCharacter(const QString& text, const char* fallback)
{
    if (text.isEmpty())
        return fallback;
    // A whole character, even where it needs a surrogate pair.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.first(length).toStdString();
}

} // namespace

rlc::TNumberFormat NumberFormatOf(const QLocale& locale)
{
    return {FirstCharacter(locale.decimalPoint(), "."), FirstCharacter(locale.groupSeparator(), ",")};
}
