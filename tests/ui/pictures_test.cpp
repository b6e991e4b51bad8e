// The pictures are read from disk at every press, though the same bytes are decoded only
// once: a file replaced between two presses is shown anew, one removed, damaged or far too
// large is reported, and the box keeps what it showed.
#include "fixture.h"

#include "datafile.h"
#include "pictures.h"
#include "quorvel.h"

#include <QLabel>

#include <memory>

namespace {

QColor CentreColour(const QLabel* box)
{
    const QImage image = box->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// JPEG keeps a plain colour within a few steps.
bool Near(QColor a, QColor b)
{
    return a.isValid() && std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TScriptedRandom> random;
    std::unique_ptr<TfQuorvel> window;

    // A series exercise posed from a window that stands at Start or Next.
    void pose()
    {
        random->push({0, 0});
        window->btStartClick();
    }
    // Judged with every box empty: all wrong, so false.png is shown.
    void judge() { window->btStartClick(); }

private slots:
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        random = std::make_unique<TScriptedRandom>();
        window = std::make_unique<TfQuorvel>();
        window->useRandomSource(*random);
    }
    void cleanup()
    {
        window.reset();
        random.reset();
        dir.reset();
    }

    void circuitPictureReplacedRemovedAndBack()
    {
        const QByteArray blue = [&] {
            QFile file(dir->path("RLC1.jpg"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        TDialogRecorder dialogs;
        pose();
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::blue));
        judge();

        dir->writePicture("RLC1.jpg", Qt::red, {200, 100});
        pose();
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::red));
        judge();

        // The same picture again, then a different size, then gone.
        pose();
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::red));
        judge();
        dir->writePicture("RLC1.jpg", Qt::yellow, {120, 60});
        pose();
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::yellow));
        QCOMPARE(window->imCircuit->pixmap().size(), QSize(120, 60));
        judge();
        QVERIFY(dialogs.shown.empty());

        dir->remove("RLC1.jpg");
        pose();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Unable to open file \"%1\": No such file or directory")
                                            .arg(QDir::toNativeSeparators(dir->path("RLC1.jpg"))));
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::yellow));

        // Back as it first was: decoded again, not taken for the last picture shown.
        dir->writeBytes("RLC1.jpg", blue);
        pose();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::blue));
    }

    void evaluationPictureReplacedAndDamaged()
    {
        TDialogRecorder dialogs;
        pose();
        judge();
        QVERIFY(Near(CentreColour(window->imEval), Qt::darkRed));

        dir->writePicture("false.png", Qt::magenta);
        pose();
        judge();
        QVERIFY(Near(CentreColour(window->imEval), Qt::magenta));
        QVERIFY(dialogs.shown.empty());

        dir->writeBytes("false.png", "not a picture");
        pose();
        judge();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QVERIFY2(dialogs.shown[0].text.startsWith(QStringLiteral("Unable to read picture \"false.png\": ")),
                 qPrintable(dialogs.shown[0].text));
    }

    // Each box keeps its own last picture: the same file shown in two boxes, then replaced.
    void twoBoxesOneName()
    {
        QLabel first, second;
        const QString path = dir->path("correct.png");
        LoadPicture(&first, path);
        dir->writePicture("correct.png", Qt::cyan);
        LoadPicture(&second, path);
        LoadPicture(&first, path);
        QVERIFY(Near(CentreColour(&first), Qt::cyan));
        QVERIFY(Near(CentreColour(&second), Qt::cyan));
        dir->remove("correct.png");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, LoadPicture(&first, path));
        QVERIFY(Near(CentreColour(&first), Qt::cyan));
    }
    // A 2 GiB sparse circuit picture is refused from its size alone: no buffer is ever
    // sized for it and nothing is decoded; the box keeps its picture.
    void oversizedFileIsRefusedUnread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("2 GiB") << (qint64(2) << 30) << true;
        QTest::newRow("one byte over") << PictureFileLimit + 1 << true;
        QTest::newRow("the limit") << PictureFileLimit << false;
    }
    void oversizedFileIsRefusedUnread()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        TDialogRecorder dialogs;
        pose();
        judge();
        QVERIFY(dialogs.shown.empty());
        {
            QFile file(dir->path("RLC1.jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.resize(size)); // sparse: no block is written
        }
        int buffers = 0;
        const TBufferAllocator previous = BufferAllocator();
        BufferAllocator() = [&](QByteArray& buffer, qsizetype n) {
            ++buffers;
            previous(buffer, n);
        };
        pose();
        BufferAllocator() = previous;
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        if (refused) {
            QCOMPARE(dialogs.shown[0].text, QStringLiteral("Unable to open file \"%1\": the file is larger than 16 MiB")
                                                .arg(QDir::toNativeSeparators(dir->path("RLC1.jpg"))));
            QCOMPARE(buffers, 0);
        } else {
            QVERIFY2(dialogs.shown[0].text.startsWith(QStringLiteral("Unable to read picture")),
                     qPrintable(dialogs.shown[0].text));
        }
        QVERIFY(Near(CentreColour(window->imCircuit), Qt::blue));
    }

    // A picture whose header gives a size far beyond its box is refused before decoding.
    void pictureFarBeyondItsBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        const int most = PictureBoxFactor * 31; // imEval is 31 x 31
        QTest::newRow("the most") << QSize(most, most) << true;
        QTest::newRow("a column more") << QSize(most + 1, 31) << false;
        QTest::newRow("a line more") << QSize(31, most + 1) << false;
        QTest::newRow("4000 x 4000") << QSize(4000, 4000) << false;
    }
    void pictureFarBeyondItsBox()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        TDialogRecorder dialogs;
        dir->writePicture("false.png", Qt::magenta, size);
        pose();
        judge();
        if (shown) {
            QVERIFY(dialogs.shown.empty());
            QCOMPARE(window->imEval->pixmap().size(), size);
        } else {
            QCOMPARE(dialogs.shown.size(), std::size_t(1));
            QCOMPARE(dialogs.shown[0].text,
                     QStringLiteral("Unable to read picture \"false.png\": the picture is too large for its box "
                                    "(%1 \u00D7 %2 pixels)")
                         .arg(size.width())
                         .arg(size.height()));
            QVERIFY(window->imEval->pixmap().isNull());
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
