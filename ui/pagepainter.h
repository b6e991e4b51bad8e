// Drawing on the pages of a printer or a PDF writer in millimetres: one painter over the
// device, with the fonts and line heights of the device's own resolution.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;

// A whole PDF document in memory, drawn by `draw` on pages of `layout`: one resolution and
// creator for every document the program writes.
QByteArray PdfDocument(const QPageLayout& layout, const QString& title,
                       const std::function<void(QPagedPaintDevice&)>& draw);

class TPagePainter {
public:
    // Begins painting; std::runtime_error when the device refuses (a printer gone, a file
    // that cannot be opened).
    explicit TPagePainter(QPagedPaintDevice& device);
    ~TPagePainter();
    TPagePainter(const TPagePainter&) = delete;
    TPagePainter& operator=(const TPagePainter&) = delete;

    QPainter& painter() { return Painter; }
    // The printable part of the page, in millimetres; (0, 0) is its top left corner.
    double width() const { return Width; }
    double height() const { return Height; }
    double px(double mm) const { return mm * DotsPerMm; }
    QRectF rect(double x, double y, double w, double h) const { return {px(x), px(y), px(w), px(h)}; }

    static QFont font(double points, bool bold = false);
    // The height of one line of `font`, in millimetres.
    double lineHeight(const QFont& font) const;
    double textWidth(const QFont& font, const QString& text) const;
    // The height that `text` takes wrapped to `width` millimetres.
    double wrappedHeight(const QFont& font, double width, const QString& text) const;
    void text(double x, double y, double w, double h, int flags, const QString& text, const QFont& font);
    void line(double x1, double y1, double x2, double y2, double widthMm = 0.2, QColor colour = Qt::black);
    void frame(double x, double y, double w, double h, double widthMm = 0.2);

    void newPage();
    // "Page 2 of 5" centred under the printable part of the page.
    void pageNumber(int page, int pages);

private:
    QPagedPaintDevice& Device;
    QPainter Painter;
    double DotsPerMm = 1;
    double Width = 0;
    double Height = 0;
};
