#include "pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace {

std::runtime_error FileError(const char* what, const QString& path, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), path, reason).toStdString());
}

} // namespace

void LoadPicture(QLabel* box, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Unable to open file", path, file.errorString());
    // The format follows the file's extension, as the names promise JPEG or PNG.
    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    const QImage image = reader.read();
    if (image.isNull())
        throw FileError("Unable to read picture", path, reader.errorString());
    box->setPixmap(QPixmap::fromImage(image));
}
