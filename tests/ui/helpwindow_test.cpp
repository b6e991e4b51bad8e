// The help window, the decoding of help.txt, Help > Help and the About box.
#include "fixture.h"

#include "help.h"
#include "helpfile.h"
#include "quorvel.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>

#include <initializer_list>
#include <memory>

namespace {

// Writes no byte-order mark, so callers put FF FE or FE FF in front themselves. A QChar is one
// UTF-16 unit, so a character above U+FFFF comes out as its two surrogates without special
// handling. Ω (U+03A9) gives A9 03 in little endian and 03 A9 in big endian.
QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The length 1 is passed because a lone char has no terminator, and a zero high byte, as
        // in 'h' (68 00), must still be appended.
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1} : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

// Any 32-bit units, also those that are no code point.
QByteArray Utf32(std::initializer_list<quint32> units, bool littleEndian)
{
    QByteArray bytes;
    for (quint32 unit : units) {
        char unitBytes[4];
        if (littleEndian)
            qToLittleEndian(unit, unitBytes);
        else
            qToBigEndian(unit, unitBytes);
        // The explicit length keeps the zero bytes: 'h' in little endian is 68 00 00 00 and would
        // otherwise end after its first byte.
        bytes.append(unitBytes, 4);
    }
    return bytes;
}

// The file text has CR LF breaks and the memo gives back single line feeds, hence the two
// constants. The characters outside ASCII make a wrongly chosen encoding show up in the
// comparison.
const QString Sample = QStringLiteral("Resonance: fr = 1 / (6.28 × √(L·C))\r\nC in µF, R in Ω\r\n");
const QString SampleShown = QStringLiteral("Resonance: fr = 1 / (6.28 × √(L·C))\nC in µF, R in Ω\n");

} // namespace

// The tests trigger the main window's menu and look for the result in a help window that was never
// handed to it. The main window therefore has to find the existing TfHelp by itself.
class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> workingDir;
    std::unique_ptr<TfQuorvel> window;
    std::unique_ptr<TfHelp> help;

private slots:
    // Qt Test runs this before every test function and every data row, so each starts with a new,
    // still hidden help window and a new working directory.
    void init()
    {
        workingDir = std::make_unique<TWorkingDir>();
        window = std::make_unique<TfQuorvel>();
        help = std::make_unique<TfHelp>();
        window->show();
    }
    // Takes down in the reverse order of init, so the working directory outlives both windows. It
    // also runs after a failed check.
    void cleanup()
    {
        help.reset();
        window.reset();
        workingDir.reset();
    }

    // The design is read before the help window is shown, so no window manager has had a chance to
    // move or resize it.
    void storedDesign()
    {
        QVERIFY(!help->isVisible());
        QCOMPARE(help->pos(), QPoint(498, 228));
        QCOMPARE(help->size(), QSize(789, 505));
        const Qt::WindowFlags flags = help->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        // The mask covers four flags at once: a single one of them being set is enough to fail.
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint)));
        // The memo's right edge and the Close button's agree: 10 + 766 and 701 + 75 are both 776.
        QCOMPARE(help->HelpText->geometry(), QRect(10, 10, 766, 438));
        // This is the family asked for, which need not be the one installed. value(0) gives an
        // empty string for an empty list, so a missing family fails the comparison instead of
        // reading out of range.
        QCOMPARE(help->HelpText->font().families().value(0), QStringLiteral("Consolas"));
        QCOMPARE(help->HelpText->font().styleHint(), QFont::Monospace);
        QCOMPARE(help->HelpText->font().pixelSize(), 15);
        QVERIFY(!help->HelpText->isReadOnly());
        QCOMPARE(help->HelpText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(help->HelpText->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(help->HelpText->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(help->btClose->geometry(), QRect(701, 464, 75, 25));
        QCOMPARE(help->btClose->text(), QStringLiteral("Close"));
    }

    void decodeHelpText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Ω and µ take two bytes in UTF-8 and the check mark takes three, so the common rows cover
        // both lengths.
        const QString t = QStringLiteral("Ω µF ✓");
        QTest::newRow("UTF-8 without mark") << t.toUtf8() << t;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + t.toUtf8() << t;
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE") + Utf16(t, true) << t;
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF") + Utf16(t, false) << t;
        QTest::newRow("empty") << QByteArray() << QString();
        // The UTF-32LE mark starts with the same FF FE as the UTF-16LE one, so the longer mark
        // must be tried first. Taken as UTF-16, this text would begin with a zero character. The
        // length 12 is needed because of the zeros inside the literal.
        QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0h\0\0\0\x3A\x21\0\0", 12) << QStringLiteral("h\u213A");
        QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF\0\0\0h", 8) << QStringLiteral("h");
        QTest::newRow("UTF-32BE cut off") << QByteArray("\0\0\xFE\xFF\0\0\0h\0", 9) << QStringLiteral("h\uFFFD");
        QTest::newRow("mark only") << QByteArray("\xFF\xFE") << QString();
        // C3 announces a second byte, but the bracket is no continuation byte. C3 alone is
        // replaced and the bracket is kept; FF cannot occur in UTF-8 at all.
        QTest::newRow("invalid UTF-8") << QByteArray("a\xC3(b\xFF") << QStringLiteral("a\uFFFD(b\uFFFD");
        // E2 9C are the first two of the check mark's three bytes, and each gives a replacement
        // character of its own. The UTF-16 and UTF-32 rows expect one for the whole remainder.
        QTest::newRow("cut-off UTF-8 at the end") << QByteArray("ab\xE2\x9C") << QStringLiteral("ab\uFFFD\uFFFD");
        // The literal is split so that the A is not read as another hex digit of \xFE. After the
        // mark come one whole unit, 41 00, and a single byte left over.
        QTest::newRow("odd-length UTF-16LE") << QByteArray("\xFF\xFE"
                                                           "A\0B",
                                                           5)
                                             << QStringLiteral("A\uFFFD");
        QTest::newRow("lone surrogate UTF-16BE")
            << QByteArray("\xFE\xFF\xD8\x00\x00\x41", 6) << QStringLiteral("\uFFFDA");
        // The units are D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        QTest::newRow("surrogate pair UTF-16LE")
            << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QStringLiteral("\U0001F600");
        QTest::newRow("second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
        // Without the lengths the constructor would stop at the first zero, leaving the big-endian
        // mark empty and the little-endian one equal to that of UTF-16.
        const QByteArray utf32le("\xFF\xFE\0\0", 4), utf32be("\0\0\xFE\xFF", 4);
        QTest::newRow("UTF-32LE beyond U+FFFF")
            << utf32le + Utf32({0x1F600, 0x10FFFF}, true) << QStringLiteral("\U0001F600\U0010FFFF");
        // 0x110000 is the first value past the last code point. The letters in between show that
        // the decoding stays in step after a bad unit.
        QTest::newRow("UTF-32BE above U+10FFFF")
            << utf32be + Utf32({0x110000, 'h', 0xFFFFFFFF, 'i'}, false) << QStringLiteral("\uFFFDh\uFFFDi");
        // The same two values form one character in UTF-16, but as 32-bit units they must not be
        // joined.
        QTest::newRow("UTF-32LE surrogate units")
            << utf32le + Utf32({0xD83D, 0xDE00}, true) << QStringLiteral("\uFFFD\uFFFD");
        // The values just outside the surrogate range, D7FF and E000, are kept and both of its
        // ends are replaced. FFFE is a noncharacter but still a code point, so it stays.
        QTest::newRow("UTF-32BE around the surrogates")
            << utf32be + Utf32({0xD7FF, 0xD800, 0xDFFF, 0xE000, 0xFFFE}, false)
            << QStringLiteral("\uD7FF\uFFFD\uFFFD\uE000\uFFFE");
        QTest::newRow("UTF-32LE three bytes left")
            << utf32le + Utf32({'h'}, true) + QByteArray("\x01\x02\x03") << QStringLiteral("h\uFFFD");
        QTest::newRow("UTF-32LE second mark is text") << utf32le + Utf32({0xFEFF}, true) << QStringLiteral("\uFEFF");
        // Three bytes are too few for the UTF-32LE mark, so this is UTF-16 with half a unit.
        QTest::newRow("UTF-16LE mark and one byte") << QByteArray("\xFF\xFEh") << QStringLiteral("\uFFFD");
        QTest::newRow("UTF-16BE mark and one byte") << QByteArray("\xFE\xFF\0", 3) << QStringLiteral("\uFFFD");
        QTest::newRow("UTF-32LE mark and one byte") << utf32le + "h" << QStringLiteral("\uFFFD");
        QTest::newRow("UTF-32BE mark and three bytes") << utf32be + QByteArray("\0\0\0", 3) << QStringLiteral("\uFFFD");
    }

    void decodeHelpText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeHelpText(bytes), text);
    }

    // These rows go through the file and the memo, where decodeHelpText calls the decoder
    // directly, so line breaks count here too.
    void helpShowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8 without mark") << Sample.toUtf8() << SampleShown;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + Sample.toUtf8() << SampleShown;
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE") + Utf16(Sample, true) << SampleShown;
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF") + Utf16(Sample, false) << SampleShown;
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("invalid UTF-8") << QByteArray("R in \xA9\n") << QStringLiteral("R in \uFFFD\n");
        QTest::newRow("old Mac line breaks") << QByteArray("a\rb") << QStringLiteral("a\nb");
    }

    void helpShowsTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        workingDir->writeBytes("help.txt", bytes);
        // The recorder has to exist before the trigger, or a box raised by it would not be
        // counted.
        TDialogRecorder dialogs;
        window->mHelpProgram->trigger();
        QVERIFY(dialogs.shown.empty());
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Resonance RLC circuits - Application Help."));
        QCOMPARE(help->HelpText->toPlainText(), shown);
    }

    // The memo takes its face late, when the window is first shown; the text must be laid
    // out in that face however the window comes up, and never in the window's own.
    void memoTextIsInTheMemoFace_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("Help > Help") << true;
        QTest::newRow("shown directly") << false;
    }

    void memoTextIsInTheMemoFace()
    {
        QFETCH(bool, throughMenu);
        workingDir->writeBytes("help.txt", Sample.toUtf8());
        if (throughMenu) {
            window->mHelpProgram->trigger();
        } else {
            help->show();
            help->HelpText->setPlainText(SampleShown);
        }
        QVERIFY(help->isVisible());
        const QFont memo = help->HelpText->font();
        QCOMPARE(help->HelpText->document()->defaultFont(), memo);
        // If both fonts resolved to the same face, the comparisons below could not tell which one
        // the text was laid out in. QFontInfo gives the face really used.
        QVERIFY(QFontInfo(memo).family() != QFontInfo(help->font()).family());
        const QTextLayout* layout = help->HelpText->document()->firstBlock().layout();
        // A block that has not been laid out has no lines, and lineAt(0) needs one.
        QVERIFY(layout->lineCount() > 0);
        // Lays out the same text in the memo's font apart from the window, as the measure for the
        // first line on screen.
        QTextLayout reference(help->HelpText->document()->firstBlock().text(), memo);
        reference.beginLayout();
        QTextLine line = reference.createLine();
        // A line's height leaves out the font's leading unless asked, and the memo's layout
        // includes it.
        line.setLeadingIncluded(true);
        // Wide enough that the reference does not break, so its natural width is that of the whole
        // text.
        line.setLineWidth(100000);
        reference.endLayout();
        QCOMPARE(layout->lineAt(0).height(), line.height());
        QCOMPARE(layout->lineAt(0).naturalTextWidth(), line.naturalTextWidth());
    }

    void unopenableFileLeavesAHiddenWindowHidden_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << "Unable to open file \"help.txt\": No such file or directory";
        QTest::newRow("a directory") << true << "Unable to open file \"help.txt\": file to open is a directory";
    }

    void unopenableFileLeavesAHiddenWindowHidden()
    {
        QFETCH(bool, directory);
        QFETCH(QString, message);
        // A directory of that name exists but cannot be opened as a file, which gives the second
        // message.
        if (directory)
            QVERIFY(QDir(workingDir->path(".")).mkdir("help.txt"));
        TDialogRecorder dialogs;
        window->mHelpProgram->trigger();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].text, message);
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Critical);
        QVERIFY(!help->isVisible());
    }

    void missingFileLeavesAVisibleWindowItsText()
    {
        workingDir->writeBytes("help.txt", "first");
        TDialogRecorder dialogs;
        window->mHelpProgram->trigger();
        workingDir->remove("help.txt");
        window->mHelpProgram->trigger();
        // One box after two triggers: the first read succeeded and the second failed. The failure
        // must neither hide the window nor clear the memo.
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QVERIFY(help->isVisible());
        QCOMPARE(help->HelpText->toPlainText(), QStringLiteral("first"));
    }

    void everyHelpReadsTheFileAgainIntoTheOneWindow()
    {
        TDialogRecorder dialogs;
        workingDir->writeBytes("help.txt", "first");
        window->mHelpProgram->trigger();
        // The memo can be edited, so this text has to be gone after the next Help, and the file
        // read at the end shows that it was not saved either.
        QTest::keyClicks(help->HelpText, "typed by the student");
        workingDir->writeBytes("help.txt", "second");
        window->mHelpProgram->trigger();
        QCOMPARE(help->HelpText->toPlainText(), QStringLiteral("second"));
        QVERIFY(help->isVisible());
        int helpWindows = 0;
        // The list of top-level widgets includes hidden ones, so a second help window would be
        // counted even if it was not shown.
        for (QWidget* w : QApplication::topLevelWidgets())
            helpWindows += qobject_cast<TfHelp*>(w) != nullptr;
        QCOMPARE(helpWindows, 1);
        QFile file(workingDir->path("help.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
    }

    void closeHidesAndHelpBringsItBackWhereItWas()
    {
        TDialogRecorder dialogs;
        workingDir->writeBytes("help.txt", "text");
        window->mHelpProgram->trigger();
        // Differs from the stored position and size, so a window put back to its design on
        // reopening would fail the last comparison.
        help->setGeometry(100, 120, 600, 400);
        help->btClose->click();
        QVERIFY(!help->isVisible());
        QVERIFY(window->isVisible());
        window->mHelpProgram->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->geometry(), QRect(100, 120, 600, 400));
    }

    void verticalScrollBarOnlyForALongText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("short") << QByteArray("one line\n") << false;
        // 200 lines in a memo 438 pixels high would have about 2 pixels each, so this needs the
        // bar in whatever font is found.
        QTest::newRow("long") << QByteArray("line\n").repeated(200) << true;
        QTest::newRow("one long line wraps") << QByteArray("word ").repeated(300) << false;
    }

    void verticalScrollBarOnlyForALongText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, scrollBar);
        TDialogRecorder dialogs;
        workingDir->writeBytes("help.txt", bytes);
        window->mHelpProgram->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QCOMPARE(help->HelpText->verticalScrollBar()->isVisible(), scrollBar);
        QVERIFY(!help->HelpText->horizontalScrollBar()->isVisible());
    }

    void aboutBox()
    {
        TDialogRecorder dialogs;
        window->mHelpAbout->trigger();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        const TShownBox& box = dialogs.shown[0];
        QCOMPARE(box.caption, QStringLiteral("About \"Quorvel\""));
        QCOMPARE(box.text, QStringLiteral("Electronics:\nRLC resonance circuits exercice generator.\n\n"
                                          "Version 1.0, April 2022"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // As plain text the line feeds stay line breaks and nothing in the text is taken for
        // markup.
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(window->btStart->text(), QStringLiteral("Start"));
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
