// The class book without a window: 30 students' records imported and summed up as counted
// by hand, repeats counted once, edited rows marked, foreign files refused, and the book
// guarded against busy peers, newer programs, network file systems and a killed import.
#include "classbook.h"
#include "scriptedrecords.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <thread>

using namespace ClassBook;
using ClassBookTest::TStudentSession;

namespace {

using ClassBookTest::Exercises;
using ClassBookTest::Students;
using ClassBookTest::WrongOf;
const rlc::TAssignment& Assignment = ClassBookTest::ClassAssignment;

QString StudentName(int i) { return QString::fromStdString(ClassBookTest::StudentName(i)); }

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The cell of a record written with a decimal point, whose fields hold no comma.
QByteArray WithCell(const QByteArray& csv, int row, const QByteArray& column, const QByteArray& value)
{
    QList<QByteArray> lines = csv.split('\n');
    const QList<QByteArray> header = lines[0].trimmed().split(',');
    const qsizetype at = header.indexOf('"' + column + '"');
    QList<QByteArray> fields = lines[row].trimmed().split(',');
    fields[at] = value;
    lines[row] = fields.join(',') + '\r';
    return lines.join('\n');
}

} // namespace

class TClassBookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString records;  // the 30 students' records
    QByteArray early; // student 0's first save, after two exercises

    QString bookPath() const { return dir->filePath(QStringLiteral("book.sqlite")); }

private slots:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        records = dir->filePath(QStringLiteral("records"));
        QVERIFY(QDir().mkpath(records));
        early = QByteArray::fromStdString(ClassBookTest::ClassRecords([&](int i, const std::string& csv) {
            Write(records + QStringLiteral("/student%1.csv").arg(i), QByteArray::fromStdString(csv));
        }));
    }

    void cleanup() { QFile::remove(bookPath()); }

    // Every figure against the rule counted by hand; the early save of student 0's session
    // and a second import of everything change nothing.
    void thirtyStudents()
    {
        const QString earlyPath = dir->filePath(QStringLiteral("early.csv"));
        Write(earlyPath, early);
        TBook book;
        QCOMPARE(book.open(bookPath()), QString());
        TImportResult first = book.import({earlyPath, records});
        QCOMPARE(first.Error, QString());
        QCOMPARE(first.Files.size(), Students + 1);
        for (const TFileResult& f : first.Files)
            QVERIFY2(f.Imported && f.EditedRows == 0, qPrintable(f.Path));
        QCOMPARE(first.Files[0].NewRows, 2);
        QCOMPARE(first.Files[1].KnownRows, 2); // student 0's whole session overlaps its early save
        QCOMPARE(book.rowCount(), qint64(Students * Exercises + 1));
        const TImportResult again = book.import({records, earlyPath});
        for (const TFileResult& f : again.Files)
            QCOMPARE(f.NewRows, 0);
        QCOMPARE(book.rowCount(), qint64(Students * Exercises + 1));

        const QString code = QString::fromStdString(rlc::EncodeAssignment(Assignment));
        const QVector<TStudentLine> students = book.students();
        QCOMPARE(students.size(), Students);
        for (int i = 0; i < Students; ++i) {
            int right = 0;
            for (int k = 1; k <= Exercises; ++k)
                right += WrongOf(i, k).empty() ? 1 : 0;
            const TStudentLine& l = students[i];
            QCOMPARE(l.Student, StudentName(i));
            QCOMPARE(l.Assignment, code);
            QCOMPARE(l.Sessions, 1);
            QCOMPARE(l.Judged, Exercises);
            QCOMPARE(l.Viewed, i == 7 ? 1 : 0);
            QCOMPARE(l.Right, right);
            QCOMPARE(l.Score, qRound(100.0 * right / Exercises));
            QCOMPARE(l.Edited, 0);
        }
        // Student 0: Q wrong in exercise 2, fL in 3; student 5: fL in 1 and 4, Q in 2.
        QCOMPARE(students[0].Right, 2);
        QCOMPARE(students[5].Right, 1);

        // fL is wrong where (i + k) % 3 == 0: 40 of the 120 judged exercises; Q in the 6 of
        // every fifth student's second; every other quantity always right.
        for (const QString& assignment : {code, QString()}) {
            const QVector<TQuantityLine> quantities = book.quantities(assignment);
            QCOMPARE(quantities.size(), 13);
            int toFind = 0; // of L, C and fr, one per exercise
            for (const TQuantityLine& q : quantities) {
                const bool oneOfThree = q.Quantity == "L" || q.Quantity == "C" || q.Quantity == "fr";
                toFind += oneOfThree ? q.Asked : 0;
                if (!oneOfThree)
                    QCOMPARE(q.Asked, Students * Exercises);
                const int wrong = q.Quantity == QLatin1String("fL") ? 40 : q.Quantity == QLatin1String("Q") ? 6 : 0;
                QVERIFY2(q.Wrong == wrong, qPrintable(q.Quantity));
                QCOMPARE(q.Percent, qRound(100.0 * wrong / q.Asked));
            }
            QCOMPARE(toFind, Students * Exercises);
        }
        QVERIFY(book.quantities(QStringLiteral("NOASSIGN")).isEmpty());

        // Exercise k: right for the students without fL wrong, and without Q wrong in 2.
        const int expected[Exercises] = {20, 20 - 4, 20, 20};
        const QVector<TExerciseLine> exercises = book.exercises(code);
        QCOMPARE(exercises.size(), Exercises);
        for (int k = 1; k <= Exercises; ++k) {
            QCOMPARE(exercises[k - 1].Exercise, k);
            QCOMPARE(exercises[k - 1].Students, Students);
            QCOMPARE(exercises[k - 1].Right, expected[k - 1]);
        }
        QCOMPARE(book.assignments(), QStringList{code});
    }

    // An edited row is stored and marked, and never right; a foreign CSV and an unreadable
    // name are refused by name while the other files go in.
    void editedAndForeign()
    {
        QFile f(records + QStringLiteral("/student1.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Exercise 1, all right, with a given value that is not its seed's.
        const QByteArray edited = WithCell(f.readAll(), 1, "VS", "181");
        const QString editedPath = dir->filePath(QStringLiteral("edited.csv"));
        const QString foreignPath = dir->filePath(QStringLiteral("marks.csv"));
        Write(editedPath, edited);
        Write(foreignPath, "name,mark\r\nAnn,5\r\n");
        TBook book;
        QCOMPARE(book.open(bookPath()), QString());
        const TImportResult result = book.import(
            {foreignPath, editedPath, dir->filePath(QStringLiteral("missing.csv")), records + "/student2.csv"});
        QCOMPARE(result.Error, QString());
        QCOMPARE(result.Files.size(), 4);
        QVERIFY(!result.Files[0].Imported);
        QCOMPARE(result.Files[0].Refusal.Kind, rlc::TRefusalKind::Foreign);
        QVERIFY(result.Files[1].Imported);
        QCOMPARE(result.Files[1].EditedRows, 1);
        QVERIFY(!result.Files[2].Imported);
        QVERIFY(!result.Files[2].Reason.isEmpty());
        QVERIFY(result.Files[3].Imported);
        QCOMPARE(book.rowCount(), qint64(2 * Exercises));
        const QVector<TStudentLine> students = book.students();
        QCOMPARE(students.size(), 2);
        QCOMPARE(students[0].Student, StudentName(1));
        QCOMPARE(students[0].Edited, 1);
        QCOMPARE(students[0].Judged, Exercises);
        QCOMPARE(students[0].Right, 2); // exercise 2 has fL wrong, exercise 1 is edited
        // The edited row counts wrong in each of its 11 values to fill in; besides, fL is
        // wrong in student 1's exercise 2 and student 2's 1 and 4.
        int wrong = 0;
        for (const TQuantityLine& q : book.quantities()) {
            wrong += q.Wrong;
            if (q.Quantity == QLatin1String("fL"))
                QCOMPARE(q.Wrong, 1 + 1 + 2);
        }
        QCOMPARE(wrong, rlc::ValuesToFill + 3);
    }

    // Another program holding the write lock: a clear message after the short wait, and
    // the book as it was.
    void busyBook()
    {
        {
            TBook book;
            QCOMPARE(book.open(bookPath()), QString());
        }
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(bookPath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            TBook book;
            QCOMPARE(book.open(bookPath()), QString());
            const TImportResult result = book.import({records + "/student3.csv"});
            QVERIFY2(result.Error.contains(QLatin1String("is busy")), qPrintable(result.Error));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            QCOMPARE(book.rowCount(), qint64(0));
            QCOMPARE(book.import({records + "/student3.csv"}).Error, QString());
            QCOMPARE(book.rowCount(), qint64(Exercises));
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Another program writing for a moment: the import waits for it and then goes in.
    void briefLockWaitedFor()
    {
        {
            TBook book;
            QCOMPARE(book.open(bookPath()), QString());
        }
        std::promise<bool> locked;
        std::thread peer([&, path = bookPath()] {
            const QString name = QUuid::createUuid().toString();
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                other.setDatabaseName(path);
                QSqlQuery q(other);
                const bool held = other.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                locked.set_value(held);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                q.exec(QStringLiteral("ROLLBACK"));
                q.finish();
                other.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        const bool held = locked.get_future().get();
        TBook book;
        const QString opened = book.open(bookPath());
        const TImportResult result = book.import({records + "/student5.csv"});
        peer.join();
        QVERIFY(held);
        QCOMPARE(opened, QString());
        QCOMPARE(result.Error, QString());
        QCOMPARE(book.rowCount(), qint64(Exercises));
    }

    // A book of a newer program, or a file that is no book: refused and left as it is.
    void refusedBooks()
    {
        {
            TBook book;
            QCOMPARE(book.open(bookPath()), QString());
        }
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(bookPath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(
                q.exec(QStringLiteral("UPDATE book_info SET value = '%1' WHERE name = 'schema'").arg(BookSchema + 1)));
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        const QByteArray before = Digest(bookPath());
        TBook book;
        const QString error = book.open(bookPath());
        QVERIFY2(error.contains(QLatin1String("newer version")), qPrintable(error));
        QVERIFY(!book.isOpen());
        QCOMPARE(Digest(bookPath()), before);

        const QString text = dir->filePath(QStringLiteral("notes.txt"));
        Write(text, "not a database at all\n");
        QVERIFY2(book.open(text).contains(QLatin1String("no class book")), qPrintable(book.open(text)));
        QCOMPARE(Digest(text), QCryptographicHash::hash("not a database at all\n", QCryptographicHash::Sha256));
        QVERIFY(book.open(dir->path()).contains(QLatin1String("no regular file")));
    }

    void networkFileSystems_data()
    {
        QTest::addColumn<long>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("NFS") << 0x6969L << "NFS";
        QTest::newRow("CIFS") << long(0xFF534D42UL) << "SMB/CIFS";
        QTest::newRow("SMB2") << long(0xFE534D42UL) << "SMB2";
        QTest::newRow("Ceph") << 0x00C36400L << "Ceph";
        QTest::newRow("ext4") << 0xEF53L << "";
        QTest::newRow("tmpfs") << 0x01021994L << "";
    }
    // Through the seam: the book is refused on a network file system and not even made.
    void networkFileSystems()
    {
        QFETCH(long, type);
        QFETCH(QString, name);
        QCOMPARE(NetworkFileSystemName(type), name);
        TBook book;
        const QString error = book.open(bookPath(), [type](const QString&) { return std::optional<long>(type); });
        if (name.isEmpty()) {
            QCOMPARE(error, QString());
        } else {
            QVERIFY2(error.contains(name) && error.contains(QLatin1String("network file system")), qPrintable(error));
            QVERIFY(!QFile::exists(bookPath()));
        }
    }

    void exportRules()
    {
        TStudentLine l;
        l.Student = QStringLiteral("=HYPERLINK(\"x\")");
        l.Assignment = QStringLiteral("K7Q2M-4XD9P");
        l.Judged = 3;
        l.Right = 1;
        l.Score = 33;
        QCOMPARE(StudentsCsv({l}).split(QStringLiteral("\r\n"))[1],
                 QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\",\"K7Q2M-4XD9P\",0,3,0,0,1,33,0"));
        QCOMPARE(CsvText(QStringLiteral("-5")), QStringLiteral("\"-5\""));
        QCOMPARE(CsvText(QStringLiteral("-x")), QStringLiteral("\"'-x\""));
    }

    // The built binary killed while it writes a large import: the book passes its integrity
    // check and holds the rows it held before.
    void killedImport()
    {
        {
            TBook book;
            QCOMPARE(book.open(bookPath()), QString());
            QCOMPARE(book.import({records + "/student4.csv"}).Error, QString());
        }
        const QString large = dir->filePath(QStringLiteral("large.csv"));
        {
            const rlc::TAssignment assignment{99, 99, rlc::TAssignmentCircuits::Both, true, true};
            TStudentSession s(assignment, "Large", "large");
            // An assignment ends after its last exercise: the student starts it again.
            for (int k = 0; k < 60000; ++k) {
                if (k > 0 && k % assignment.Count == 0)
                    s.Again();
                s.Judge({});
            }
            Write(large, QByteArray::fromStdString(s.Csv()));
        }
        QProcess p;
        p.setProgram(QStringLiteral(QUORVEL_BINARY));
        p.setArguments({QStringLiteral("--class-book"), bookPath(), QStringLiteral("--import"), large});
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start();
        QVERIFY(p.waitForStarted());
        // The import writes its rows into the write-ahead log before it commits.
        const QString wal = bookPath() + QStringLiteral("-wal");
        bool writing = false;
        for (int i = 0; i < 6000 && p.state() == QProcess::Running; ++i) {
            if (QFileInfo(wal).size() > 2 * 1024 * 1024) {
                writing = true;
                break;
            }
            QTest::qSleep(5);
        }
        QVERIFY2(writing, "the import ended before it was seen writing");
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        TBook book;
        QCOMPARE(book.open(bookPath()), QString());
        QCOMPARE(book.rowCount(), qint64(Exercises));
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            raw.setDatabaseName(bookPath());
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            raw.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

QTEST_GUILESS_MAIN(TClassBookTest)
#include "classbook_test.moc"
