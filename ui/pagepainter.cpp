/*
 * Draws text, lines and frames in millimetres on a paged device, and can run such a drawing into a
 * PDF held in memory. The scale and the page size are read from the device once, when the painter
 * is built, so the page layout has to be set before that. A caller then draws, calls newPage()
 * between pages and lets the object go, which ends the painting.
 */
#include "pagepainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <stdexcept>

TPagePainter::TPagePainter(QPagedPaintDevice& device) : Device(device)
{
    if (!Painter.begin(&device))
        throw std::runtime_error(
            QCoreApplication::translate("TPagePainter", "The pages could not be started on this printer or file.")
                .toStdString());
    // The horizontal resolution serves both axes. At 600 dots per inch this is 600 / 25.4, about
    // 23.6 dots per millimetre, so a 0.2 mm line comes out about 4.7 dots wide.
    DotsPerMm = device.logicalDpiX() / 25.4;
    const QRectF page = device.pageLayout().paintRect(QPageLayout::Millimeter);
    Width = page.width();
    Height = page.height();
    Painter.setRenderHint(QPainter::Antialiasing);
}

TPagePainter::~TPagePainter() { Painter.end(); }

QFont TPagePainter::font(double points, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

double TPagePainter::lineHeight(const QFont& font) const { return QFontMetricsF(font, &Device).height() / DotsPerMm; }

double TPagePainter::textWidth(const QFont& font, const QString& text) const
{
    return QFontMetricsF(font, &Device).horizontalAdvance(text) / DotsPerMm;
}

double TPagePainter::wrappedHeight(const QFont& font, double width, const QString& text) const
{
    // The box is in effect bottomless, so only its width breaks the text. text() fills the same
    // height only when its flags include Qt::TextWordWrap.
    const QRectF bounds =
        QFontMetricsF(font, &Device).boundingRect(QRectF(0, 0, px(width), 1e9), Qt::TextWordWrap, text);
    return bounds.height() / DotsPerMm;
}

void TPagePainter::text(double x, double y, double w, double h, int flags, const QString& text, const QFont& font)
{
    Painter.setFont(font);
    Painter.setPen(Qt::black);
    Painter.drawText(rect(x, y, w, h), flags, text);
}

void TPagePainter::line(double x1, double y1, double x2, double y2, double widthMm, QColor colour)
{
    Painter.setPen(QPen(colour, px(widthMm)));
    Painter.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void TPagePainter::frame(double x, double y, double w, double h, double widthMm)
{
    Painter.setPen(QPen(Qt::black, px(widthMm)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(rect(x, y, w, h));
}

void TPagePainter::newPage()
{
    if (!Device.newPage())
        throw std::runtime_error(
            QCoreApplication::translate("TPagePainter", "A new page could not be started on this printer or file.")
                .toStdString());
}

void TPagePainter::pageNumber(int page, int pages)
{
    // The number takes the last line height inside the printable area, so the content of a page
    // has to end above Height - h.
    const QFont f = font(9);
    const double h = lineHeight(f);
    text(0, Height - h, Width, h, Qt::AlignHCenter | Qt::AlignBottom,
         QCoreApplication::translate("TPagePainter", "Page %1 of %2").arg(page).arg(pages), f);
}

QByteArray PdfDocument(const QPageLayout& layout, const QString& title,
                       const std::function<void(QPagedPaintDevice&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("quorvel"));
        writer.setTitle(title);
        draw(writer);
    }
    // The writer is gone by now, so the buffer holds the finished document. An exception from
    // `draw` leaves before this point and no bytes are returned.
    return buffer.data();
}
