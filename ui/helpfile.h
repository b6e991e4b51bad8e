// Reading of the plain-text help file: encoding by byte-order mark (UTF-8, UTF-16 or
// UTF-32, either byte order), UTF-8 without one.
#pragma once

#include <QByteArray>
#include <QString>

// Never fails: sequences that are invalid in the detected encoding become U+FFFD.
QString DecodeHelpText(const QByteArray& bytes);

// The file's text with every line break as "\n". Throws std::runtime_error with
// 'Unable to open file "<name>": <reason>' when the file cannot be opened.
QString ReadHelpFile(const QString& fileName = QStringLiteral("help.txt"));
