#include "helpfile.h"

#include "datafile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

#include <new>

namespace {

// Qt's UTF-32 decoder turns a unit above U+10FFFF into other text and lets two surrogate
// units through as one character, so the units are read here.
QString DecodeUtf32(QByteArrayView body, bool bigEndian)
{
    QString text;
    text.reserve(body.size() / 2 + 1);
    for (qsizetype i = 0; i + 4 <= body.size(); i += 4) {
        const char* unitBytes = body.data() + i;
        const char32_t unit = bigEndian ? qFromBigEndian<quint32>(unitBytes) : qFromLittleEndian<quint32>(unitBytes);
        if (unit > char32_t(QChar::LastValidCodePoint) || QChar::isSurrogate(unit)) {
            text += QChar::ReplacementCharacter;
        } else if (QChar::requiresSurrogates(unit)) {
            text += QChar(QChar::highSurrogate(unit));
            text += QChar(QChar::lowSurrogate(unit));
        } else {
            text += QChar(char16_t(unit));
        }
    }
    if (body.size() % 4)
        text += QChar::ReplacementCharacter;
    return text;
}

} // namespace

QString DecodeHelpText(const QByteArray& bytes)
{
    struct TMark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    // UTF-32 marks too, since no text starts with U+0000; the UTF-32LE mark begins with
    // the UTF-16LE one, so it is looked for first.
    static const TMark marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {QByteArrayView("\xFF\xFE\0\0", 4), QStringConverter::Utf32LE},
        {QByteArrayView("\0\0\xFE\xFF", 4), QStringConverter::Utf32BE},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    QByteArrayView body = bytes;
    for (const TMark& mark : marks) {
        if (body.startsWith(mark.bytes)) {
            encoding = mark.encoding;
            body = body.sliced(mark.bytes.size());
            break;
        }
    }
    if (encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE)
        return DecodeUtf32(body, encoding == QStringConverter::Utf32BE);
    // Stateless, so that a sequence cut off at the end still shows as U+FFFD; the mark is
    // gone already, so a second one is real text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    // Even stateless, Qt's UTF-16 decoder keeps a lone byte back instead of ending with U+FFFD.
    if (body.size() == 1 && encoding != QStringConverter::Utf8)
        text = QChar::ReplacementCharacter;
    // The UTF-16 decoder passes unpaired surrogates through; they are invalid text too.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString ReadHelpFile(const QString& fileName)
{
    const QByteArray bytes = ReadDataFile(fileName, HelpFileLimit);
    try {
        QString text = DecodeHelpText(bytes);
        // Most files have none, and the search for a pattern costs more than for a letter.
        if (text.contains(u'\r')) {
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
            text.replace(lineBreak, QStringLiteral("\n"));
        }
        return text;
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(fileName);
    }
}
