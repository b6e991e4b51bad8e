/*
 * Turns an assignment into printable pages in three steps: MakeSheet gathers exercises, code,
 * number format and pictures into a TSheet, PaginateSheet works out how many blocks a page holds,
 * and DrawSheet paints them. SheetPdf runs the same drawing through a PDF device. Positions are in
 * millimetres from the top left of the printable area, and blocks are placed by BlockHeight alone,
 * so the drawing functions must stay within the height it returns. An exercise's circuit type
 * picks its picture and quantity names, and its given case decides what is printed and what is
 * left to fill in.
 */
#include "worksheet.h"

#include "datafile.h"
#include "judging.h"
#include "pagepainter.h"
#include "pictures.h"
#include "quantitynames.h"

#include <QDir>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// The territories whose paper is US Letter (the Unicode CLDR's list); the rest of the
// world takes A4.
constexpr QLocale::Territory LetterTerritories[] = {
    QLocale::Belize,     QLocale::Canada,     QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica,
    QLocale::Guatemala,  QLocale::Mexico,     QLocale::Nicaragua,    QLocale::Panama,    QLocale::Philippines,
    QLocale::PuertoRico, QLocale::ElSalvador, QLocale::UnitedStates, QLocale::Venezuela,
};

// Millimetres of the layout.
constexpr double Margin = 12;
constexpr double HeaderHeight = 20;
constexpr double FooterHeight = 8;
constexpr double HeadingHeight = 8;
constexpr double PictureWidth = 70, PictureHeight = 35;
// The "Given:" heading and its four lines take 5 × 6.5 = 32.5 mm, so they end above the bottom of
// the 35 mm picture box beside them. A fifth given would reach 39 mm and run into the "To find:"
// row, which starts at 38.
constexpr double GivenLine = 6.5;
constexpr double FindRow = 8.5;
constexpr double KeyRow = 6.5;
constexpr double BlockGap = 7;
constexpr int KeyColumns = 3;

// The givens, the key's answers and the π in the header all pass through here, so one sheet never
// mixes two number formats.
QString Value(double value, const rlc::TNumberFormat& format)
{
    return QString::fromStdString(rlc::FormatValue(value, 2, format));
}

QString WithUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// The positions the student fills in, in field order.
std::vector<int> ToFill(rlc::TGivenCase GivenCase)
{
    std::vector<int> positions;
    // Starts at the first judged position rather than at 1, so positions before it are left out
    // even when the case does not give them.
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
        if (!rlc::IsGiven(i, GivenCase))
            positions.push_back(i);
    return positions;
}

// The source voltage and the resistance are given in every case; the case's rule adds two more.
// The order here is the order of the printed lines.
std::vector<int> Givens(rlc::TGivenCase GivenCase)
{
    const rlc::TGivenCaseRule& rule = rlc::GivenCaseRule(GivenCase);
    return {rlc::posVS, rlc::posR, rule.Given[0], rule.Given[1]};
}

// Rounds up, so an odd count leaves the last place of the right column empty: seven values would
// need four rows.
int FindRows() { return (rlc::ValuesToFill + 1) / 2; }

// Must add up the same steps that the block drawing functions take down the page. A worksheet
// block is 59.5 mm plus 8.5 for each row to find; a row or gap added there but not here would make
// neighbouring blocks overlap.
double BlockHeight(TSheetKind kind)
{
    if (kind == TSheetKind::AnswerKey)
        return HeadingHeight + (rlc::PositionCount + KeyColumns - 1) / KeyColumns * KeyRow + BlockGap;
    return HeadingHeight + PictureHeight + 3 + GivenLine + FindRows() * FindRow + BlockGap;
}

double BodyHeight(double pageHeight) { return pageHeight - HeaderHeight - FooterHeight; }

// The largest font up to `points` in which `text` fits `width` millimetres, so that a long
// name in another language is made smaller, never cut.
QFont Fitting(const TPagePainter& page, double points, bool bold, double width, const QString& text)
{
    QFont f = TPagePainter::font(points, bold);
    // Goes down in half points and stops at 5 even if the text is still too wide, so the loop ends
    // for a zero or negative width too.
    while (points > 5 && page.textWidth(f, text) > width) {
        points -= 0.5;
        f = TPagePainter::font(points, bold);
    }
    return f;
}

// A quantity's name in its row: smaller down to 9 points on one line, then on two lines, so
// that a long name in another language stays readable and whole.
void DrawName(TPagePainter& page, double x, double y, double w, double h, const QString& text)
{
    for (double points = 10; points >= 9; points -= 0.5)
        if (const QFont f = TPagePainter::font(points); page.textWidth(f, text) <= w) {
            page.text(x, y, w, h, Qt::AlignLeft | Qt::AlignVCenter, text, f);
            return;
        }
    // The height alone is not enough: wrapping breaks only between words, so a single word wider
    // than the column would still stick out. Each word is therefore measured by itself as well.
    auto fits = [&](const QFont& f) {
        if (page.wrappedHeight(f, w, text) > h)
            return false;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (page.textWidth(f, word) > w)
                return false;
        return true;
    };
    // Begins again at 9 points, since two lines at that size read better than one line in smaller
    // type. At 5 points the text is drawn whether it fits or not.
    double points = 9;
    QFont f = TPagePainter::font(points);
    while (points > 5 && !fits(f))
        f = TPagePainter::font(points -= 0.5);
    page.text(x, y, w, h, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text, f);
}

void DrawHeader(TPagePainter& page, const TSheet& sheet)
{
    const double w = page.width();
    const QFont title = TPagePainter::font(13, true);
    const QString what = sheet.Kind == TSheetKind::Worksheet ? TSheet::tr("Worksheet") : TSheet::tr("Answer key");
    const QString heading = TSheet::tr("%1: Electronics: RLC circuits").arg(what);
    page.text(0, 0, w * 0.6, 7, Qt::AlignLeft | Qt::AlignVCenter, heading, Fitting(page, 13, true, w * 0.6, heading));
    page.text(w * 0.6, 0, w * 0.4, 7, Qt::AlignRight | Qt::AlignVCenter, TSheet::tr("Assignment %1").arg(sheet.Code),
              title);
    const QFont small = TPagePainter::font(10);
    if (sheet.Kind == TSheetKind::Worksheet) {
        const QString name = TSheet::tr("Name:");
        page.text(0, 9, 30, 7, Qt::AlignLeft | Qt::AlignBottom, name, small);
        const double after = page.textWidth(small, name) + 2;
        // The writing line starts 2 mm after the translated label and runs to 55% of the width,
        // where the note on the right begins. A long label pushes the end further out, to keep at
        // least 40 mm for the name.
        page.line(after, 15.5, std::max(after + 40, w * 0.55), 15.5);
    }
    page.text(w * 0.55, 9, w * 0.45, 7, Qt::AlignRight | Qt::AlignBottom,
              TSheet::tr("All results with 2 decimals, π = %1").arg(Value(3.14, sheet.NumberFormat)), small);
    page.line(0, HeaderHeight - 2, w, HeaderHeight - 2, 0.4);
}

void DrawHeading(TPagePainter& page, const TSheetExercise& exercise, double y)
{
    page.text(0, y, page.width(), HeadingHeight - 1, Qt::AlignLeft | Qt::AlignVCenter,
              TSheet::tr("Exercise %1: %2").arg(exercise.Number).arg(ExerciseTitle(exercise.Exercise.CircuitType)),
              TPagePainter::font(12, true));
}

void DrawWorksheetBlock(TPagePainter& page, const TSheet& sheet, const TSheetExercise& exercise, double y)
{
    const rlc::TCircuitType type = exercise.Exercise.CircuitType;
    DrawHeading(page, exercise, y);
    y += HeadingHeight;

    // The picture at its own proportions, as large as its box allows.
    const QImage& picture = sheet.Pictures[type];
    // A picture that was not loaded is skipped, and the space for it stays empty because the later
    // positions do not depend on it.
    if (!picture.isNull()) {
        QSizeF size(picture.width(), picture.height());
        // A picture twice as wide as it is high fills the 70 × 35 box; a square one comes out 35 ×
        // 35, at the left edge.
        size.scale(page.px(PictureWidth), page.px(PictureHeight), Qt::KeepAspectRatio);
        page.painter().drawImage(QRectF(QPointF(page.px(0), page.px(y)), size), picture);
    }

    const double gx = PictureWidth + 6;
    const double gw = page.width() - gx;
    const QFont bold = TPagePainter::font(10, true);
    const QFont plain = TPagePainter::font(10);
    page.text(gx, y, gw, GivenLine, Qt::AlignLeft | Qt::AlignVCenter, TSheet::tr("Given:"), bold);
    double gy = y + GivenLine;
    for (const int pos : Givens(exercise.Exercise.GivenCase)) {
        const TQuantityName name = QuantityName(pos, type);
        page.text(gx, gy, 12, GivenLine, Qt::AlignLeft | Qt::AlignVCenter, name.Symbol, bold);
        // The name gets what the symbol (12 mm) and the value (38 mm) leave: it ends at gx + gw -
        // 38, exactly where the value's field begins.
        page.text(gx + 12, gy, gw - 50, GivenLine, Qt::AlignLeft | Qt::AlignVCenter, name.Name,
                  Fitting(page, 10, false, gw - 50, name.Name));
        page.text(gx + gw - 38, gy, 38, GivenLine, Qt::AlignRight | Qt::AlignVCenter,
                  WithUnit(Value(exercise.Answers[pos], sheet.NumberFormat), name.Unit), plain);
        gy += GivenLine;
    }

    y += PictureHeight + 3;
    page.text(0, y, page.width(), GivenLine, Qt::AlignLeft | Qt::AlignVCenter, TSheet::tr("To find:"), bold);
    y += GivenLine;
    // Two columns of rows: symbol, name, a box to write in, unit.
    const std::vector<int> find = ToFill(exercise.Exercise.GivenCase);
    const double column = (page.width() - 6) / 2;
    const double box = 32, unit = 9, symbol = 11;
    // The 2 mm are the gaps on either side of the box. In a 90 mm column the name gets 36, the box
    // runs from 48 to 80, and the unit starts at 81.
    const double nameWidth = column - symbol - box - unit - 2;
    for (std::size_t i = 0; i < find.size(); ++i) {
        const int pos = find[i];
        const TQuantityName name = QuantityName(pos, type);
        // Fills the left column from top to bottom before the right one. There is no third column:
        // entries beyond twice FindRows() would be drawn over the top of the right one, so ToFill
        // must not return more than that.
        const double x = i < static_cast<std::size_t>(FindRows()) ? 0 : column + 6;
        const double ry = y + static_cast<double>(i % static_cast<std::size_t>(FindRows())) * FindRow;
        page.text(x, ry, symbol, FindRow, Qt::AlignLeft | Qt::AlignVCenter, name.Symbol, bold);
        DrawName(page, x + symbol, ry, nameWidth, FindRow, name.Name);
        page.frame(x + symbol + nameWidth + 1, ry + 1, box, FindRow - 2);
        page.text(x + column - unit, ry, unit, FindRow, Qt::AlignLeft | Qt::AlignVCenter, name.Unit, plain);
    }
}

void DrawKeyBlock(TPagePainter& page, const TSheet& sheet, const TSheetExercise& exercise, double y)
{
    const rlc::TCircuitType type = exercise.Exercise.CircuitType;
    DrawHeading(page, exercise, y);
    y += HeadingHeight;
    // The same rounding up as in BlockHeight; the two must agree.
    const int rows = (rlc::PositionCount + KeyColumns - 1) / KeyColumns;
    const double column = page.width() / KeyColumns;
    const QFont bold = TPagePainter::font(10, true);
    const QFont plain = TPagePainter::font(10);
    QFont given = TPagePainter::font(8);
    given.setItalic(true);
    for (int pos = 1; pos <= rlc::PositionCount; ++pos) {
        const TQuantityName name = QuantityName(pos, type);
        // Integer division picks the column before the multiplication by its width, so positions
        // run down each column in turn. With five rows, position 7 gives 6 / 5 = 1 and 6 % 5 = 1:
        // second column, second row.
        const double x = (pos - 1) / rows * column;
        const double ry = y + (pos - 1) % rows * KeyRow;
        page.text(x, ry, 11, KeyRow, Qt::AlignLeft | Qt::AlignVCenter, name.Symbol, bold);
        page.text(x + 11, ry, 34, KeyRow, Qt::AlignRight | Qt::AlignVCenter,
                  WithUnit(Value(exercise.Answers[pos], sheet.NumberFormat), name.Unit), plain);
        if (rlc::IsGiven(pos, exercise.Exercise.GivenCase))
            page.text(x + 47, ry, column - 48, KeyRow, Qt::AlignLeft | Qt::AlignVCenter, TSheet::tr("given"), given);
    }
}

} // namespace

QPageSize::PageSizeId PaperSizeFor(QLocale::Territory territory)
{
    return std::find(std::begin(LetterTerritories), std::end(LetterTerritories), territory) !=
                   std::end(LetterTerritories)
               ? QPageSize::Letter
               : QPageSize::A4;
}

QLocale::Territory PaperTerritory()
{
    // The first variable that is set and not empty decides, so LC_ALL hides the other two even
    // when its value names no territory.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        QString name = QString::fromLocal8Bit(qgetenv(variable));
        if (name.isEmpty())
            continue;
        // "en_US.UTF-8@euro": the codeset and the modifier name no territory.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        return QLocale(name).territory();
    }
    return QLocale::system().territory();
}

QPageLayout SheetPageLayout(QPageSize::PageSizeId size)
{
    // On A4, 210 × 297 mm, the margins leave about 186 × 273 mm to draw on.
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(Margin, Margin, Margin, Margin),
                       QPageLayout::Millimeter);
}

std::vector<TSheetExercise> SheetExercises(const rlc::TAssignment& assignment)
{
    std::vector<TSheetExercise> exercises;
    for (int k = 1; k <= assignment.Count; ++k) {
        TSheetExercise e;
        e.Number = k;
        // Only receives the generator's output and is dropped; the sheet prints from the answers,
        // which hold the givens as well.
        rlc::TValues values;
        e.Exercise = rlc::GenerateAssignmentExercise(assignment, k, values, e.Answers);
        exercises.push_back(e);
    }
    return exercises;
}

TSheet MakeSheet(TSheetKind kind, const rlc::TAssignment& assignment, const rlc::TNumberFormat& format)
{
    TSheet sheet;
    sheet.Kind = kind;
    sheet.Code = QString::fromStdString(rlc::EncodeAssignment(assignment));
    sheet.Exercises = SheetExercises(assignment);
    sheet.NumberFormat = format;
    // The key draws no pictures, so it can be made even when the picture files are missing.
    if (kind == TSheetKind::Worksheet) {
        for (const TSheetExercise& e : sheet.Exercises) {
            // A reference into the sheet, so loading fills the sheet's own entry. An entry already
            // filled means an earlier exercise had the same circuit, and its file is not read
            // twice.
            QImage& picture = sheet.Pictures[e.Exercise.CircuitType];
            if (!picture.isNull())
                continue;
            // The same files, and the same limits, as the window's circuit picture.
            const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(
                QLatin1String(rlc::CircuitFiles[e.Exercise.CircuitType]) + QStringLiteral(".jpg")));
            if (!picture.loadFromData(ReadDataFile(path, PictureFileLimit)))
                throw std::runtime_error(QCoreApplication::translate("TDataFile", "Unable to read picture \"%1\": %2")
                                             .arg(path, TSheet::tr("the file holds no picture that can be read"))
                                             .toStdString());
        }
    }
    return sheet;
}

TSheetPages PaginateSheet(const TSheet& sheet, QPagedPaintDevice& device)
{
    const double height = device.pageLayout().paintRect(QPageLayout::Millimeter).height();
    TSheetPages pages;
    // The cast drops the part of a block that would not fit. At least one block is put on a page
    // even if it is taller than the page, which also keeps the division below from dividing by
    // zero.
    pages.PerPage = std::max(1, static_cast<int>(BodyHeight(height) / BlockHeight(sheet.Kind)));
    const int count = static_cast<int>(sheet.Exercises.size());
    // Rounds up: seven exercises at three a page give (7 + 2) / 3 = 3 pages. An assignment without
    // exercises still gets one page, with header and page number.
    pages.Pages = std::max(1, (count + pages.PerPage - 1) / pages.PerPage);
    return pages;
}

void DrawSheet(const TSheet& sheet, QPagedPaintDevice& device)
{
    const TSheetPages pages = PaginateSheet(sheet, device);
    TPagePainter page(device);
    const double block = BlockHeight(sheet.Kind);
    for (int p = 0; p < pages.Pages; ++p) {
        // The painter starts on the first page, so a new one is asked for only before the second
        // and later pages.
        if (p > 0)
            page.newPage();
        DrawHeader(page, sheet);
        for (int i = 0; i < pages.PerPage; ++i) {
            // Counts across pages: with three a page, the second block of the third page is 2 × 3
            // + 1 = 7, the eighth exercise. The last page may run out early, and the break still
            // leads on to its page number.
            const auto index = static_cast<std::size_t>(p * pages.PerPage + i);
            if (index >= sheet.Exercises.size())
                break;
            const double y = HeaderHeight + i * block;
            if (sheet.Kind == TSheetKind::Worksheet)
                DrawWorksheetBlock(page, sheet, sheet.Exercises[index], y);
            else
                DrawKeyBlock(page, sheet, sheet.Exercises[index], y);
        }
        page.pageNumber(p + 1, pages.Pages);
    }
}

QByteArray SheetPdf(const TSheet& sheet, const QPageLayout& layout)
{
    const QString title = sheet.Kind == TSheetKind::Worksheet ? TSheet::tr("Worksheet %1").arg(sheet.Code)
                                                              : TSheet::tr("Answer key %1").arg(sheet.Code);
    // The drawing borrows the sheet by reference, so no pictures are copied, and it takes the page
    // height from the device it is handed, not from the layout here.
    return PdfDocument(layout, title, [&](QPagedPaintDevice& device) { DrawSheet(sheet, device); });
}
