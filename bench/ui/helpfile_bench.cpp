// Help > Help on the largest help file allowed, against the least any program must do to
// show that text: read the file with QFile and hand it to the memo.
#include "bench.h"

#include "help.h"
#include "helpfile.h"
#include "quorvel.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

// Times the program's own Help > Help slot and a bare file read that fill the same memo from the
// same help.txt. The file lives in a temporary directory made current for the run, and has to be
// written for the row's shape before either path is timed. One test measures each path by itself,
// the other alternates them for a ratio.
class HelpFileBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpOnOneMiB_data();
    void helpOnOneMiB();
    void ratio_data();
    void ratio();

private:
    void writeHelp(const QByteArray& shape);
    void helpHelp();
    void plainRead();

    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TfQuorvel> window_;
    std::unique_ptr<TfHelp> help_;
};

namespace {

// 1 MiB of help text: lines like the real file's, or a single line that the memo wraps.
QByteArray HelpText(const QByteArray& shape)
{
    QByteArray text;
    if (shape == "lines") {
        for (int i = 0; text.size() < HelpFileLimit; ++i)
            text += "Line " + QByteArray::number(i) + " of the help text, about as long as its lines.\n";
    } else {
        for (int i = 0; text.size() < HelpFileLimit; ++i)
            text += "word" + QByteArray::number(i % 1000) + ' ';
    }
    // The loops stop up to one piece past the limit, and this cuts the text to exactly
    // HelpFileLimit bytes. It is all ASCII, so the cut cannot split a character.
    text.truncate(HelpFileLimit);
    return text;
}

void AddShapes()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::newRow("lines") << QByteArray("lines");
    QTest::newRow("one line") << QByteArray("one line");
}

} // namespace

void HelpFileBench::initTestCase()
{
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    window_ = std::make_unique<TfQuorvel>();
    help_ = std::make_unique<TfHelp>();
}

void HelpFileBench::cleanupTestCase()
{
    help_.reset();
    window_.reset();
    // Leaves the temporary directory before dir_, destroyed with the object, removes it.
    QDir::setCurrent(previousDir_);
}

void HelpFileBench::writeHelp(const QByteArray& shape)
{
    QFile file(QStringLiteral("help.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray text = HelpText(shape);
    QCOMPARE(file.write(text), text.size());
}

void HelpFileBench::helpHelp() { window_->mHelpProgramClick(); }

void HelpFileBench::plainRead()
{
    QFile file(QStringLiteral("help.txt"));
    // Aborts, since a failed open that returned would be timed as a very fast anchor.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("help.txt is gone");
    help_->HelpText->setPlainText(QString::fromUtf8(file.readAll()));
}

void HelpFileBench::helpOnOneMiB_data()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<bool>("anchor");
    for (const char* shape : {"lines", "one line"}) {
        QTest::addRow("%s, Help > Help", shape) << QByteArray(shape) << false;
        QTest::addRow("%s, QFile + setPlainText", shape) << QByteArray(shape) << true;
    }
}

void HelpFileBench::helpOnOneMiB()
{
    QFETCH(QByteArray, shape);
    QFETCH(bool, anchor);
    writeHelp(shape);
    // An untimed first showing, so that the anchor too fills a memo already on screen. The
    // comparison below proves that the whole text arrived.
    helpHelp();
    QVERIFY(help_->isVisible());
    QCOMPARE(help_->HelpText->toPlainText(), QString::fromLatin1(HelpText(shape)));
    if (anchor) {
        QBENCHMARK { plainRead(); }
    } else {
        QBENCHMARK { helpHelp(); }
    }
}

void HelpFileBench::ratio_data() { AddShapes(); }

// The figure to watch: Help > Help time over the plain read's, medians of alternating rounds.
void HelpFileBench::ratio()
{
    QFETCH(QByteArray, shape);
    writeHelp(shape);
    helpHelp();
    // The anchor goes first in the argument list; swapped, the ratio would be inverted. With 31
    // rounds the median is the 16th sorted time, and 30 ms against 20 ms gives 1.500.
    const TAlternating result = MeasureAlternating([this] { plainRead(); }, [this] { helpHelp(); }, 31);
    qInfo("%s: Help > Help %.1f ms, QFile + setPlainText %.1f ms, ratio %.3f", shape.constData(), result.subjectMs,
          result.anchorMs, result.ratio());
}

QUORVEL_BENCH_MAIN(HelpFileBench)
#include "helpfile_bench.moc"
