// Every text the main window shows against what it stands on, sampled from rendered grabs,
// in the light palette (the stored colours, printed only) and in a dark one (Fusion with a
// dark palette, as a desktop's dark theme gives), where each must read at 4.5:1 or more.
#include "fixture.h"

#include "colours.h"
#include "quorvel.h"
#include "valueunderline.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

#include <map>
#include <memory>

namespace {

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    dark.setColor(QPalette::ToolTipBase, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// A window learns of the application's new palette from the event loop.
void SetPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

struct TSample {
    QColor text;
    QColor background;
    double ratio = 0;
};

// The background is the commonest colour inside the widget's frame; the text is the pixel
// that stands out from it most, a fully covered one of the glyphs' stems.
TSample Sample(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = -1;
    for (const auto& [rgb, count] : counts)
        if (count > most)
            most = count, commonest = rgb;
    TSample sample{QColor(commonest), QColor(commonest), 1};
    for (const auto& [rgb, count] : counts) {
        const double ratio = ContrastRatio(QColor(rgb), sample.background);
        if (ratio > sample.ratio)
            sample.text = QColor(rgb), sample.ratio = ratio;
    }
    return sample;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    TScriptedRandom random;
    std::unique_ptr<TfQuorvel> window;
    QPalette light;

    void pose()
    {
        random.push({0, 0});
        window->btStart->click();
    }

    // Judges one exercise all right or all wrong and returns every pair of text and
    // background on screen then, by name.
    std::map<QString, TSample> judged(bool right)
    {
        pose();
        std::map<QString, TSample> samples;
        // Given values stand on cream while the exercise is open.
        samples[QStringLiteral("given value on cream (edL)")] = Sample(window->edL);
        if (right)
            TypeAllAnswers(*window);
        else
            window->edXL->setText(QStringLiteral("1"));
        window->btStart->click();
        samples[QStringLiteral("note, fuchsia (Label1)")] = Sample(window->Label1);
        samples[QStringLiteral("note, fuchsia (Label4)")] = Sample(window->Label4);
        samples[QStringLiteral("row label")] = Sample(window->laVIL2);
        samples[QStringLiteral("success band")] = Sample(window->edSuccess);
        if (!right)
            samples[QStringLiteral("correction, red (edXL)")] = Sample(window->edXL);
        else
            samples[QStringLiteral("typed value (edXL)")] = Sample(window->edXL);
        return samples;
    }

    void measure(const QString& paletteName, bool assert)
    {
        window->mTestNew->trigger();
        // Lime at 100 %, yellow at 50 %, red at 33 %; each round's first press is Next.
        const char* bands[] = {"lime", "yellow", "red"};
        for (int round = 0; round < 3; ++round) {
            const auto samples = judged(round == 0);
            for (const auto& [name, sample] : samples) {
                const QString what = name == QStringLiteral("success band")
                                         ? name + QStringLiteral(", ") + QLatin1String(bands[round])
                                         : name;
                qInfo().noquote() << QStringLiteral("%1 palette: %2: text %3 on %4: %5:1")
                                         .arg(paletteName, what, sample.text.name(), sample.background.name())
                                         .arg(sample.ratio, 0, 'f', 2);
                if (assert)
                    QVERIFY2(sample.ratio >= MinimumContrast, qPrintable(paletteName + ": " + what));
            }
            if (!qEnvironmentVariableIsEmpty("QUORVEL_SHOTS") && round == 1) {
                const QString file =
                    qEnvironmentVariable("QUORVEL_SHOTS") + QStringLiteral("/checked-%1-grey.png").arg(paletteName);
                window->grab().toImage().convertToFormat(QImage::Format_Grayscale8).save(file);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        light = QApplication::style()->standardPalette();
        QApplication::setPalette(light);
    }
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        window = std::make_unique<TfQuorvel>();
        window->useRandomSource(random);
        window->show();
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
        QApplication::setPalette(light);
    }

    void lightPaletteKeepsTheStoredColours()
    {
        measure(QStringLiteral("light"), false);
        QCOMPARE(window->Label1->palette().color(QPalette::WindowText), *clFuchsia);
        window->mTestNew->trigger();
        pose();
        window->btStart->click();
        QCOMPARE(FontColor(window->edXL), clRed);
        QCOMPARE(FontColor(window->edSuccess), clDefault);
        QVERIFY(IsValueUnderlined(window->edXL));
        QVERIFY(!IsValueUnderlined(window->edVS));
    }

    // The dark palette arrives while the program runs, as when a desktop changes its theme.
    void darkPaletteReads()
    {
        SetPalette(DarkPalette());
        measure(QStringLiteral("dark"), true);
    }

    // Back to light: the stored colours come back exactly.
    void backToLightRestoresTheStoredColours()
    {
        SetPalette(DarkPalette());
        pose();
        window->btStart->click();
        SetPalette(light);
        QCOMPARE(window->Label1->palette().color(QPalette::WindowText), *clFuchsia);
        QCOMPARE(FontColor(window->edXL), clRed);
        QCOMPARE(FontColor(window->edL), clDefault);
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
