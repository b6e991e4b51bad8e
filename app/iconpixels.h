// The window icon as pixels, decoded at build time from app/icons, so that start-up sets it
// without an image reader (whose plugins and PNG decoding cost more than the rest of it).
#pragma once

struct TIconPixels {
    int Size;                  // square, Size x Size
    int Format;                // a QImage::Format
    const unsigned char* Data; // Size * Size 32-bit pixels, in the machine's byte order
};

extern const TIconPixels IconPixels[];
extern const int IconPixelsCount;
