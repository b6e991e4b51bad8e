// Damaged, missing and unusual data files, through the real handlers: each gives a clear
// error or shows what it holds, and leaves the window as a failed handler leaves it.
#include "fixture.h"

#include "help.h"
#include "quorvel.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QTest>

#include <random>

class BadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void circuitPicture_data();
    void circuitPicture();
    void evaluationPicture_data();
    void evaluationPicture();
    void helpFile_data();
    void helpFile();
    void typedMarkupIsShownAsPlainText();
};

namespace {

enum TDamage { Missing, Empty, Truncated, Garbage, WrongType, Directory };

QByteArray Encoded(const char* format, QSize size = {200, 100})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Puts a damaged file (or something else) where the program expects `name`.
void Damage(const TWorkingDir& dir, const QString& name, TDamage damage)
{
    dir.remove(name);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    switch (damage) {
    case Missing:
        break;
    case Empty:
        dir.writeBytes(name, {});
        break;
    case Truncated: {
        const QByteArray whole = Encoded(jpeg ? "JPG" : "PNG");
        dir.writeBytes(name, whole.left(whole.size() * 3 / 4));
        break;
    }
    case Garbage: {
        std::mt19937 rnd(7);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(rnd());
        dir.writeBytes(name, bytes);
        break;
    }
    case WrongType:
        dir.writeBytes(name, Encoded(jpeg ? "PNG" : "JPG"));
        break;
    case Directory:
        QVERIFY(QDir(dir.path({})).mkdir(name));
        break;
    }
}

struct TDamageRow {
    const char* tag;
    TDamage damage;
    bool mayShow; // a decoder may still accept a cut-off picture
};
const TDamageRow DamageRows[] = {
    {"missing", Missing, false},     {"empty", Empty, false},
    {"truncated", Truncated, true},  {"garbage", Garbage, false},
    {"wrong type", WrongType, false}, {"directory", Directory, false},
};

} // namespace

void BadFilesTest::circuitPicture_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("mayShow");
    for (const TDamageRow& row : DamageRows)
        QTest::newRow(row.tag) << int(row.damage) << row.mayShow;
}

void BadFilesTest::circuitPicture()
{
    QFETCH(int, damage);
    QFETCH(bool, mayShow);
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.mCircuitsRLC2->trigger(); // series only: the picture is RLC1.jpg
    window.btStartClick();
    window.mTestNew->trigger();
    const qint64 previous = window.imCircuit->pixmap().cacheKey();

    Damage(dir, QStringLiteral("RLC1.jpg"), TDamage(damage));
    window.btStartClick();

    if (dialogs.shown.empty()) {
        QVERIFY2(mayShow, "a damaged picture was shown without an error");
        QCOMPARE(window.btStart->text(), QStringLiteral("Check"));
        qInfo("the decoder accepted the damaged picture and showed it");
        return;
    }
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown[0].icon, QMessageBox::Critical);
    QVERIFY2(dialogs.shown[0].text.contains(QLatin1String("RLC1.jpg")),
             qPrintable(dialogs.shown[0].text));
    QCOMPARE(window.btStart->text(), QStringLiteral("Start"));
    QCOMPARE(window.questionCount(), 0);
    QVERIFY(window.edQuestion->text().isEmpty());
    QCOMPARE(window.imCircuit->pixmap().cacheKey(), previous);
    QVERIFY(!window.edVS->text().isEmpty()); // the new exercise's given values are in place
}

void BadFilesTest::evaluationPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("mayShow");
    for (const char* name : {"correct.png", "false.png"}) {
        for (const TDamageRow& row : DamageRows)
            QTest::addRow("%s %s", name, row.tag) << QString::fromLatin1(name) << int(row.damage) << row.mayShow;
    }
}

void BadFilesTest::evaluationPicture()
{
    QFETCH(QString, name);
    QFETCH(int, damage);
    QFETCH(bool, mayShow);
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.btStartClick();
    const bool right = name == QLatin1String("correct.png");
    if (right)
        TypeAllAnswers(window);
    Damage(dir, name, TDamage(damage));
    window.btStartClick();

    // Judged exactly once, whatever happened to the picture.
    QCOMPARE(window.btStart->text(), QStringLiteral("Next"));
    QCOMPARE(window.correctCount(), right ? 1 : 0);
    QCOMPARE(window.edCorrect->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(window.edSuccess->text(), right ? QStringLiteral("100%") : QStringLiteral("0%"));
    if (dialogs.shown.empty()) {
        QVERIFY2(mayShow, "a damaged picture was shown without an error");
        qInfo("the decoder accepted the damaged picture and showed it");
        return;
    }
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QVERIFY2(dialogs.shown[0].text.contains(name), qPrintable(dialogs.shown[0].text));
    QVERIFY(window.imEval->pixmap().isNull());
}

void BadFilesTest::helpFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("shown"); // the memo's text; null where an error is expected

    QByteArray big;
    for (int i = 0; big.size() < 5 * 1024 * 1024; ++i)
        big += "Line " + QByteArray::number(i) + " of a long help text.\n";

    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("");
    QTest::newRow("5 MB") << big << false << QString::fromLatin1(big);
    QTest::newRow("invalid UTF-8")
        << QByteArray("ok \xC3\x28 \xFF end") << false << QStringLiteral("ok \uFFFD( \uFFFD end");
    QTest::newRow("UTF-16 odd length")
        << QByteArray("\xFF\xFEh\0i\0!", 7) << false << QStringLiteral("hi\uFFFD");
    QTest::newRow("UTF-32 with mark")
        << QByteArray("\xFF\xFE\0\0h\0\0\0i\0\0\0", 12) << false << QStringLiteral("hi");
    QTest::newRow("directory") << QByteArray() << true << QString();
}

void BadFilesTest::helpFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, directory);
    QFETCH(QString, shown);
    TWorkingDir dir;
    TDialogRecorder dialogs;
    TfQuorvel window;
    TfHelp help;
    if (directory)
        QVERIFY(QDir(dir.path({})).mkdir(QStringLiteral("help.txt")));
    else
        dir.writeBytes(QStringLiteral("help.txt"), bytes);

    window.mHelpProgram->trigger();

    if (shown.isNull()) {
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.startsWith(QLatin1String("Unable to ")),
                 qPrintable(dialogs.shown[0].text));
        QVERIFY2(dialogs.shown[0].text.contains(QLatin1String("\"help.txt\"")),
                 qPrintable(dialogs.shown[0].text));
        QVERIFY(!help.isVisible());
        return;
    }
    QVERIFY2(dialogs.shown.empty(), dialogs.shown.empty() ? "" : qPrintable(dialogs.shown[0].text));
    QVERIFY(help.isVisible());
    QCOMPARE(help.HelpText->toPlainText(), shown);
}

void BadFilesTest::typedMarkupIsShownAsPlainText()
{
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.btStartClick();
    const QString markup = QStringLiteral("<b>12</b><img src=x>&amp;");
    window.edXL->setText(markup);
    window.btStartClick();

    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown[0].format, Qt::PlainText);
    QCOMPARE(dialogs.shown[0].text, '"' + markup + QStringLiteral("\" is an invalid float"));
    QCOMPARE(window.edXL->text(), markup); // nothing corrected
}

QTEST_MAIN(BadFilesTest)
#include "badfiles_test.moc"
