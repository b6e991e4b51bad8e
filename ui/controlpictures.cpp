#include "controlpictures.h"

QString WithControlPictures(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421); // DEL
        else if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(QChar::ReplacementCharacter); // C1 (CSI is an escape sequence too): no picture of its own
    }
    return text;
}
