// Reading of the plain-text help file: encoding by byte-order mark (UTF-8, UTF-16 or
// UTF-32, either byte order), UTF-8 without one.
#pragma once

#include <QByteArray>
#include <QString>

// Never fails: sequences that are invalid in the detected encoding become U+FFFD.
QString DecodeHelpText(const QByteArray& bytes);

// The largest help file that is read; the real one is some ten kilobytes, and a memo
// with many megabytes of text would keep the window busy for seconds.
constexpr qint64 HelpFileLimit = 1024 * 1024;

// The file's text with every line break as "\n". Throws std::runtime_error with the
// messages of ReadDataFile: 'Unable to open file "<name>": <reason>' when the file cannot
// be opened, is not a regular file or is larger than HelpFileLimit, and
// 'Not enough memory to read "<name>".'.
QString ReadHelpFile(const QString& fileName = QStringLiteral("help.txt"));
