#include "pictures.h"

#include "datafile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>

namespace {

std::runtime_error PictureError(const QString& path, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("Unable to read picture \"%1\": %2").arg(path, reason).toStdString());
}

// Whether Qt's decoders would refuse a picture of this size and format for the current
// allocation limit: their reckoning (QImageIOHandler::allocateImage) counts at least 32
// bits a pixel, lines padded to 4 bytes, and refuses what does not fit the limit exactly.
bool BeyondAllocationLimit(QSize size, QImage::Format format)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0 || size.isEmpty())
        return false;
    const qint64 depth = std::max<qint64>(QImage::toPixelFormat(format).bitsPerPixel(), 32);
    const qint64 width = size.width();
    if (width > (INT_MAX - 31) / depth)
        return true;
    const qint64 bytesPerLine = ((width * depth + 31) >> 5) << 2;
    // Both factors are below 2^31, so the product fits.
    return bytesPerLine * size.height() > (limitMb << 20);
}

} // namespace

void LoadPicture(QLabel* box, const QString& path)
{
    const QByteArray bytes = ReadDataFile(path);
    QImage image;
    try {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The format follows the file's extension, as the names promise JPEG or PNG.
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
        // From the header alone: Qt's own refusal only says "Unable to read image data".
        const QSize size = reader.size();
        const QImage::Format format = reader.imageFormat();
        if (format != QImage::Format_Invalid && BeyondAllocationLimit(size, format))
            throw PictureError(path, QStringLiteral("the picture is too large (%1 \u00D7 %2 pixels)")
                                         .arg(size.width())
                                         .arg(size.height()));
        image = reader.read();
        if (image.isNull())
            throw PictureError(path, reader.errorString());
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(path);
    }
    box->setPixmap(QPixmap::fromImage(image));
}
