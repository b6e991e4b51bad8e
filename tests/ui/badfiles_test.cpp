// Damaged, missing and unusual data files, through the real handlers: each gives a clear
// error at once or shows what it holds, and leaves the window as a failed handler leaves it.
#include "fixture.h"

#include "datafile.h"
#include "help.h"
#include "helpfile.h"
#include "pictures.h"
#include "quorvel.h"

#include <QBuffer>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// Presses the program's real buttons and menu items while one of its files is broken, then checks
// the error box and what the window still shows. Rows carry a TDamage value as an int; the test
// turns it back, lets Damage build that state on disk, and presses with a TOutOfMemory hook where
// the row asks for one and a TPipeWatchdog running. The picture tests share DamageRows and
// VerifyError, while the help test has its own table. Each press must come after Damage, and a
// good exercise or answer is set up before it. Two further tests compare LoadPicture with Qt's own
// size limit and check that typed markup stays literal.
class BadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void circuitPicture_data();
    void circuitPicture();
    void evaluationPicture_data();
    void evaluationPicture();
    void helpFile_data();
    void helpFile();
    void pictureLimitAgreesWithQt_data();
    void pictureLimitAgreesWithQt();
    void typedMarkupIsShownAsPlainText();
};

namespace {

// Missing to HugeHeader describe what lies on disk. OutOfMemory also needs a TOutOfMemory alive
// during the press, and Contents writes the bytes the caller passes.
enum TDamage {
    Missing,
    Empty,
    Truncated,
    Garbage,
    WrongType,
    Directory,
    NamedPipe,
    CharDevice,
    Socket,
    HugeHeader,
    OutOfMemory,
    Contents
};

// Encodes in memory, so that callers can cut or patch the bytes before anything reaches the disk.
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

// Overwrites size bytes in place, so the array must already reach at + size. The first byte gets
// the highest bits: 65500 is 0xFFDC, which gives FF DC for size 2 and 00 00 FF DC for size 4.
void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
}

// The CRC-32 that PNG puts after each chunk, worked out bit by bit from the low end: it starts
// with all ones and is inverted at the end.
quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast to quint8, a char of 0x80 or more could be sign-extended and disturb
        // the upper 24 bits as well.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is a mask: all ones when the low bit is set, so the polynomial is mixed
        // in, and zero otherwise, which leaves a plain shift.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small picture whose header claims 65500 by 65500 pixels (the largest a JPEG can say).
QByteArray HugeHeaderPicture(bool jpeg)
{
    constexpr quint32 side = 65500;
    QByteArray bytes = Encoded(jpeg ? "JPG" : "PNG", {4, 4});
    if (jpeg) {
        // Start of frame: marker, length, precision, then height and width.
        const qsizetype sof = bytes.indexOf("\xFF\xC0");
        // Without a baseline frame marker there is nothing to patch; the empty result then cannot
        // give the message the row expects, so the row fails visibly.
        if (sof < 0)
            return {};
        // The marker takes 2 bytes, the length 2 and the precision 1, so the height starts 5 bytes
        // after the marker and the width 7.
        PutBigEndian(bytes, sof + 5, side, 2);
        PutBigEndian(bytes, sof + 7, side, 2);
    } else {
        // Signature, then the IHDR chunk: length, type, width, height, ..., CRC.
        PutBigEndian(bytes, 16, side, 4);
        PutBigEndian(bytes, 20, side, 4);
        // Must come after both sizes are written. The sum covers the chunk's type and its 13 data
        // bytes, 17 in all from offset 12, and stands right behind them at 29. With the old sum, a
        // decoder would reject the chunk as corrupt and never get as far as the size.
        PutBigEndian(bytes, 29, Crc32(QByteArrayView(bytes).sliced(12, 17)), 4);
    }
    return bytes;
}

// Two calls because a directory is not removed like a file; rmdir takes only an empty one, and
// does nothing when the name is something else.
void RemoveAny(const TWorkingDir& dir, const QString& name)
{
    dir.remove(name);
    QDir(dir.path({})).rmdir(name);
}

// Puts a damaged file (or something else) where the program expects `name`.
void Damage(const TWorkingDir& dir, const QString& name, TDamage damage, const QByteArray& contents = {})
{
    // The tests have usually written a good file under this name already, and mkdir, mkfifo, link
    // and bind all fail on a name that is taken.
    RemoveAny(dir, name);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    // The POSIX calls below take the name as bytes in the file system's encoding, not as a
    // QString.
    const QByteArray path = QFile::encodeName(dir.path(name));
    switch (damage) {
    case Missing: break;
    case Empty: dir.writeBytes(name, {}); break;
    case Truncated: {
        const QByteArray whole = Encoded(jpeg ? "JPG" : "PNG");
        // Three quarters keeps the beginning, so a decoder may recognise the picture and show the
        // part it has. That is why the table lets this row end either way.
        dir.writeBytes(name, whole.left(whole.size() * 3 / 4));
        break;
    }
    case Garbage: {
        // The fixed seed gives the same bytes on every run, since the standard lays down the
        // sequence of mt19937.
        std::mt19937 rnd(7);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(rnd());
        dir.writeBytes(name, bytes);
        break;
    }
    // The picture itself is whole; only its format contradicts the ending of the name, and the
    // table expects an error even so.
    case WrongType: dir.writeBytes(name, Encoded(jpeg ? "PNG" : "JPG")); break;
    case Directory: QVERIFY(QDir(dir.path({})).mkdir(name)); break;
    case HugeHeader: dir.writeBytes(name, HugeHeaderPicture(jpeg)); break;
    case OutOfMemory: // the file is fine; the memory is not
        // The failure itself comes from the TOutOfMemory object that the test creates around the
        // press.
        dir.writeBytes(name, Encoded(jpeg ? "JPG" : "PNG"));
        break;
    case Contents: dir.writeBytes(name, contents); break;
#ifdef Q_OS_UNIX
    case NamedPipe: QCOMPARE(::mkfifo(path.constData(), 0600), 0); break;
    // A link needs no special rights, unlike making a device node. Reading /dev/zero never reaches
    // an end, so a reader that does not look at the file's kind would go on without limit.
    case CharDevice: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.path(name))); break;
    case Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, because qstrcpy also writes the closing zero into this fixed array.
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, path.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(fd); // the socket's file stays
        // Compared only after the close, because a failing QCOMPARE returns at once and would
        // leave the descriptor open.
        QCOMPARE(bound, 0);
        break;
    }
#else
    default: QSKIP("no named pipes, devices or sockets here");
#endif
    }
}

// Makes every buffer ReadDataFile asks for fail, as if memory had run out.
class TOutOfMemory {
public:
    // BufferAllocator() gives access to the one allocator in use, so the current one is kept here
    // before the body replaces it.
    TOutOfMemory() : previous_(BufferAllocator())
    {
        BufferAllocator() = [](QByteArray&, qsizetype) { throw std::bad_alloc(); };
    }
    // Puts back what was found rather than a fixed default, so later presses in the same test can
    // read files again.
    ~TOutOfMemory() { BufferAllocator() = previous_; }
    // A copy would restore the allocator when it died, while the original was still meant to make
    // reads fail.
    TOutOfMemory(const TOutOfMemory&) = delete;
    TOutOfMemory& operator=(const TOutOfMemory&) = delete;

private:
    TBufferAllocator previous_;
};

// If a press blocks opening a named pipe, opens the pipe's other end after a few seconds,
// so that the press comes back and the test fails instead of hanging.
class TPipeWatchdog {
public:
    explicit TPipeWatchdog(const QString& path) : path_(QFile::encodeName(path)) {}
    ~TPipeWatchdog()
    {
        {
            // Setting the flag under the mutex means the thread cannot check it, find it false and
            // then miss the wake-up before it sleeps.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        // The thread uses the other members, so it must have ended before they are destroyed.
        thread_.join();
    }
    TPipeWatchdog(const TPipeWatchdog&) = delete;
    TPipeWatchdog& operator=(const TPipeWatchdog&) = delete;

    // Read by the test's thread without the mutex, which is why the flag is atomic.
    bool fired() const { return fired_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        // The normal way out: the press comes back within 3 seconds, the destructor sets done_,
        // and the pipe is never touched.
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        // Repeats until the press is over, since the handler may open the pipe late or more than
        // once. The mutex is held except while waiting.
        while (!done_) {
#ifdef Q_OS_UNIX
            struct stat st;
            // For the other kinds of damage this test fails, so nothing but a pipe is ever opened
            // for writing.
            if (::stat(path_.constData(), &st) == 0 && S_ISFIFO(st.st_mode)) {
                // With O_NONBLOCK, opening a pipe for writing fails when nobody has it open for
                // reading. A valid descriptor therefore shows that a reader was there, and opening
                // the end lets a blocked reader go on.
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    fired_ = true;
                }
            }
#endif
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    // Must stay the last member: members are initialised in the order they are declared, and the
    // thread uses the mutex, the condition and the flags as soon as it starts.
    std::thread thread_{[this] { watch(); }};
};

// What a file of the exercise cycle can be, and what the press then reports: %1 is the
// path the program reads; no message where it depends on the decoder.
struct TDamageRow {
    const char* tag;
    TDamage damage;
    bool mayShow; // a decoder may still accept a cut-off picture
    // UTF-8 text, or null when only the box and the file name in it can be checked.
    const char* message;
};
// Only the truncated row may pass without an error. The header row expects the size in its
// message, so the refusal must rest on what the header claims.
const TDamageRow DamageRows[] = {
    {"missing", Missing, false, "Unable to open file \"%1\": No such file or directory"},
    {"empty", Empty, false, nullptr},
    {"truncated", Truncated, true, nullptr},
    {"garbage", Garbage, false, nullptr},
    {"wrong type", WrongType, false, nullptr},
    {"directory", Directory, false, "Unable to open file \"%1\": file to open is a directory"},
    {"named pipe", NamedPipe, false, "Unable to open file \"%1\": not a regular file (a named pipe)"},
    {"link to /dev/zero", CharDevice, false, "Unable to open file \"%1\": not a regular file (a character device)"},
    {"socket", Socket, false, "Unable to open file \"%1\": not a regular file (a socket)"},
    {"header of 65500 x 65500", HugeHeader, false,
     "Unable to read picture \"%1\": the picture is too large (65500 \u00D7 65500 pixels)"},
    {"out of memory", OutOfMemory, false, "Not enough memory to read \"%1\"."},
};

// The caller must have added the columns name, damage, mayShow and message, in this order. The
// file name goes into the tag, so one test can add the rows for several files.
void AddDamageRows(const char* name)
{
    for (const TDamageRow& row : DamageRows) {
        // A row without a message passes a null QString, not an empty one; VerifyError tells the
        // two cases apart by isNull.
        QTest::addRow("%s %s", name, row.tag) << QString::fromLatin1(name) << int(row.damage) << row.mayShow
                                              << (row.message ? QString::fromUtf8(row.message) : QString());
    }
}

// The error of a press: one box, naming the file, with the expected message where known.
void VerifyError(const TDialogRecorder& dialogs, const QString& path, const QString& message)
{
    // Comes first because a failing QCOMPARE returns, so shown[0] is not touched when no box
    // appeared.
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown[0].icon, QMessageBox::Critical);
    if (message.isNull())
        QVERIFY2(dialogs.shown[0].text.contains('"' + path + '"'), qPrintable(dialogs.shown[0].text));
    else
        QCOMPARE(dialogs.shown[0].text, message.arg(path));
}

} // namespace

void BadFilesTest::circuitPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("mayShow");
    QTest::addColumn<QString>("message");
    AddDamageRows("RLC1.jpg");
}

// Breaks the picture between two exercises, checks that the failed press changed no more than it
// may, then repairs the file and presses again.
void BadFilesTest::circuitPicture()
{
    QFETCH(QString, name);
    QFETCH(int, damage);
    QFETCH(bool, mayShow);
    QFETCH(QString, message);
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.mCircuitsRLC2->trigger(); // series only: the picture is RLC1.jpg
    window.btStartClick();
    window.mTestNew->trigger();
    // The key identifies the pixmap's data, not its look, so even an equal picture loaded anew
    // would be noticed below.
    const qint64 previous = window.imCircuit->pixmap().cacheKey();

    Damage(dir, name, TDamage(damage));
    {
        // Optional, so the allocator is replaced for the one row that needs it; the block ends
        // before the later press that must read files again.
        std::optional<TOutOfMemory> outOfMemory;
        if (damage == OutOfMemory)
            outOfMemory.emplace();
        // Created right before the press, so that its 3 seconds measure the press and not the
        // set-up.
        const TPipeWatchdog watchdog(dir.path(name));
        window.btStartClick();
        QVERIFY2(!watchdog.fired(), "the press blocked on the named pipe");
    }

    if (dialogs.shown.empty()) {
        // No box at all is accepted only for a row that allows it; there the press must have posed
        // the exercise as usual.
        QVERIFY2(mayShow, "a damaged picture was shown without an error");
        QCOMPARE(window.btStart->text(), QStringLiteral("Check"));
        qInfo("the decoder accepted the damaged picture and showed it");
        return;
    }
    // The circuit picture is reported with its full path in native form, while the evaluation
    // pictures are reported by their bare name.
    VerifyError(dialogs, QDir::toNativeSeparators(QDir::currentPath() + '/' + name), message);
    QCOMPARE(window.btStart->text(), QStringLiteral("Start"));
    // The failed press must not count as a question, or the success rate would include an exercise
    // never posed.
    QCOMPARE(window.questionCount(), 0);
    QVERIFY(window.edQuestion->text().isEmpty());
    QCOMPARE(window.imCircuit->pixmap().cacheKey(), previous);
    QVERIFY(!window.edVS->text().isEmpty()); // the new exercise's given values are in place

    // The program goes on: with the picture back, the next press poses an exercise.
    RemoveAny(dir, name);
    // The removal before this is needed: a directory or a socket would block the writing, and the
    // link would send it to /dev/zero.
    dir.writeAllPictures();
    window.btStartClick();
    // Still the one box from before, so the repeated press gave no error of its own.
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(window.btStart->text(), QStringLiteral("Check"));
    QCOMPARE(window.questionCount(), 1);
}

void BadFilesTest::evaluationPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("mayShow");
    QTest::addColumn<QString>("message");
    AddDamageRows("correct.png");
    AddDamageRows("false.png");
}

// The first press poses an exercise and the second judges it, which is when the evaluation picture
// is loaded.
void BadFilesTest::evaluationPicture()
{
    QFETCH(QString, name);
    QFETCH(int, damage);
    QFETCH(bool, mayShow);
    QFETCH(QString, message);
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.btStartClick();
    const bool right = name == QLatin1String("correct.png");
    // Typed answers make the press need correct.png; left untouched, the fields are judged wrong
    // and false.png is needed.
    if (right)
        TypeAllAnswers(window);
    Damage(dir, name, TDamage(damage));
    {
        std::optional<TOutOfMemory> outOfMemory;
        if (damage == OutOfMemory)
            outOfMemory.emplace();
        const TPipeWatchdog watchdog(dir.path(name));
        window.btStartClick();
        QVERIFY2(!watchdog.fired(), "the press blocked on the named pipe");
    }

    // Judged exactly once, whatever happened to the picture.
    QCOMPARE(window.btStart->text(), QStringLiteral("Next"));
    // One question has been asked, so the rate can only be 100% or 0%. The damaged picture must
    // neither cancel the judgement nor repeat it.
    QCOMPARE(window.correctCount(), right ? 1 : 0);
    QCOMPARE(window.edCorrect->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(window.edSuccess->text(), right ? QStringLiteral("100%") : QStringLiteral("0%"));
    if (dialogs.shown.empty()) {
        QVERIFY2(mayShow, "a damaged picture was shown without an error");
        qInfo("the decoder accepted the damaged picture and showed it");
        return;
    }
    VerifyError(dialogs, name, message);
    QVERIFY(window.imEval->pixmap().isNull());
}

void BadFilesTest::helpFile_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");   // the memo's text; null where an error is expected
    QTest::addColumn<QString>("message"); // the error, %1 the file's name

    // Lines like the real help text, up to exactly the size allowed.
    QByteArray mebibyte;
    // Adds whole lines until the limit is reached or passed; the truncation then cuts to the exact
    // size. The text is plain ASCII, so bytes and characters match one to one.
    for (int i = 0; mebibyte.size() < HelpFileLimit; ++i)
        mebibyte += "Line " + QByteArray::number(i) + " of a long help text.\n";
    mebibyte.truncate(HelpFileLimit);
    const QByteArray oneByteOver = mebibyte + 'x';

    const QString none;
    // An empty file is valid. Its expected text is empty but not null, because null in this column
    // means that an error is expected.
    QTest::newRow("empty") << int(Contents) << QByteArray() << QStringLiteral("") << none;
    QTest::newRow("exactly 1 MiB") << int(Contents) << mebibyte << QString::fromLatin1(mebibyte) << none;
    // C3 opens a two-byte sequence, but 28 cannot continue it, so C3 becomes U+FFFD and the
    // bracket survives. FF is never valid in UTF-8 and becomes a second U+FFFD.
    QTest::newRow("invalid UTF-8") << int(Contents) << QByteArray("ok \xC3\x28 \xFF end")
                                   << QStringLiteral("ok \uFFFD( \uFFFD end") << none;
    // FF FE marks little-endian UTF-16; the single last byte is half a unit and becomes U+FFFD.
    // The length is given because the text contains zero bytes.
    QTest::newRow("UTF-16 odd length") << int(Contents) << QByteArray("\xFF\xFEh\0i\0!", 7)
                                       << QStringLiteral("hi\uFFFD") << none;
    // The UTF-32 mark begins with the same FF FE as the UTF-16 one, so it has to be tried first;
    // otherwise the text would come out full of null characters.
    QTest::newRow("UTF-32 with mark") << int(Contents) << QByteArray("\xFF\xFE\0\0h\0\0\0i\0\0\0", 12)
                                      << QStringLiteral("hi") << none;

    QTest::newRow("one byte over 1 MiB") << int(Contents) << oneByteOver << none
                                         << QStringLiteral("Unable to open file \"%1\": the file is larger than 1 MiB");
    QTest::newRow("missing") << int(Missing) << QByteArray() << none
                             << QStringLiteral("Unable to open file \"%1\": No such file or directory");
    QTest::newRow("directory") << int(Directory) << QByteArray() << none
                               << QStringLiteral("Unable to open file \"%1\": file to open is a directory");
    QTest::newRow("named pipe") << int(NamedPipe) << QByteArray() << none
                                << QStringLiteral("Unable to open file \"%1\": not a regular file (a named pipe)");
    QTest::newRow("link to /dev/zero") << int(CharDevice) << QByteArray() << none
                                       << QStringLiteral(
                                              "Unable to open file \"%1\": not a regular file (a character device)");
    QTest::newRow("socket") << int(Socket) << QByteArray() << none
                            << QStringLiteral("Unable to open file \"%1\": not a regular file (a socket)");
    QTest::newRow("out of memory") << int(OutOfMemory) << QByteArray("Help.\n") << none
                                   << QStringLiteral("Not enough memory to read \"%1\".");
}

void BadFilesTest::helpFile()
{
    QFETCH(int, damage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    const QString name = QStringLiteral("help.txt");
    TWorkingDir dir;
    TDialogRecorder dialogs;
    TfQuorvel window;
    TfHelp help;
    // Used for both failing presses, so each gets a fresh watchdog and, where needed, its own
    // allocator hook.
    const auto press = [&] {
        std::optional<TOutOfMemory> outOfMemory;
        if (damage == OutOfMemory)
            outOfMemory.emplace();
        const TPipeWatchdog watchdog(dir.path(name));
        window.mHelpProgram->trigger();
        QVERIFY2(!watchdog.fired(), "Help > Help blocked on the named pipe");
    };
    // For OutOfMemory, Damage would write a picture; passing Contents instead puts the row's own
    // help text on disk.
    Damage(dir, name, damage == OutOfMemory ? Contents : TDamage(damage), bytes);

    press();
    // A failing QVERIFY2 inside the lambda leaves only the lambda, so the test has to ask for
    // itself whether to stop.
    if (QTest::currentTestFailed())
        return;

    if (shown.isNull()) {
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].text, message.arg(name));
        QVERIFY(!help.isVisible());

        // The program goes on: a good file is shown, and the next failure keeps it.
        Damage(dir, name, Contents, "Good help.\n");
        // Triggered directly and not through press, so no allocator hook is active and the good
        // file can be read.
        window.mHelpProgram->trigger();
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY(help.isVisible());
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("Good help.\n"));
        Damage(dir, name, damage == OutOfMemory ? Contents : TDamage(damage), bytes);
        press();
        // The second failure adds exactly one box, and the checks after it make sure that the open
        // help window keeps its earlier text.
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        QCOMPARE(dialogs.shown[1].text, message.arg(name));
        QVERIFY(help.isVisible());
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("Good help.\n"));
        return;
    }
    // The message may be evaluated even when the check passes, and then there is no shown[0] to
    // read.
    QVERIFY2(dialogs.shown.empty(), dialogs.shown.empty() ? "" : qPrintable(dialogs.shown[0].text));
    QVERIFY(help.isVisible());
    QCOMPARE(help.HelpText->toPlainText(), shown);
}

// Pictures at the edge of a small allocation limit: the program refuses, from the header,
// exactly those that Qt's decoders would refuse, and shows all others.
void BadFilesTest::pictureLimitAgreesWithQt_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits"); // in 1 MiB, reckoned at 32 bits a pixel at least

    struct TRow {
        const char* tag;
        const char* format;
        QImage::Format pixelFormat;
        QSize size;
        bool fits;
    };
    // The limit is 1 MiB, 1048576 bytes. 512 x 512 pixels at 4 bytes fill it exactly, and one more
    // line makes 1050624. Grey and 1-bit pictures are reckoned at 4 bytes too, though they store
    // less. At 64 bits a pixel takes 8 bytes, so 512 x 256 is already the edge.
    const TRow rows[] = {
        {"PNG RGB32 exactly the limit", "PNG", QImage::Format_RGB32, {512, 512}, true},
        {"PNG RGB32 one line over", "PNG", QImage::Format_RGB32, {512, 513}, false},
        {"PNG ARGB32 one line over", "PNG", QImage::Format_ARGB32, {512, 513}, false},
        {"PNG grey 8 bits exactly the limit", "PNG", QImage::Format_Grayscale8, {512, 512}, true},
        {"PNG grey 8 bits one line over", "PNG", QImage::Format_Grayscale8, {512, 513}, false},
        {"PNG 1 bit one column over", "PNG", QImage::Format_Mono, {513, 512}, false},
        {"PNG 1 bit exactly the limit", "PNG", QImage::Format_Mono, {512, 512}, true},
        {"PNG 64 bits exactly the limit", "PNG", QImage::Format_RGBA64, {512, 256}, true},
        {"PNG 64 bits one line over", "PNG", QImage::Format_RGBA64, {512, 257}, false},
        {"JPEG colour exactly the limit", "JPG", QImage::Format_RGB32, {512, 512}, true},
        {"JPEG colour one line over", "JPG", QImage::Format_RGB32, {512, 513}, false},
        {"JPEG grey one line over", "JPG", QImage::Format_Grayscale8, {512, 513}, false},
    };
    for (const TRow& row : rows)
        QTest::newRow(row.tag) << QByteArray(row.format) << int(row.pixelFormat) << row.size << row.fits;
}

void BadFilesTest::pictureLimitAgreesWithQt()
{
    QFETCH(QByteArray, format);
    QFETCH(int, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    TWorkingDir dir;
    const QString name = format == "PNG" ? QStringLiteral("picture.png") : QStringLiteral("picture.jpg");
    QImage image(size, QImage::Format(pixelFormat));
    if (image.format() == QImage::Format_Mono) {
        // Pixels of a 1-bit image are indexes into this table, so fill(1) below makes the picture
        // white.
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(1);
    } else {
        image.fill(Qt::darkCyan);
    }
    QVERIFY(image.save(dir.path(name), format.constData()));

    // The limit holds for the whole process, so the destructor restores it even when a failing
    // check leaves the test early. The member's initialiser reads the old value before the
    // constructor body sets 1 MiB.
    struct TLimit {
        int previous = QImageReader::allocationLimit();
        TLimit() { QImageReader::setAllocationLimit(1); }
        ~TLimit() { QImageReader::setAllocationLimit(previous); }
    } limit;
    QImageReader qtReader(dir.path(name));
    // Checks the table against Qt first, so a failure here points to the expected values and not
    // to LoadPicture.
    QCOMPARE(!qtReader.read().isNull(), fits); // Qt reckons as this table does

    QLabel box;
    try {
        LoadPicture(&box, name);
        QVERIFY2(fits, "a picture beyond the limit was shown");
        QCOMPARE(box.pixmap().size(), size);
    } catch (const std::exception& e) {
        // Where the picture should have fitted, the exception's own text becomes the failure
        // message.
        QVERIFY2(!fits, e.what());
        QCOMPARE(QString::fromStdString(e.what()),
                 QStringLiteral("Unable to read picture \"%1\": the picture is too large (%2 \u00D7 %3 pixels)")
                     .arg(name)
                     .arg(size.width())
                     .arg(size.height()));
    }
}

// Tags and an entity make the difference visible: shown as rich text, the tags would vanish and
// the entity would turn into a plain ampersand.
void BadFilesTest::typedMarkupIsShownAsPlainText()
{
    TWorkingDir dir;
    dir.writeAllPictures();
    TDialogRecorder dialogs;
    TfQuorvel window;
    window.btStartClick();
    const QString markup = QStringLiteral("<b>12</b><img src=x>&amp;");
    window.edXL->setText(markup);
    // This press checks the typed answers; the text is not a number, so it ends in the error box
    // examined below.
    window.btStartClick();

    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown[0].format, Qt::PlainText);
    QCOMPARE(dialogs.shown[0].text, '"' + markup + QStringLiteral("\" is an invalid float"));
    QCOMPARE(window.edXL->text(), markup); // nothing corrected
}

// Supplies main with the application object that the windows need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BadFilesTest)
#include "badfiles_test.moc"
