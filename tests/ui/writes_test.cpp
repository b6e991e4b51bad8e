// The files the program writes, under hostile conditions: Save record onto what is not a
// file, a full disk and a file-size limit for Save record and the journal, Save record over
// a journal still being written, and the folder of the journals from the environment.
#include "fixture.h"

#include "filewrite.h"
#include "journal.h"
#include "quorvel.h"
#include "sessionrecord.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Lets `room` more bytes through WriteCall, then fails every write with `error`, as a
// disk that fills up does: the write that crosses the edge is cut short first.
class TFullDisk {
public:
    explicit TFullDisk(qint64 room, int error = ENOSPC) : previous_(WriteCall())
    {
        WriteCall() = [this, room, error](int fd, const void* data, std::size_t size) mutable -> ssize_t {
            if (room <= 0) {
                errno = error;
                return -1;
            }
            const ssize_t n = ::write(fd, data, std::min<std::size_t>(size, std::size_t(room)));
            if (n > 0)
                room -= n;
            return n;
        };
    }
    ~TFullDisk() { WriteCall() = previous_; }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    TWriteCall previous_;
};

// The soft file-size limit of this process, as `ulimit -f` sets it, for the life of this.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool ok = false;

private:
    rlimit previous_{};
};

// A tmpfs of `size` mounted at `where` in a mount namespace of this process alone, so that
// nothing stays mounted if the test dies. Empty when mounted, else why it could not be.
QString MountSmallFileSystem(const QString& where, const char* size)
{
    static const QString alone = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("unshare(CLONE_NEWNS): ") + SystemReason(errno);
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("making / private: ") + SystemReason(errno);
        return QString();
    }();
    if (!alone.isEmpty())
        return alone;
    const QByteArray options = QByteArray("size=") + size;
    if (::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return QStringLiteral("mount -t tmpfs: ") + SystemReason(errno);
    return {};
}

struct TUnmount {
    QString where;
    ~TUnmount() { ::umount2(QFile::encodeName(where).constData(), MNT_DETACH); }
};

// The names in a folder given as bytes.
QList<QByteArray> NamesIn(const std::filesystem::path& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t KindAt(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

class WritesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TfQuorvel> window;

    TSessionRecord& record() const { return window->sessionRecord(); }
    // With View on, every press poses an exercise and views it: one row.
    void rows(int count)
    {
        for (int i = 0; i < count; ++i)
            window->btStartClick();
    }
    // Save record through the menu, with the dialog answered by `path`.
    void save(const QString& path)
    {
        TChooser chooser(path);
        window->mTestSaveRecord->trigger();
    }
    // The one box of a failed save, and its reason; the confirmations of saves that
    // succeeded are passed over.
    static QString SaveFailure(const TDialogRecorder& dialogs, const QString& path)
    {
        std::vector<TShownBox> failures;
        for (const TShownBox& box : dialogs.shown)
            if (!box.text.startsWith(QStringLiteral("The record was saved to\n")))
                failures.push_back(box);
        if (failures.size() != 1)
            return QStringLiteral("(%1 boxes)").arg(failures.size());
        const TShownBox& box = failures[0];
        const QString head = QStringLiteral("The record could not be saved to ") + path + ":\n";
        if (box.caption != QStringLiteral("Save record") || box.icon != QMessageBox::Critical ||
            !box.text.startsWith(head))
            return QStringLiteral("(not a save failure: ") + box.text + ')';
        return box.text.mid(head.size());
    }
    // The journal holds the header and whole rows only: a prefix of the record, cut at a row.
    void verifyWholeRows(const QString& journal)
    {
        const QByteArray bytes = ReadAll(journal);
        const QByteArray csv = record().csv();
        QVERIFY2(bytes.endsWith("\r\n"), bytes.right(80).constData());
        QVERIFY2(csv.startsWith(bytes), "the journal is not a prefix of the record");
        QVERIFY(bytes.size() < csv.size());
    }

private slots:
    void initTestCase() { IgnoreFileSizeSignal(); }
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        window = std::make_unique<TfQuorvel>(rlc::TNumberFormat{".", ","});
        window->UseSeed(7);
        window->mOptionsView->trigger();
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void saveRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "a named pipe";
        QTest::newRow("folder") << "a folder";
        QTest::newRow("socket") << "a socket";
        QTest::newRow("character device") << "a character device";
        QTest::newRow("link to a named pipe") << "a named pipe";
    }
    void saveRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        const QString path = dir->path(QStringLiteral("target.csv"));
        const QByteArray name = QFile::encodeName(path);
        int reader = -1;
        int socket = -1;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == QStringLiteral("named pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            // A reader waiting on the pipe must get nothing.
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else if (tag == QStringLiteral("link to a named pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(dir->path("pipe")).constData(), 0600), 0);
            QVERIFY(QFile::link(dir->path("pipe"), path));
        } else if (tag == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (tag == QStringLiteral("socket")) {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        } else if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QSKIP(qPrintable(QStringLiteral("no device node can be made here (mknod: %1)").arg(SystemReason(errno))));
        }
        const mode_t before = KindAt(path);

        TDialogRecorder dialogs;
        rows(2);
        save(path);
        QCOMPARE(SaveFailure(dialogs, path), QStringLiteral("target.csv is %1, not a file.").arg(kind));
        QCOMPARE(KindAt(path), before);
        if (reader >= 0) {
            char byte;
            QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // no writer ever came
            ::close(reader);
        }
        if (socket >= 0)
            ::close(socket);
        // Nothing else was left in the folder either (no temporary file of the save).
        QCOMPARE(QDir(dir->path(".")).entryList({"target*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList{"target.csv"});
    }

    void guardLetsFilesThrough()
    {
        dir->writeBytes("file.csv", "x");
        QVERIFY(QFile::link(dir->path("file.csv"), dir->path("link.csv")));
        for (const char* name : {"file.csv", "link.csv", "new.csv"})
            QVERIFY2(RefusedWriteTarget(dir->path(name)).isEmpty(), name);
    }

    // A disk that fills up during the save: the reason is the system's, and the earlier
    // file of that name stays whole.
    void saveOnFullDisk_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room at all") << ENOSPC << qint64(0);
        QTest::newRow("room for part") << ENOSPC << qint64(1000);
        QTest::newRow("file too large") << EFBIG << qint64(1000);
    }
    void saveOnFullDisk()
    {
        QFETCH(int, error);
        QFETCH(qint64, room);
        TDialogRecorder dialogs;
        const QString path = dir->path("record.csv");
        rows(1);
        save(path);
        const QByteArray earlier = ReadAll(path);
        QCOMPARE(earlier, record().csv());
        rows(5);
        {
            TFullDisk full(room, error);
            save(path);
        }
        QCOMPARE(SaveFailure(dialogs, path), SystemReason(error));
        QVERIFY(SystemReason(error) != QStringLiteral("Unknown error"));
        QCOMPARE(ReadAll(path), earlier);
        QCOMPARE(QDir(dir->path(".")).entryList({"record*"}, QDir::Files | QDir::Hidden), QStringList{"record.csv"});
    }

    // The real limit of the process, as `ulimit -f` sets it: EFBIG, not SIGXFSZ.
    void saveBeyondFileSizeLimit()
    {
        TDialogRecorder dialogs;
        rows(20);
        QVERIFY(record().csv().size() > 4096);
        const QString path = dir->path("record.csv");
        {
            TFileSizeLimit limit(4096);
            QVERIFY(limit.ok);
            save(path);
        }
        QCOMPARE(SaveFailure(dialogs, path), SystemReason(EFBIG));
        QVERIFY(!QFile::exists(path));
    }

    // The journal on a full disk: the row that does not fit is cut off again, the failure
    // is reported once with the system's reason, and the session and Save record go on.
    void journalOnFullDisk_data()
    {
        QTest::addColumn<qint64>("room"); // after the first row
        QTest::newRow("cut in the row") << qint64(100);
        QTest::newRow("no byte more") << qint64(0);
    }
    void journalOnFullDisk()
    {
        QFETCH(qint64, room);
        TDialogRecorder dialogs;
        record().keepJournal(dir->path("journals"));
        rows(1);
        const QString journal = record().journalPath();
        const QByteArray first = ReadAll(journal);
        QCOMPARE(first, record().csv());
        {
            TFullDisk full(room);
            rows(3);
        }
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Journal"));
        QVERIFY2(dialogs.shown[0].text.contains(journal + QStringLiteral(": No space left on device")),
                 qPrintable(dialogs.shown[0].text));
        QCOMPARE(ReadAll(journal), first);
        rows(2);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(ReadAll(journal), first);
        QCOMPARE(record().record().Rows().size(), std::size_t(6));
        save(dir->path("all.csv"));
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        QCOMPARE(dialogs.shown[1].text, QStringLiteral("The record was saved to\n") + dir->path("all.csv"));
        QCOMPARE(ReadAll(dir->path("all.csv")), record().csv());
    }

    // A journal whose first row does not fit is never left behind, empty or cut off.
    void journalNeverEmpty_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for part of the header") << qint64(40);
    }
    void journalNeverEmpty()
    {
        QFETCH(qint64, room);
        TDialogRecorder dialogs;
        const QString folder = dir->path("journals");
        record().keepJournal(folder);
        {
            TFullDisk full(room);
            rows(2);
        }
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.contains(QStringLiteral("No space left on device")),
                 qPrintable(dialogs.shown[0].text));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
    }

    // The file-size limit of the process on the journal.
    void journalBeyondFileSizeLimit()
    {
        TDialogRecorder dialogs;
        record().keepJournal(dir->path("journals"));
        rows(1);
        const QString journal = record().journalPath();
        {
            TFileSizeLimit limit(4096);
            QVERIFY(limit.ok);
            for (int i = 0; i < 40 && dialogs.shown.empty(); ++i)
                rows(1);
        }
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.contains(journal + ": " + SystemReason(EFBIG)),
                 qPrintable(dialogs.shown[0].text));
        verifyWholeRows(journal);
        QVERIFY(QFileInfo(journal).size() <= 4096);
    }

    // A real full file system where this test may mount one (as root).
    void fullFileSystem()
    {
        const QString mountPoint = dir->path("small");
        QVERIFY(QDir().mkdir(mountPoint));
        if (const QString why = MountSmallFileSystem(mountPoint, "16k"); !why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no file system can be mounted here (%1); the seam covers it").arg(why)));
        const TUnmount unmount{mountPoint};
        TDialogRecorder dialogs;
        record().keepJournal(mountPoint);
        for (int i = 0; i < 200 && dialogs.shown.empty(); ++i)
            rows(1);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        const QString journal = record().journalPath().isEmpty()
                                    ? QDir(mountPoint).entryInfoList(QDir::Files).value(0).filePath()
                                    : record().journalPath();
        QVERIFY2(dialogs.shown[0].text.contains(journal + ": No space left on device"),
                 qPrintable(dialogs.shown[0].text));
        verifyWholeRows(journal);

        const QString path = mountPoint + "/record.csv";
        save(path);
        dialogs.shown.erase(dialogs.shown.begin());
        QCOMPARE(SaveFailure(dialogs, path), QStringLiteral("No space left on device"));
        QVERIFY(!QFile::exists(path));
    }

    // A file system full before the first row: no journal is left behind, not even empty.
    void fullFileSystemAtTheFirstRow()
    {
        const QString mountPoint = dir->path("small");
        QVERIFY(QDir().mkdir(mountPoint));
        if (const QString why = MountSmallFileSystem(mountPoint, "16k"); !why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no file system can be mounted here (%1); the seam covers it").arg(why)));
        const TUnmount unmount{mountPoint};
        {
            QFile filler(mountPoint + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        TDialogRecorder dialogs;
        record().keepJournal(mountPoint + "/quorvel");
        rows(3);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.contains(QStringLiteral("No space left on device")),
                 qPrintable(dialogs.shown[0].text));
        QCOMPARE(QDir(mountPoint + "/quorvel")
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
    }

    // Save record over the journal it keeps writing, by its name or through a link, and
    // over the journal of another session still running: refused, and the journal goes on.
    void saveOverLiveJournal()
    {
        TDialogRecorder dialogs;
        record().keepJournal(dir->path("journals"));
        rows(5);
        const QString journal = record().journalPath();
        const QString name = QFileInfo(journal).fileName();
        QVERIFY(QFile::link(journal, dir->path("link.csv")));
        for (const QString& target : {journal, dir->path("link.csv")}) {
            dialogs.shown.clear();
            save(target);
            QCOMPARE(SaveFailure(dialogs, target),
                     QStringLiteral("%1 is the journal of this session, which the program is still writing; "
                                    "choose another name.")
                         .arg(QFileInfo(target).fileName()));
        }
        rows(5);
        QCOMPARE(ReadAll(journal), record().csv());
        QCOMPARE(record().record().Rows().size(), std::size_t(10));

        // Another session's journal, alive while its TJournal is.
        auto other = std::make_unique<TJournal>(FileSystemPath(dir->path("other")));
        QVERIFY(other->append("header\r\n", "row\r\n", QDateTime::currentDateTimeUtc()));
        dialogs.shown.clear();
        save(other->path());
        QCOMPARE(SaveFailure(dialogs, other->path()),
                 QStringLiteral("%1 is the journal of a session that is still running; choose another name.")
                     .arg(QFileInfo(other->path()).fileName()));
        QCOMPARE(ReadAll(other->path()), QByteArray("header\r\nrow\r\n"));
        // Once that session has ended its journal is a file like any other.
        const QString ended = other->path();
        other.reset();
        dialogs.shown.clear();
        save(ended);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Information); // saved
        QCOMPARE(ReadAll(ended), record().csv());
        QCOMPARE(ReadAll(journal), record().csv());
        QCOMPARE(name, QFileInfo(record().journalPath()).fileName());
    }

    void journalFolderFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("xdg");      // "<unset>" for none; "@" stands for the home folder
        QTest::addColumn<QByteArray>("home");     // the same
        QTest::addColumn<QByteArray>("expected"); // the folder, or the start of why it is off
        QTest::addColumn<bool>("off");
        const QByteArray unset("<unset>");
        QTest::newRow("absolute") << QByteArray("/srv/data") << QByteArray("@") << QByteArray("/srv/data/quorvel")
                                  << false;
        QTest::newRow("not UTF-8") << QByteArray("/srv/d\xFF\xFEta") << QByteArray("@")
                                   << QByteArray("/srv/d\xFF\xFEta/quorvel") << false;
        QTest::newRow("relative") << QByteArray("rel/data") << QByteArray("@") << QByteArray("@/.local/share/quorvel")
                                  << false;
        QTest::newRow("relative dot") << QByteArray("./data") << QByteArray("@") << QByteArray("@/.local/share/quorvel")
                                      << false;
        QTest::newRow("empty") << QByteArray("") << QByteArray("@") << QByteArray("@/.local/share/quorvel") << false;
        QTest::newRow("unset") << unset << QByteArray("@") << QByteArray("@/.local/share/quorvel") << false;
        QTest::newRow("HOME unset") << unset << unset << QByteArray("HOME is not set") << true;
        QTest::newRow("HOME empty") << QByteArray("rel") << QByteArray("") << QByteArray("HOME is not set") << true;
        QTest::newRow("HOME relative") << unset << QByteArray("home/me") << QByteArray("HOME (home/me) is not a folder")
                                       << true;
        QTest::newRow("HOME missing") << unset << QByteArray("@/missing")
                                      << QByteArray("HOME (@/missing) is not a folder") << true;
        QTest::newRow("HOME a file") << unset << QByteArray("@/file") << QByteArray("HOME (@/file) is not a folder")
                                     << true;
        QTest::newRow("HOME unset, XDG set")
            << QByteArray("/srv/data") << unset << QByteArray("/srv/data/quorvel") << false;
    }
    void journalFolderFromEnvironment()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, expected);
        QFETCH(bool, off);
        dir->writeBytes("file", "x");
        const QByteArray here = QFile::encodeName(QFileInfo(dir->path(".")).canonicalFilePath());
        xdg.replace('@', here);
        home.replace('@', here);
        expected.replace('@', here);
        auto value = [](const QByteArray& v) { return v == "<unset>" ? nullptr : v.constData(); };
        const TJournalFolder folder = JournalFolderFrom(value(xdg), value(home));
        if (off) {
            QVERIFY(folder.Path.empty());
            QVERIFY2(folder.Off.startsWith(QString::fromUtf8(expected)), qPrintable(folder.Off));
        } else {
            QVERIFY2(folder.Off.isEmpty(), qPrintable(folder.Off));
            QCOMPARE(QByteArray::fromStdString(folder.Path.native()), expected);
        }
    }

    // Bytes that are not UTF-8 in the folder's name reach that very folder.
    void journalInUndecodableFolder()
    {
        TDialogRecorder dialogs;
        const std::filesystem::path base = FileSystemPath(dir->path("."));
        // QTemporaryDir cannot remove what has no name in UTF-8.
        struct TRemove {
            std::filesystem::path path;
            ~TRemove() { std::filesystem::remove_all(path); }
        } remove{base / "d\xFF\xFEta"};
        const TJournalFolder folder = JournalFolderFrom((base / "d\xFF\xFEta").c_str(), nullptr);
        record().keepJournal(folder);
        rows(2);
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(NamesIn(base / "d\xFF\xFEta"), QList<QByteArray>{"quorvel"});
        const QList<QByteArray> journals = NamesIn(base / "d\xFF\xFEta" / "quorvel");
        QCOMPARE(journals.size(), 1);
        QVERIFY(IsJournalName(QString::fromLatin1(journals[0])));
        QCOMPARE(record().journalPath().toStdString().find('\xFF'), std::string::npos); // shown decoded
        QFile journal;
        const int fd = ::open((base / "d\xFF\xFEta" / "quorvel" / journals[0].toStdString()).c_str(), O_RDONLY);
        QVERIFY(fd >= 0);
        QVERIFY(journal.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(journal.readAll(), record().csv());
        // The folder was made as the XDG rules ask: for the user alone.
        struct stat st;
        QCOMPARE(::stat((base / "d\xFF\xFEta").c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    // Without a usable HOME the journal is off, said once in the run, not once a record.
    void journalOffIsSaidOnce()
    {
        TDialogRecorder dialogs;
        record().keepJournal(JournalFolderFrom(nullptr, nullptr));
        rows(3);
        window->mTestNew->trigger();
        rows(3);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Journal"));
        QVERIFY2(dialogs.shown[0].text.contains(QStringLiteral("HOME is not set")), qPrintable(dialogs.shown[0].text));
        QVERIFY(record().journalPath().isEmpty());
        QCOMPARE(record().record().Rows().size(), std::size_t(3));
    }
};

QTEST_MAIN(WritesTest)
#include "writes_test.moc"
