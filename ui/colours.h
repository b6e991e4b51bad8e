// The program's colour constants and how a box's background and font colour are set.
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

class QWidget;

// No value stands for the style's own colour of that role.
using TColor = std::optional<QColor>;

inline const TColor clDefault = std::nullopt;
inline const TColor clCream = QColor(0xFF, 0xFB, 0xF0);
inline const TColor clRed = QColor(0xFF, 0x00, 0x00);
inline const TColor clYellow = QColor(0xFF, 0xFF, 0x00);
inline const TColor clLime = QColor(0x00, 0xFF, 0x00);
inline const TColor clFuchsia = QColor(0xFF, 0x00, 0xFF);

// Background is the palette's Base role, font colour its Text role; each is set or reset
// without disturbing the other.
void SetBoxColor(QWidget* box, const TColor& color);
void SetFontColor(QWidget* box, const TColor& color);
TColor BoxColor(const QWidget* box);
TColor FontColor(const QWidget* box);
// `palette` marked as setting every role: Qt takes it as it stands instead of resolving it
// against the inherited palette at every change there.
QPalette WholePalette(QPalette palette);

// The stored colours are made for a light palette. On a dark one (a desktop's dark theme)
// text keeps at least this contrast against what it stands on.
inline constexpr double MinimumContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);
// Whether the application's palette is a dark one: its window darker than mid-grey.
bool IsDarkPalette();
bool IsDarkPalette(const QPalette& palette);
// A stored text colour as it shows on `background`: unchanged on a light palette, on a dark
// one lightened just enough to read.
TColor ReadableText(const TColor& stored, const QColor& background);
// The font colour for a box filled with `fill` (cream, a band of the success rate): the
// style's own on a light palette, and on a dark one whichever of black and the palette's
// text reads better, since the palette's light text on a light fill cannot be read.
TColor TextOnFill(const TColor& fill);
