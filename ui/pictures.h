// Loading of the pictures the windows show from the data files beside the program.
#pragma once

#include <QLabel>
#include <QString>

// The picture of a file shown in an image box at its own size. Throws std::runtime_error
// naming the file and the reason when it cannot be opened or decoded; the box then keeps
// its picture.
void LoadPicture(QLabel* box, const QString& path);
