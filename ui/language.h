// The language of the program's words: the languages it speaks, the desktop's choice, and
// the switch of the translators, which Qt follows with a LanguageChange in every window.
// The number format is not the language's: it stays the locale's (LC_NUMERIC).
#pragma once

#include <QList>
#include <QString>

struct TLanguage {
    QString Code;       // "en", "nl", "de", "fr", "es"
    QString NativeName; // in the language itself: "Deutsch"
};

// English first, as the source of every text.
const QList<TLanguage>& Languages();
bool IsLanguage(const QString& code);
// The codes joined for a message: "en, de".
QString LanguageCodes();

// The first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the
// program speaks, English when none.
QString DesktopLanguage(const QStringList& uiLanguages);
QString DesktopLanguage();

// Installs the program's and Qt's translations of `code` in place of the previous ones
// (English needs none). Needs the application object. Returns false for an unknown code.
bool SetLanguage(const QString& code);
QString CurrentLanguage();

// The language a run starts in: `requested` (from --language) when given, else the one
// chosen in Options > Language, else the desktop's.
QString StartLanguage(const QString& requested);

// The help file to read for a language, relative to the working directory: help_de.txt
// where it exists, help.txt for English and where the language's file is missing.
QString HelpFileFor(const QString& code);
