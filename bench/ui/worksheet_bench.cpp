// A worksheet of 30 exercises and its answer key as PDF, against a QPdfWriter that draws
// the same texts, lines, frames and pictures with no logic of the program's: no exercises
// drawn, no values formatted, no fonts fitted, no pages counted. The anchor's drawing is
// recorded once from the program's own pages, through a writer whose paint engine only
// takes note; both read the circuit pictures from their files every round.
#include "bench.h"

#include "assignment.h"
#include "worksheet.h"

#include <QBuffer>
#include <QDir>
#include <QPaintEngine>
#include <QPdfWriter>

#include <vector>

namespace {

constexpr int Exercises = 30;
constexpr int Resolution = 600; // as SheetPdf writes

// One thing drawn on a page, as the paint engine was handed it.
struct TDrawn {
    // Text is the default, so drawTextItem leaves Kind alone while the other notes set theirs.
    enum TKind { Text, Line, Rect, Image, NewPage } Kind = Text;
    QPointF Point;
    QString Words;
    QFont Font;
    QPen Pen;
    QBrush Brush;
    QLineF Segment;
    QRectF Target, Source;
    int Picture = -1; // the circuit whose picture it is
};

// Notes what QPainter hands over, in the order it comes. A drawing call carries no pen or brush,
// so the engine holds the last ones it was told of and copies them into the notes that need them.
// Replay can then set them again item by item.
class TRecordingEngine final : public QPaintEngine {
public:
    // With all features claimed, QPainter has no cause to emulate a missing one by turning a
    // primitive into a path or pixmap, which would end up in the functions that only count.
    TRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<TDrawn> Drawn;
    // Must be filled before the drawing starts, since drawImage compares against them to find the
    // circuit.
    QImage Pictures[2];

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Takes over only what the dirty flags name; a pen or brush not flagged keeps the value noted
    // before.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        TDrawn d;
        d.Point = p;
        d.Words = item.text();
        d.Font = item.font();
        d.Pen = pen_;
        Drawn.push_back(d);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            TDrawn d;
            d.Kind = TDrawn::Line;
            d.Segment = lines[i];
            d.Pen = pen_;
            Drawn.push_back(d);
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            TDrawn d;
            d.Kind = TDrawn::Rect;
            d.Target = rects[i];
            d.Pen = pen_;
            d.Brush = brush_;
            Drawn.push_back(d);
        }
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        TDrawn d;
        d.Kind = TDrawn::Image;
        d.Target = target;
        d.Source = source;
        // Copies of a QImage that share their data have the same cache key, so the sheet's own
        // picture is recognised without comparing pixels. A scaled or altered copy has another key
        // and leaves Picture at -1, which initTestCase rejects.
        for (int c = 0; c < 2; ++c)
            if (image.cacheKey() == Pictures[c].cacheKey())
                d.Picture = c;
        Drawn.push_back(d);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++unexpected; }
    void drawPath(const QPainterPath&) override { ++unexpected; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++unexpected; }
    // Counts calls that were not noted. Each would be missing from the replay and make the anchor
    // too cheap, so initTestCase demands zero.
    int unexpected = 0;

private:
    QPen pen_;
    QBrush brush_;
};

// A PDF writer whose pages only go to the recording engine.
class TRecordingWriter final : public QPdfWriter {
public:
    explicit TRecordingWriter(QIODevice* device) : QPdfWriter(device) {}
    TRecordingEngine& engine() const { return engine_; }
    // The page break goes into the same list as the drawing, which keeps its place between the
    // items of two pages. The base class is not called.
    bool newPage() override
    {
        TDrawn d;
        d.Kind = TDrawn::NewPage;
        engine_.Drawn.push_back(d);
        return true;
    }

protected:
    // QPainter asks the device for its engine here, so the drawing goes to the notes instead of
    // the PDF. The page measures still come from QPdfWriter.
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    // Mutable because paintEngine() is const but has to hand out a pointer through which the
    // engine can be changed.
    mutable TRecordingEngine engine_;
};

// By circuit type less one.
const char* PictureFiles[2] = {"RLC1.jpg", "RLC2.jpg"};

struct TRecorded {
    TSheetKind Kind;
    QString Title;
    std::vector<TDrawn> Drawn;
};

// Used for recording and replay alike: the noted coordinates are in device units and fit only a
// page of the same layout and resolution.
void StartWriter(QPdfWriter& writer, const QString& title)
{
    writer.setPageLayout(SheetPageLayout(QPageSize::A4));
    writer.setResolution(Resolution);
    writer.setCreator(QStringLiteral("quorvel"));
    writer.setTitle(title);
}

// The anchor: the recorded drawing on a fresh writer.
QByteArray Replay(const TRecorded& recorded)
{
    QImage pictures[2];
    // For the answer key both images stay null and no file is read.
    if (recorded.Kind == TSheetKind::Worksheet)
        for (int c = 0; c < 2; ++c)
            pictures[c].load(QLatin1String(PictureFiles[c]));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter first and the writer after it, so the PDF is
        // finished in the buffer before its bytes are returned.
        QPdfWriter writer(&buffer);
        StartWriter(writer, recorded.Title);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const TDrawn& d : recorded.Drawn) {
            switch (d.Kind) {
            case TDrawn::Text:
                painter.setPen(d.Pen);
                painter.setFont(d.Font);
                painter.drawText(d.Point, d.Words);
                break;
            case TDrawn::Line:
                painter.setPen(d.Pen);
                painter.drawLine(d.Segment);
                break;
            case TDrawn::Rect:
                painter.setPen(d.Pen);
                painter.setBrush(d.Brush);
                painter.drawRect(d.Target);
                break;
            case TDrawn::Image: painter.drawImage(d.Target, pictures[d.Picture], d.Source); break;
            case TDrawn::NewPage: writer.newPage(); break;
            }
        }
    }
    return buffer.data();
}

} // namespace

class WorksheetBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousDir_ = QDir::currentPath();
        // The picture files are named without a folder, so they are found only from the data
        // directory.
        QVERIFY(QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR)));
        assignment_.Seed = 20261222;
        assignment_.Count = Exercises;
        for (const TSheetKind kind : {TSheetKind::Worksheet, TSheetKind::AnswerKey}) {
            const TSheet sheet = MakeSheet(kind, assignment_, format_);
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            TRecordingWriter writer(&sink);
            StartWriter(writer, QString());
            // The sheet counts its pictures from 1, by circuit type, and the engine from 0.
            for (int c = 0; c < 2; ++c)
                writer.engine().Pictures[c] = sheet.Pictures[c + 1];
            DrawSheet(sheet, writer);
            QCOMPARE(writer.engine().unexpected, 0);
            // Replay uses Picture as an index, so an image of no known circuit has to stop the run
            // here.
            for (const TDrawn& d : writer.engine().Drawn)
                QVERIFY(d.Kind != TDrawn::Image || d.Picture >= 0);
            const QString title = kind == TSheetKind::Worksheet ? TSheet::tr("Worksheet %1").arg(sheet.Code)
                                                                : TSheet::tr("Answer key %1").arg(sheet.Code);
            // The notes are copied out because the writer and its engine end with this turn of the
            // loop.
            recorded_.push_back({kind, title, writer.engine().Drawn});
        }
    }
    void cleanupTestCase() { QDir::setCurrent(previousDir_); }

    // Both documents each round; the ratio of the medians.
    void ratio()
    {
        qsizetype subjectBytes = 0, anchorBytes = 0;
        // The anchor is the first function and the subject the second. Each sets its byte count to
        // zero at the start, so the figures printed are those of one round and not the sum of 41.
        const TAlternating t = MeasureAlternating(
            [&] {
                anchorBytes = 0;
                for (const TRecorded& r : recorded_)
                    anchorBytes += Replay(r).size();
            },
            [&] {
                subjectBytes = 0;
                for (const TSheetKind kind : {TSheetKind::Worksheet, TSheetKind::AnswerKey})
                    subjectBytes +=
                        SheetPdf(MakeSheet(kind, assignment_, format_), SheetPageLayout(QPageSize::A4)).size();
            },
            41);
        qInfo("worksheet and answer key of %d exercises %7.1f ms, QPdfWriter with the same drawing %7.1f ms, "
              "ratio %.2f (41 rounds; %lld bytes of PDF against %lld)",
              Exercises, t.subjectMs, t.anchorMs, t.ratio(), static_cast<long long>(subjectBytes),
              static_cast<long long>(anchorBytes));
        // The result handed to the test framework is the ratio, not a time.
        QTest::setBenchmarkResult(t.ratio(), QTest::WalltimeMilliseconds);
    }

private:
    QString previousDir_;
    rlc::TAssignment assignment_;
    rlc::TNumberFormat format_{".", ","};
    std::vector<TRecorded> recorded_;
};

QUORVEL_BENCH_MAIN(WorksheetBench)
#include "worksheet_bench.moc"
