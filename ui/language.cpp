#include "language.h"

#include "settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct TInstalled {
    QString Code = QStringLiteral("en");
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

const QList<TLanguage>& Languages()
{
    static const QList<TLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")}, {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
    return languages;
}

bool IsLanguage(const QString& code)
{
    for (const TLanguage& language : Languages())
        if (language.Code == code)
            return true;
    return false;
}

QString LanguageCodes()
{
    QStringList codes;
    for (const TLanguage& language : Languages())
        codes << language.Code;
    return codes.join(QStringLiteral(", "));
}

QString DesktopLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "de-AT", "de_DE.UTF-8", "C": the language is what stands before the region.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (IsLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

QString DesktopLanguage() { return DesktopLanguage(QLocale::system().uiLanguages()); }

bool SetLanguage(const QString& code)
{
    if (!IsLanguage(code))
        return false;
    TInstalled& installed = Installed();
    // The new translators go in before the old ones leave, so that each window gets its
    // LanguageChange with the new words already in place.
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    if (code != QLatin1String("en")) {
        program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/quorvel_%1.qm").arg(code)))
            QCoreApplication::installTranslator(program.get());
        else
            program.reset();
        // Qt's own words (standard buttons, file dialogs), where Debian's package is installed.
        qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
        else
            qt.reset();
    }
    Remove(installed.Program);
    Remove(installed.Qt);
    installed.Program = std::move(program);
    installed.Qt = std::move(qt);
    installed.Code = code;
    // Qt posts the change to every window; delivered now, so that each caller finds the
    // windows in the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString CurrentLanguage() { return Installed().Code; }

QString StartLanguage(const QString& requested)
{
    if (IsLanguage(requested))
        return requested;
    if (const QString chosen = Settings::Language(); IsLanguage(chosen))
        return chosen;
    return DesktopLanguage();
}

QString HelpFileFor(const QString& code)
{
    const QString english = QStringLiteral("help.txt");
    if (code == QLatin1String("en"))
        return english;
    const QString own = QStringLiteral("help_%1.txt").arg(code);
    // A file that is there but cannot be read is reported under its own name.
    return QFileInfo(own).exists() || QFileInfo(own).isSymLink() ? own : english;
}
