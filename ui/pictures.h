// Loading of the pictures the windows show from the data files beside the program.
#pragma once

#include <QLabel>
#include <QString>

// A picture file may hold this many bytes (a 500 x 250 JPEG takes some 30 KB), and be at
// most this many times as wide and as high as its box.
inline constexpr qint64 PictureFileLimit = 16 * 1024 * 1024;
inline constexpr int PictureBoxFactor = 8;

// The picture of a file shown in an image box at its own size. Throws std::runtime_error
// naming the file and the reason when it cannot be opened or decoded; the box then keeps
// its picture.
void LoadPicture(QLabel* box, const QString& path);
