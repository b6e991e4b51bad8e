// The record of a session through the window: its rows after a scripted session, Test >
// Save record, the journal on disk and its clean-up, and the seeded exercises.
// Runs with TZ set to central European time (see CMakeLists.txt), so that the offsets of
// the rows are known.
#include "fixture.h"

#include "journal.h"
#include "quorvel.h"
#include "recordfile.h"
#include "sessionrecord.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <deque>
#include <memory>

namespace {

constexpr std::uint64_t Seed = 20261222;

QByteArray Version() { return QByteArray::fromStdString(std::string(rlc::ProgramVersion())); }

// Half an hour before summer time begins in central Europe; every reading 20 minutes later.
class TTickingClock {
public:
    QDateTime operator()() { return Start.addSecs(20 * 60 * ticks_++); }
    static inline const QDateTime Start = QDateTime(QDate(2027, 3, 28), QTime(0, 30), Qt::UTC);

private:
    int ticks_ = 0;
};

} // namespace

class SessionRecordTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TfQuorvel> window;
    std::shared_ptr<TTickingClock> clock;

    void open(std::optional<std::uint64_t> seed = Seed)
    {
        window = std::make_unique<TfQuorvel>(rlc::TNumberFormat{".", ","});
        clock = std::make_shared<TTickingClock>();
        window->sessionRecord().setClock([c = clock] { return (*c)(); });
        window->useSessionIds([n = 0]() mutable { return "session-" + std::to_string(++n); });
        if (seed)
            window->UseSeed(*seed);
        window->show();
    }
    void press() { QTest::mouseClick(window->btStart, Qt::LeftButton); }
    QLineEdit* field(int i) const { return FieldsOf(*window)[i]; }
    void type(int position, const QString& text)
    {
        field(position)->clear();
        QTest::keyClicks(field(position), text);
    }
    // Every box to fill in typed right, as the window would show the answer.
    void typeAll() { TypeAllAnswers(*window, {".", ","}); }
    const rlc::TRecord& record() const { return window->sessionRecord().record(); }

private slots:
    void initTestCase()
    {
        // The offsets below are those of central European time, and change at 01:00 UTC.
        const QDateTime winter = TTickingClock::Start;
        QCOMPARE(winter.toLocalTime().offsetFromUtc(), 3600);
        QCOMPARE(winter.addSecs(3600).toLocalTime().offsetFromUtc(), 7200);
    }
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void scriptedSessionAsCsv()
    {
        TDialogRecorder dialogs;
        open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits (seed 20261222)"));

        // 1: all right.
        press();
        typeAll();
        press();
        // 2: a wrong, an empty, a number with a sign, and an unreadable entry mended after
        // its report; the failed press is no row.
        press();
        typeAll();
        type(rlc::posXL, QStringLiteral("1"));
        type(rlc::posZ, QString());
        type(rlc::posBW, QStringLiteral("-.5"));
        type(rlc::posQ, QStringLiteral("=1+2"));
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(record().Rows().size(), size_t(1));
        type(rlc::posQ,
             QStringLiteral("+") + QString::fromStdString(rlc::FormatValue(window->answers()[rlc::posQ], 2)));
        press();
        // 3: posed with View on; 4: posed with View off, then viewed.
        window->mOptionsView->trigger();
        press();
        window->mOptionsView->trigger();
        press();
        window->mOptionsView->trigger();
        press();
        QCOMPARE(window->exerciseOnScreen().Outcome, rlc::TOutcome::Viewed);

        // Every row names the session, the number format it was typed in and the version.
        const QByteArray tail = ",4,\"session-2\",\".\",\",\",\"" + Version() + "\",";
        // A free session: no student, no assignment.
        const QByteArray free = ",\"\",\"\"\r\n";
        const QByteArray expected =
            QByteArray(R"("sequence","time","outcome","circuit","case","seed","exercise",)"
                       R"("VS","R","L","C","XL","XC","Z","fr","I","Q","BW","fL","fH","VL or IL","VC or IC",)"
                       R"("typed L","typed C","typed XL","typed XC","typed Z","typed fr","typed I","typed Q",)"
                       R"("typed BW","typed fL","typed fH","typed VL or IL","typed VC or IC",)"
                       R"("right L","right C","right XL","right XC","right Z","right fr","right I","right Q",)"
                       R"("right BW","right fL","right fH","right VL or IL","right VC or IC",)"
                       R"("all right","questions","correct","success","schema","session","decimal separator",)"
                       R"("group separator","version","right values","student","assignment")"
                       "\r\n") +
            R"(1,"2027-03-28T01:30:00+01:00","judged","series RLC",2,20261222,1,180,30,0.5,)"
            R"(18.0533985154416,166.42000000000002,166.42,30,53,6,5.5473333333333334,9.554140127388536,)"
            R"(48.22292993630573,57.77707006369427,998.5200000000001,998.52,"0.5","18.05","166.42",)"
            R"("166.42","30","53","6","5.55","9.55","48.22","57.78","998.52","998.52",1,1,1,1,1,1,1,1,)"
            R"(1,1,1,1,1,1,1,1,100)" +
            tail + "11" + free +
            R"(2,"2027-03-28T01:50:00+01:00","judged","series RLC",3,20261222,2,210,350,)"
            R"(0.6260740299984624,20,176.9285208775655,176.92852087756546,350,45,0.6,)"
            R"(0.5055100596501871,89.01899999999998,0.4905000000000115,89.50949999999999,)"
            R"(106.1571125265393,106.15711252653928,"0.63","20","1","176.93","","45","0.6","+0.51",)"
            R"("-.5","0.49","89.51","106.16","106.16",1,1,0,1,0,1,1,1,0,1,1,1,1,0,2,1,50)" +
            tail + "8" + free +
            R"(3,"2027-03-28T03:10:00+02:00","viewed","series RLC",2,20261222,3,20,740,0.8,)"
            R"(1.2227536657024094,808.864,808.864,740,161,0.02702702702702703,1.0930594594594596,)"
            R"(147.29299363057322,87.35350318471339,234.6464968152866,21.86118918918919,)"
            R"(21.86118918918919,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)" +
            tail + free +
            R"(4,"2027-03-28T03:30:00+02:00","viewed","parallel RLC",1,20261222,4,70,430,0.5,10,)"
            R"(223.60679774997902,223.60679774997894,429.99999999999994,71.2123559713309,)"
            R"(0.16279069767441862,1.9230184606498186,37.031550881350924,52.69658053065543,)"
            R"(89.72813141200635,0.31304951684997046,0.3130495168499706,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)" +
            tail + free;
        QCOMPARE(window->sessionRecord().csv(), expected);
        QCOMPARE(dialogs.shown.size(), size_t(1));

        // Test > New starts a new record, and the seed's exercise 1 again.
        window->mOptionsView->trigger();
        window->mTestNew->trigger();
        QVERIFY(record().Rows().empty());
        QCOMPARE(window->sessionRecord().csv(), expected.left(expected.indexOf("\r\n") + 2));
        press();
        QCOMPARE(window->exerciseOnScreen().Values.VS, 180.0);
        QCOMPARE(window->exerciseOnScreen().Values.R, 30.0);
        QCOMPARE(window->exerciseOnScreen().Values.fr, 53.0);
    }

    // A row's time is local with its offset on both sides of both changes of summer time;
    // in autumn the hour from 02:00 comes twice and the offset tells the two apart.
    void timeStampsAcrossDaylightSaving_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("written");
        const auto utc = [](int month, int day, int hour, int minute, int second) {
            return QDateTime(QDate(2027, month, day), QTime(hour, minute, second), Qt::UTC);
        };
        QTest::newRow("before spring") << utc(3, 28, 0, 59, 59) << "2027-03-28T01:59:59+01:00";
        QTest::newRow("spring") << utc(3, 28, 1, 0, 0) << "2027-03-28T03:00:00+02:00";
        QTest::newRow("summer, 02:30") << utc(10, 31, 0, 30, 0) << "2027-10-31T02:30:00+02:00";
        QTest::newRow("before autumn") << utc(10, 31, 0, 59, 59) << "2027-10-31T02:59:59+02:00";
        QTest::newRow("autumn") << utc(10, 31, 1, 0, 0) << "2027-10-31T02:00:00+01:00";
        QTest::newRow("winter, 02:30") << utc(10, 31, 1, 30, 0) << "2027-10-31T02:30:00+01:00";
        QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << "1970-01-01T01:00:00+01:00";
    }
    void timeStampsAcrossDaylightSaving()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(rlc::IsoTime(TimeStampOf(moment))), written);
    }
    // Every quarter of an hour of a year, the offset is the one Qt's local time gives.
    void timeStampOffsetsAreQtsLocalOnes()
    {
        const QDateTime start(QDate(2027, 1, 1), QTime(0, 7, 30), Qt::UTC);
        for (int quarter = 0; quarter < 365 * 96; ++quarter) {
            const QDateTime moment = start.addSecs(qint64(quarter) * 900);
            const rlc::TTimeStamp stamp = TimeStampOf(moment);
            QCOMPARE(stamp.UtcSeconds, moment.toSecsSinceEpoch());
            if (stamp.OffsetSeconds != moment.toLocalTime().offsetFromUtc())
                QFAIL(qPrintable(moment.toString(Qt::ISODate)));
        }
    }
    void withoutSeedTheCaptionAndTheRowsHaveNone()
    {
        open(std::nullopt);
        QCOMPARE(window->windowTitle(), QStringLiteral("Electronics: RLC circuits"));
        QVERIFY(!window->seed());
        press();
        window->mOptionsView->trigger();
        press();
        QCOMPARE(record().Rows().size(), size_t(1));
        QVERIFY(!record().Rows()[0].Seed);
    }

    // Exercise k is the seed's exercise k whatever came before it in the session.
    void seededExerciseKeepsItsNumber()
    {
        open();
        std::vector<rlc::TAnswers> plain;
        for (int k = 1; k <= 3; ++k) {
            press();
            plain.push_back(window->answers());
            window->mOptionsView->trigger();
            press();
            window->mOptionsView->trigger();
        }

        TDialogRecorder dialogs;
        open();
        window->mOptionsView->trigger();
        window->mCircuitsRLC1->trigger(); // exercise 1: parallel only
        press();
        QCOMPARE(window->exerciseOnScreen().CircuitType, rlc::ctParallel);
        QVERIFY(window->answers() != plain[0]);
        window->mCircuitsRLC1->trigger();
        dir->remove(QStringLiteral("RLC1.jpg")); // exercise 2: its picture fails
        dir->remove(QStringLiteral("RLC2.jpg"));
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(window->exerciseOnScreen().Number, 2);
        dir->writeAllPictures();
        press();
        QCOMPARE(window->exerciseOnScreen().Number, 3);
        QCOMPARE(window->answers(), plain[2]);

        window->mTestNew->trigger();
        press();
        QCOMPARE(window->answers(), plain[0]);
    }

    void saveRecord()
    {
        TDialogRecorder dialogs;
        open();
        press();
        typeAll();
        press();
        const QString path = dir->path(QStringLiteral("record.csv"));
        {
            TChooser chooser(path);
            window->mTestSaveRecord->trigger();
            QCOMPARE(chooser.suggested.size(), 1);
            QVERIFY2(chooser.suggested[0].endsWith(QStringLiteral("/record-2027-03-28-0150.csv")),
                     qPrintable(chooser.suggested[0]));
        }
        // Saved: the one box says where, with the full path.
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Information);
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("The record was saved to\n") + QDir::toNativeSeparators(path));
        dialogs.shown.clear();
        const QByteArray saved = window->sessionRecord().csv();
        QCOMPARE(ReadAll(path), saved);

        press();
        window->mOptionsView->trigger();
        press();
        QCOMPARE(record().Rows().size(), size_t(2));
        {
            TChooser cancelled{QString()};
            window->mTestSaveRecord->trigger();
        }
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(ReadAll(path), saved);

        // Under a regular file no folder can be made, not even by root.
        const QString impossible = path + QStringLiteral("/new.csv");
        {
            TChooser chooser(impossible);
            window->mTestSaveRecord->trigger();
        }
        QCOMPARE(dialogs.shown.size(), size_t(1));
        const TShownBox& box = dialogs.shown[0];
        QCOMPARE(box.caption, QStringLiteral("Save record"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY2(box.text.startsWith(QStringLiteral("The record could not be saved to ") + impossible + ":\n"),
                 qPrintable(box.text));
        const QString reason = box.text.section('\n', 1);
        QVERIFY2(reason.size() > 3 && reason != QStringLiteral("Unknown error"), qPrintable(reason));
        QCOMPARE(ReadAll(path), saved);
        QCOMPARE(QDir(dir->path(".")).entryList(QDir::Files | QDir::Hidden).filter("record"),
                 QStringList{"record.csv"});

        // Over the earlier file, whole.
        {
            TChooser chooser(path);
            window->mTestSaveRecord->trigger();
        }
        QCOMPARE(dialogs.shown.size(), size_t(2));
        QCOMPARE(dialogs.shown[1].icon, QMessageBox::Information);
        QCOMPARE(ReadAll(path), window->sessionRecord().csv());
        QVERIFY(ReadAll(path).size() > saved.size());
    }

    void journalHoldsEveryRowAtOnce()
    {
        TDialogRecorder dialogs;
        open();
        const QString folder = dir->path(QStringLiteral("data/quorvel"));
        window->sessionRecord().keepJournal(folder);
        press();
        QVERIFY(window->sessionRecord().journalPath().isEmpty()); // nothing judged yet
        typeAll();
        press();
        const QString first = window->sessionRecord().journalPath();
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QVERIFY2(IsJournalName(QFileInfo(first).fileName()), qPrintable(first));
        QCOMPARE(ReadAll(first), window->sessionRecord().csv());
        press();
        press();
        QCOMPARE(ReadAll(first), window->sessionRecord().csv());
        const QByteArray firstRecord = ReadAll(first);

        // A new record, a new journal; the old one stays as it was.
        window->mTestNew->trigger();
        press();
        window->mOptionsView->trigger();
        press();
        const QString second = window->sessionRecord().journalPath();
        QVERIFY(second != first);
        QCOMPARE(ReadAll(second), window->sessionRecord().csv());
        QCOMPARE(ReadAll(first), firstRecord);
        QVERIFY(dialogs.shown.empty());
    }

    // Typed while the button reads Check, View on (View), View off again (Next), Next: the
    // first exercise ends in a left row with what was typed, in the journal and in the saved
    // record. Test > New and closing the window leave an exercise alike.
    void anExerciseMovedOnFromIsLeft()
    {
        TDialogRecorder dialogs;
        open();
        const QString folder = dir->path(QStringLiteral("journals"));
        window->sessionRecord().keepJournal(folder);
        press();
        type(rlc::posXL, QStringLiteral("12.5"));
        type(rlc::posZ, QStringLiteral("=1+2"));
        window->mOptionsView->trigger();
        QCOMPARE(window->btStart->text(), QStringLiteral("View"));
        type(rlc::posXC, QStringLiteral("3"));
        window->mOptionsView->trigger();
        QCOMPARE(window->btStart->text(), QStringLiteral("Next"));
        press();
        QCOMPARE(window->exerciseOnScreen().Number, 2);
        QCOMPARE(record().Rows().size(), size_t(1));
        const rlc::TRecordRow& row = record().Rows()[0];
        QCOMPARE(row.Exercise.Outcome, rlc::TOutcome::Left);
        QCOMPARE(row.Exercise.Number, 1);
        QCOMPARE(row.Exercise.Typed[rlc::posXL], std::string("12.5"));
        QCOMPARE(row.Exercise.Typed[rlc::posXC], std::string("3"));
        QCOMPARE(row.Session, std::string("session-2"));
        const QByteArray line = QByteArray::fromStdString(rlc::RecordLine(row));
        QVERIFY2(line.contains(",\"left\",\"series RLC\",2,20261222,1,"), line.constData());
        QVERIFY2(line.contains("\"12.5\",\"3\",\"'=1+2\",\"53\",\"\""), line.constData());
        // No verdicts and no score: thirteen, one and three empty fields before the schema.
        QVERIFY2(line.contains(",,,,,,,,,,,,,,,,,,4,\"session-2\""), line.constData());
        const QString journal = window->sessionRecord().journalPath();
        QCOMPARE(ReadAll(journal), window->sessionRecord().csv());
        const QString saved = dir->path(QStringLiteral("record.csv"));
        {
            TChooser chooser(saved);
            window->mTestSaveRecord->trigger();
        }
        QCOMPARE(ReadAll(saved), window->sessionRecord().csv());
        QVERIFY(ReadAll(saved).endsWith(line));
        // The score counts it in no way: posed, so asked, but neither right nor wrong.
        QCOMPARE(window->questionCount(), 2);
        QCOMPARE(window->correctCount(), 0);
        QVERIFY(window->edCorrect->text().isEmpty());

        // Test > New: exercise 2, typed into, is left in the old journal.
        type(rlc::posI, QStringLiteral("0.5"));
        window->mTestNew->trigger();
        const QList<QByteArray> old = ReadAll(journal).split('\n');
        QCOMPARE(old.size(), 4); // header, two rows, and nothing after the last line end
        QVERIFY2(old[2].contains(",\"left\",") && old[2].contains("\"0.5\"") && old[2].contains("\"session-2\""),
                 old[2].constData());
        QVERIFY(record().Rows().empty());

        // Closing the window: the exercise being answered is left in the new journal.
        press();
        type(rlc::posXL, QStringLiteral("7"));
        window->close();
        QCOMPARE(record().Rows().size(), size_t(1));
        QCOMPARE(record().Rows()[0].Exercise.Outcome, rlc::TOutcome::Left);
        QCOMPARE(record().Rows()[0].Session, std::string("session-3"));
        const QString second = window->sessionRecord().journalPath();
        QVERIFY(second != journal);
        QCOMPARE(ReadAll(second), window->sessionRecord().csv());
        // Only the confirmation of the save was shown.
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Information);
    }

    void journalThatCannotBeWrittenIsReportedOnce()
    {
        TDialogRecorder dialogs;
        open();
        dir->writeBytes(QStringLiteral("data"), "a file, not a folder");
        window->sessionRecord().keepJournal(dir->path(QStringLiteral("data/quorvel")));
        window->mOptionsView->trigger();
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Journal"));
        QCOMPARE(dialogs.shown[0].icon, QMessageBox::Warning);
        QCOMPARE(dialogs.shown[0].format, Qt::PlainText);
        QVERIFY2(dialogs.shown[0].text.contains(dir->path(QStringLiteral("data/quorvel"))),
                 qPrintable(dialogs.shown[0].text));
        press();
        press();
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(record().Rows().size(), size_t(3));
        QCOMPARE(window->exerciseOnScreen().Number, 3);
    }

    void oldJournalsAreRemoved()
    {
        const QDateTime now(QDate(2027, 6, 1), QTime(12, 0), Qt::UTC);
        struct TFile {
            const char* name;
            int ageDays;
            bool kept;
        };
        const TFile files[] = {
            {"journal-20270401-101500.csv", 31, false},
            {"journal-20270401-101500-2.csv", 45, false},
            {"journal-20270502-101500.csv", 29, true},
            {"journal-20270601-110000.csv", 0, true},
            {"notes.csv", 400, true},
            {"journal-old.csv", 400, true},
            {"journal-20270401-101500.csv.bak", 400, true},
        };
        for (const TFile& f : files) {
            dir->writeBytes(QString::fromLatin1(f.name), "x");
            QFile file(dir->path(QString::fromLatin1(f.name)));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addDays(-f.ageDays).addSecs(-60), QFileDevice::FileModificationTime));
        }
        // Journal names that are no files of ours: a link (to an old file) and a folder.
        QVERIFY(QFile::link(dir->path("notes.csv"), dir->path("journal-20270401-101501.csv")));
        QVERIFY(QDir().mkdir(dir->path("journal-20270401-101502.csv")));
        RemoveOldJournals(FileSystemPath(dir->path(QStringLiteral("."))), now);
        for (const TFile& f : files)
            QVERIFY2(QFile::exists(dir->path(QString::fromLatin1(f.name))) == f.kept, f.name);
        QVERIFY(QFileInfo(dir->path("journal-20270401-101501.csv")).isSymLink());
        QVERIFY(QFileInfo(dir->path("journal-20270401-101502.csv")).isDir());
        RemoveOldJournals(FileSystemPath(dir->path(QStringLiteral("missing"))), now);
        RemoveOldJournals({}, now);
    }
};

QTEST_MAIN(SessionRecordTest)
#include "sessionrecord_test.moc"
