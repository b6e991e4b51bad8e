#include "helpfile.h"

#include "datafile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <new>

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
    // Stateless, so that a sequence cut off at the end still shows as U+FFFD; the mark is
    // gone already, so a second one is real text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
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
