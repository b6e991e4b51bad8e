/*
 * Draws a worked solution onto the pages of a printer or a PDF, measured in millimetres.
 * DrawSolution() runs Lay() twice over the same content: the first pass paints nothing and finds
 * the number of pages, the second paints and writes that number in each footer. TFlow carries the
 * position down the page and turns pages in both passes, so every step that moves it must be the
 * same whether or not it draws. The table is fitted to the page width before its rows are laid.
 */
#include "solutionprint.h"

#include "pagepainter.h"
#include "resonancechart.h"
#include "resonancecurve.h"
#include "solution.h"
#include "solutionmodel.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double CellPad = 1.2;    // millimetres around a cell's text
constexpr double ChartHeight = 90; // millimetres
constexpr double Gap = 4;
// A strip at the foot of the page that the content leaves free for the page number.
constexpr double FooterHeight = 8;

// Lays the pages out twice: once to count them, once to draw with "Page i of N".
class TFlow {
public:
    // `pages` is only used when drawing, so the counting pass can give 0.
    TFlow(TPagePainter& page, bool draw, int pages) : Page(page), Draw(draw), Pages(pages) {}

    // Room for `height` more on this page, else a new one.
    void need(double height)
    {
        // At the top of a page nothing is turned: a block taller than a whole page would only
        // leave an empty page behind and still not fit.
        if (Y > 0 && Y + height > bottom())
            next();
    }
    void next()
    {
        if (Draw) {
            // The footer has to be written before newPage(), as a finished page can't be painted
            // on again.
            Page.pageNumber(Number, Pages);
            Page.newPage();
        }
        ++Number;
        Y = 0;
    }
    void finish()
    {
        // next() numbers a page on leaving it, so the last page gets its number here.
        if (Draw)
            Page.pageNumber(Number, Pages);
    }
    double bottom() const { return Page.height() - FooterHeight; }

    void paragraph(const QString& text, const QFont& font)
    {
        if (text.isEmpty())
            return;
        const double h = Page.wrappedHeight(font, Page.width(), text);
        need(h);
        if (Draw)
            Page.text(0, Y, Page.width(), h + 1, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, font);
        // The gap isn't checked against the bottom; if it takes Y past it, the next need() starts
        // a new page.
        Y += h + Gap;
    }

    TPagePainter& Page;
    bool Draw;
    int Pages;
    // Starts at 1 and grows with every page turned, so after the counting pass it is the number of
    // pages.
    int Number = 1;
    double Y = 0;
};

struct TTable {
    std::vector<int> Columns; // of the model, the ones with any text
    // In millimetres, one for each entry of Columns and in the same order; the cells of a row
    // follow that order too.
    std::vector<double> Widths;
    QFont Font;
    QFont HeaderFont;
};

// Each column as wide as its widest text; where all together are wider than the page, the
// font gets smaller, and below 6 points the widest columns wrap.
TTable MeasureTable(const TSolutionModel& model, const TPagePainter& page)
{
    TTable table;
    for (int c = 0; c < model.columnCount(); ++c) {
        bool any = false;
        for (int r = 0; r < model.rowCount() && !any; ++r)
            any = !model.data(model.index(r, c)).toString().isEmpty();
        if (any)
            table.Columns.push_back(c);
    }
    // Tries 9, 8.5 and so on down to 6 points, and stops at the first size at which the table
    // fits.
    double points = 9;
    for (;;) {
        table.Font = TPagePainter::font(points);
        table.HeaderFont = TPagePainter::font(points, true);
        table.Widths.clear();
        double total = 0;
        for (int c : table.Columns) {
            double w = page.textWidth(table.HeaderFont, model.headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model.rowCount(); ++r)
                w = std::max(w, page.textWidth(table.Font, model.data(model.index(r, c)).toString()));
            // The half millimetre is slack: a text 20 wide gets a column of 22.9, and 20.5 remain
            // inside the padding, so rounding doesn't make it wrap.
            table.Widths.push_back(w + 2 * CellPad + 0.5);
            total += table.Widths.back();
        }
        if (total <= page.width())
            break;
        if (points > 6) {
            points -= 0.5;
            continue;
        }
        // Share out what is left: the narrow columns keep their width, the wide ones wrap.
        const double fair = page.width() / static_cast<double>(table.Widths.size());
        // On a page 170 wide, columns of 100, 80, 30 and 20 have a fair share of 42.5: the last
        // two keep their 50 and the first two get 60 each. At least one column is wide here, since
        // columns that all kept within the fair share would have fitted.
        double narrow = 0;
        int wide = 0;
        for (double w : table.Widths)
            w <= fair ? narrow += w : ++wide;
        for (double& w : table.Widths)
            if (w > fair)
                w = (page.width() - narrow) / wide;
        break;
    }
    return table;
}

double RowHeight(const TPagePainter& page, const TTable& table, const std::vector<QString>& cells, const QFont& font)
{
    // Starting from one line keeps a row of empty cells from collapsing.
    double h = page.lineHeight(font);
    for (std::size_t i = 0; i < cells.size(); ++i)
        h = std::max(h, page.wrappedHeight(font, table.Widths[i] - 2 * CellPad, cells[i]));
    return h + 2 * CellPad;
}

// Paints at flow.Y and leaves it as it is; Lay() moves it on in both passes. `h` must come from
// RowHeight() with the same font, which wraps to the same inner widths.
void DrawRow(TFlow& flow, const TTable& table, const std::vector<QString>& cells, const QFont& font,
             const std::vector<int>& alignments, double h, bool shaded)
{
    TPagePainter& page = flow.Page;
    double width = 0;
    for (double w : table.Widths)
        width += w;
    // The shade goes first, or it would cover the text.
    if (shaded)
        page.painter().fillRect(page.rect(0, flow.Y, width, h), QColor(238, 238, 238));
    double x = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        page.text(x + CellPad, flow.Y + CellPad, table.Widths[i] - 2 * CellPad, h - 2 * CellPad,
                  alignments[i] | Qt::TextWordWrap, cells[i], font);
        x += table.Widths[i];
    }
    page.line(0, flow.Y + h, x, flow.Y + h, 0.1, QColor(150, 150, 150));
}

void Lay(TFlow& flow, const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format,
         const TResonanceChart& chart)
{
    TPagePainter& page = flow.Page;
    flow.paragraph(TfSolution::headingText(exercise), TPagePainter::font(13, true));
    flow.paragraph(TfSolution::noteText(), TPagePainter::font(9));

    TSolutionModel model(format);
    model.setExercise(exercise);
    const TTable table = MeasureTable(model, page);
    std::vector<QString> header;
    std::vector<int> headerAlign;
    for (int c : table.Columns) {
        header.push_back(model.headerData(c, Qt::Horizontal).toString());
        headerAlign.push_back(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const double headerHeight = RowHeight(page, table, header, table.HeaderFont);
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<QString> cells;
        std::vector<int> align;
        for (int c : table.Columns) {
            const QModelIndex index = model.index(r, c);
            cells.push_back(model.data(index).toString());
            align.push_back(model.data(index, Qt::TextAlignmentRole).toInt());
        }
        const double h = RowHeight(page, table, cells, table.Font);
        // The header comes again at the top of every page the table runs onto.
        const bool top = r == 0 || flow.Y + h > flow.bottom();
        if (top) {
            // Asks for the header and the row together, so a header never stands alone at the foot
            // of a page. With the bottom at 249, a row of 6 at 245 would end at 251; the page
            // turns, a header of 7 goes to the top and the row starts at 7.
            flow.need(headerHeight + h);
            if (flow.Draw)
                DrawRow(flow, table, header, table.HeaderFont, headerAlign, headerHeight, false);
            flow.Y += headerHeight;
        }
        if (flow.Draw)
            DrawRow(flow, table, cells, table.Font, align, h, r % 2 == 1);
        flow.Y += h;
    }
    flow.Y += Gap;
    if (model.hasApproximateLine())
        flow.paragraph(TfSolution::footnoteText(), TPagePainter::font(8));

    // The chart is never split: it moves to the next page whole. Its note is placed separately and
    // may follow on another page.
    flow.need(ChartHeight);
    if (flow.Draw) {
        // Laid out at about the window's size and drawn scaled into its place, so that its
        // words keep their proportion to the plot.
        const QRectF place = page.rect(0, flow.Y, page.width(), ChartHeight);
        // On a page 180 wide this is 900 by 450, the same shape as the place on paper, so both
        // scale factors agree but for the rounding.
        const QSize logical(900, qRound(900 * ChartHeight / page.width()));
        QPainter& p = page.painter();
        // The scale must not reach the note and the page number painted afterwards.
        p.save();
        p.translate(place.topLeft());
        p.scale(place.width() / logical.width(), place.height() / logical.height());
        chart.paint(p, QRect(QPoint(0, 0), logical));
        p.restore();
    }
    flow.Y += ChartHeight + Gap;
    flow.paragraph(chart.note(), TPagePainter::font(9));
}

} // namespace

void DrawSolution(const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format, QPagedPaintDevice& device)
{
    // Both passes measure with this one painter, so their lines and pages break at the same
    // places.
    TPagePainter page(device);
    // The window's own chart, never shown: the paper has whatever the window draws.
    TResonanceChart chart;
    chart.showExercise(rlc::ResonanceCurve(exercise.CircuitType, exercise.Answers), format);
    TFlow count(page, false, 0);
    Lay(count, exercise, format, chart);
    TFlow draw(page, true, count.Number);
    Lay(draw, exercise, format, chart);
    draw.finish();
}

QByteArray SolutionPdf(const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format,
                       const QPageLayout& layout)
{
    return PdfDocument(layout, TfSolution::tr("Solution of exercise %1").arg(exercise.Number),
                       [&](QPagedPaintDevice& device) { DrawSolution(exercise, format, device); });
}
