// The pictures are read from disk at every press, though the same bytes are decoded only
// once: a file replaced between two presses is shown anew, one removed or damaged is
// reported, and the box keeps what it showed.
#include "fixture.h"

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
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
