// A unit drawn in grey in a box's right text margin, beside its value: the box's text stays
// exactly the value, as the judging and the record read it.
#pragma once

#include <QString>

#include <QRect>

class QLabel;
class QLineEdit;

// Shows `unit` beside the text of `box`, or nothing for an empty unit.
void SetMarginUnit(QLineEdit* box, const QString& unit);
// The label that draws it; null while the box has never shown a unit.
QLabel* MarginUnitLabel(const QLineEdit* box);
// The rectangle QLineEdit lays its text out in, before its text margins, from the option it
// paints itself with.
QRect LineEditContentsRect(QLineEdit* box);
