// A box's value underlined as an underlined font draws it, without giving the box that font:
// a font change lays the box's text out again, which doubled the cost of showing a judged
// exercise's corrections. The line is painted over the box once it has painted itself, from
// the metrics Qt draws the font's underline with. Where the box draws more than its value
// (focused, with its cursor; a selection; the placeholder of an empty box) it has the
// underlined font itself. A unit beside the value is never underlined.
#pragma once

class QLineEdit;

// Called again whenever the box's text was set, as an empty box takes the font.
void SetValueUnderlined(QLineEdit* box, bool on);
bool IsValueUnderlined(const QLineEdit* box);
