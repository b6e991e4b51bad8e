#include "pictures.h"

#include "datafile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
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
        QCoreApplication::translate("TDataFile", "Unable to read picture \"%1\": %2").arg(path, reason).toStdString());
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

// The last picture decoded for a box under each name, with the bytes it came from and the
// allocation limit it was decoded under; dies with the box.
class TDecodedPictures : public QObject {
public:
    using QObject::QObject;
    struct TPicture {
        QByteArray bytes;
        qint64 limitMb = 0;
        QPixmap pixmap;
    };
    QHash<QString, TPicture> byName;

    static TDecodedPictures& Of(QLabel* box)
    {
        auto* pictures = box->findChild<TDecodedPictures*>(QString(), Qt::FindDirectChildrenOnly);
        return pictures ? *pictures : *new TDecodedPictures(box);
    }
};

} // namespace

void LoadPicture(QLabel* box, const QString& path)
{
    // The file is read at every use, so that a missing, replaced or damaged one is always
    // found; only decoding the very same bytes again is spared.
    const QByteArray bytes = ReadDataFile(path, PictureFileLimit);
    const qint64 limitMb = QImageReader::allocationLimit();
    TDecodedPictures& decoded = TDecodedPictures::Of(box);
    if (const auto last = decoded.byName.constFind(path);
        last != decoded.byName.cend() && last->limitMb == limitMb && last->bytes == bytes) {
        box->setPixmap(last->pixmap);
        return;
    }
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
            throw PictureError(
                path, QCoreApplication::translate("TDataFile", "the picture is too large (%1 \u00D7 %2 pixels)")
                          .arg(size.width())
                          .arg(size.height()));
        // Shown at its own size and centred, a picture far beyond its box is mostly cut off:
        // not worth its memory and time.
        if (size.width() > PictureBoxFactor * box->width() || size.height() > PictureBoxFactor * box->height())
            throw PictureError(path, QCoreApplication::translate(
                                         "TDataFile", "the picture is too large for its box (%1 \u00D7 %2 pixels)")
                                         .arg(size.width())
                                         .arg(size.height()));
        image = reader.read();
        if (image.isNull())
            throw PictureError(path, reader.errorString());
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(path);
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    box->setPixmap(pixmap);
    decoded.byName.insert(path, {bytes, limitMb, pixmap});
}
