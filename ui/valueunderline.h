// A box's value underlined as an underlined font draws it, without giving the box that font:
// a font change lays the box's text out again, which doubled the cost of showing a judged
// exercise's corrections. The line is painted over the box once it has painted itself, from
// the metrics Qt draws the font's underline with. Where the box draws more than its value
// (focused, with its cursor; a selection; the placeholder of an empty box; a unit beside the
// value, which inherits the box's font) it has the underlined font itself.
#pragma once

class QLineEdit;

void SetValueUnderlined(QLineEdit* box, bool on);
bool IsValueUnderlined(const QLineEdit* box);
