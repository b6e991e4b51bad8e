// The program's colour constants and how a box's background and font colour are set.
#pragma once

#include <QColor>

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
