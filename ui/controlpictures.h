// Typed or outside text quoted in a message, on one line and whole.
#pragma once

#include <QString>

// Control characters shown as their pictures (NUL as U+2400, a line feed as U+240A, DEL
// as U+2421; the C1 ones, which have none, as U+FFFD), so that a quoted text can neither
// cut a message short, start another line, hide what it holds nor reach a terminal as a
// control sequence.
QString WithControlPictures(QString text);
