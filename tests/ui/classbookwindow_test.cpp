// The Class book window over a book of 30 students' records: its three views and chart
// against the figures counted by hand, import by dropping, CSV export, the busy book, and
// the book's file kept in the settings and refused on a network file system.
#include "classbookchart.h"
#include "classbookwindow.h"
#include "fixture.h"
#include "language.h"
#include "scriptedrecords.h"
#include "settings.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QMimeData>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <memory>

using ClassBookTest::Exercises;
using ClassBookTest::Students;
using ClassBookTest::WrongOf;

namespace {

// A second assignment, done by one student with fL wrong in both exercises: it changes
// the figures for all assignments and none of the first one's.
const rlc::TAssignment Other{815, 2, rlc::TAssignmentCircuits::Both, true, false};

QString Code(const rlc::TAssignment& a) { return QString::fromStdString(rlc::EncodeAssignment(a)); }

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString Cell(const QAbstractItemModel* model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

// Answers the window's file choices and restores them afterwards.
class TChoices {
public:
    TChoices() : previous_(ClassBookChoosers()) {}
    ~TChoices() { ClassBookChoosers() = previous_; }
    TChoices(const TChoices&) = delete;
    TChoices& operator=(const TChoices&) = delete;

private:
    TClassBookChoosers previous_;
};

void Drop(QWidget& window, const QList<QUrl>& urls, bool* accepted)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    *accepted = enter.isAccepted();
    if (!*accepted)
        return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

} // namespace

class TClassBookWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString records; // the 30 students' records
    QString other;   // the second assignment's record

    QString bookPath() const { return dir->filePath(QStringLiteral("book.sqlite")); }

private slots:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        records = dir->filePath(QStringLiteral("records"));
        QVERIFY(QDir().mkpath(records));
        ClassBookTest::ClassRecords([&](int i, const std::string& csv) {
            Write(records + QStringLiteral("/student%1.csv").arg(i), QByteArray::fromStdString(csv));
        });
        ClassBookTest::TStudentSession s(Other, "=SUM(A1)", "other-session");
        for (int k = 1; k <= 2; ++k)
            s.Judge({rlc::posFL});
        other = dir->filePath(QStringLiteral("other.csv"));
        Write(other, QByteArray::fromStdString(s.Csv()));
    }

    void init() { Settings::SetClassBookPath(bookPath()); }

    void cleanup()
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(bookPath() + QLatin1String(suffix));
    }

    // The folder through its button, the other record through the files button: every
    // view, the chart and the choice of assignment against the rule of WrongOf.
    void thirtyStudentsInTheViews()
    {
        TDialogRecorder dialogs;
        TChoices choices;
        ClassBookChoosers().Folder = [&](QWidget*) { return records; };
        ClassBookChoosers().Records = [&](QWidget*) { return QStringList{other}; };
        TfClassBook window;
        window.btImportFolder->click();
        window.btImportFiles->click();
        QVERIFY(dialogs.shown.empty());
        QVERIFY2(window.laStatus->text().contains(QLatin1String("new rows: 2;")), qPrintable(window.laStatus->text()));
        QVERIFY(!window.lwRefused->isVisibleTo(&window));

        // Per student: sorted by name, the other assignment's student ("=SUM(A1)") first.
        const QAbstractItemModel* students = window.tvStudents->model();
        QCOMPARE(students->rowCount(), Students + 1);
        QCOMPARE(Cell(students, 0, 0), QStringLiteral("=SUM(A1)"));
        QCOMPARE(Cell(students, 0, 6), QStringLiteral("0"));
        for (int i = 0; i < Students; ++i) {
            int right = 0;
            for (int k = 1; k <= Exercises; ++k)
                right += WrongOf(i, k).empty() ? 1 : 0;
            const int row = i + 1;
            QCOMPARE(Cell(students, row, 0), QString::fromStdString(ClassBookTest::StudentName(i)));
            QCOMPARE(Cell(students, row, 1), Code(ClassBookTest::ClassAssignment));
            QCOMPARE(Cell(students, row, 2), QStringLiteral("1"));
            QCOMPARE(Cell(students, row, 3), QString::number(Exercises));
            QCOMPARE(Cell(students, row, 4), i == 7 ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(Cell(students, row, 6), QString::number(right));
            QCOMPARE(Cell(students, row, 7), QStringLiteral("%1 %").arg(qRound(100.0 * right / Exercises)));
            QCOMPARE(Cell(students, row, 8), QStringLiteral("0"));
        }
        QCOMPARE(Cell(students, 1, 7), QStringLiteral("50 %")); // student 0: Q wrong in 2, fL in 3
        QCOMPARE(Cell(students, 6, 7), QStringLiteral("25 %")); // student 5: fL in 1 and 4, Q in 2

        // Per quantity: all assignments first, then the first alone.
        const QAbstractItemModel* quantities = window.tvQuantities->model();
        struct TCase {
            int choice;
            int fLWrong, fLAsked, QWrong;
        };
        const int asked = Students * Exercises;
        for (const TCase& c : {TCase{0, 40 + 2, asked + 2, 6}, TCase{1, 40, asked, 6}}) {
            const int at =
                c.choice == 0 ? 0 : window.cbQuantityAssignment->findData(Code(ClassBookTest::ClassAssignment));
            QVERIFY(at >= 0);
            window.cbQuantityAssignment->setCurrentIndex(at);
            QCOMPARE(quantities->rowCount(), 13);
            int fL = -1;
            for (int r = 0; r < quantities->rowCount(); ++r) {
                const QString name = Cell(quantities, r, 0);
                const int wrong = Cell(quantities, r, 2).toInt();
                if (name == QLatin1String("fL")) {
                    fL = r;
                    QCOMPARE(Cell(quantities, r, 1), QString::number(c.fLAsked));
                    QCOMPARE(wrong, c.fLWrong);
                } else {
                    QCOMPARE(wrong, name == QLatin1String("Q") ? c.QWrong : 0);
                }
            }
            QVERIFY(fL >= 0);
            const int percent = qRound(100.0 * c.fLWrong / c.fLAsked);
            QCOMPARE(Cell(quantities, fL, 3), QStringLiteral("%1 %").arg(percent));
            // The chart: one bar per row of the table, the headline on the worst.
            TClassBookChart* chart = window.chart();
            QCOMPARE(chart->headline(), QStringLiteral("fL wrong in %1 % of exercises").arg(percent));
            QCOMPARE(chart->series()->barSets().size(), 1);
            const QBarSet* bars = chart->series()->barSets().first();
            QCOMPARE(bars->count(), 13);
            QCOMPARE(bars->at(fL), double(percent));
            QCOMPARE(chart->categories()->categories().at(fL), QStringLiteral("fL"));
        }
        QVERIFY(window.tvQuantities->model()->headerData(0, Qt::Horizontal).isValid());

        // Per exercise: right for those without fL wrong, and without Q wrong in 2.
        QCOMPARE(window.cbExerciseAssignment->count(), 2);
        window.cbExerciseAssignment->setCurrentIndex(
            window.cbExerciseAssignment->findText(Code(ClassBookTest::ClassAssignment)));
        const QAbstractItemModel* exercises = window.tvExercises->model();
        const int expected[Exercises] = {20, 20 - 4, 20, 20};
        QCOMPARE(exercises->rowCount(), Exercises);
        for (int k = 1; k <= Exercises; ++k) {
            QCOMPARE(Cell(exercises, k - 1, 0), QString::number(k));
            QCOMPARE(Cell(exercises, k - 1, 1), QString::number(Students));
            QCOMPARE(Cell(exercises, k - 1, 2), QString::number(expected[k - 1]));
        }
        window.cbExerciseAssignment->setCurrentIndex(window.cbExerciseAssignment->findText(Code(Other)));
        QCOMPARE(exercises->rowCount(), 2);
        QCOMPARE(Cell(exercises, 0, 2), QStringLiteral("0"));

        // A second window on the same book, as after a restart: the same figures.
        TfClassBook again;
        QCOMPARE(again.tvStudents->model()->rowCount(), Students + 1);
        QCOMPARE(again.laBook->text(), QDir::toNativeSeparators(bookPath()));
    }

    // Files dropped on the window go in; a foreign one is listed by name and reason; a
    // drop of something that is no local file is not taken.
    void dropImport()
    {
        TDialogRecorder dialogs;
        const QString foreign = dir->filePath(QStringLiteral("marks.csv"));
        Write(foreign, "name,mark\r\nAnn,5\r\n");
        TfClassBook window;
        bool accepted = false;
        Drop(window, {QUrl(QStringLiteral("https://example.org/student1.csv"))}, &accepted);
        QVERIFY(!accepted);
        Drop(window,
             {QUrl::fromLocalFile(records + "/student1.csv"), QUrl::fromLocalFile(foreign),
              QUrl::fromLocalFile(records + "/student2.csv")},
             &accepted);
        QVERIFY(accepted);
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(window.book()->rowCount(), qint64(2 * Exercises));
        QCOMPARE(window.tvStudents->model()->rowCount(), 2);
        QVERIFY(window.lwRefused->isVisibleTo(&window));
        QCOMPARE(window.lwRefused->count(), 1);
        const QString line = window.lwRefused->item(0)->text();
        QVERIFY2(line.startsWith(QLatin1String("marks.csv: ")) && line.size() > 15, qPrintable(line));
        QVERIFY2(window.laStatus->text().contains(QLatin1String("Files refused: 1.")),
                 qPrintable(window.laStatus->text()));
    }

    // Each view written by Export as the record writes CSV: quoted texts, a decimal point
    // nowhere needed, the formula-like name defused; a folder as target is refused.
    void csvExport()
    {
        TDialogRecorder dialogs;
        TChoices choices;
        TfClassBook window;
        window.importPaths({records + "/student0.csv", other});
        const QString code = Code(ClassBookTest::ClassAssignment);
        const QString target = dir->filePath(QStringLiteral("export.csv"));
        QStringList suggested;
        ClassBookChoosers().Csv = [&](QWidget*, const QString& s) {
            suggested << s;
            return target;
        };
        struct TCase {
            int tab;
            QByteArray header, line;
        };
        const TCase cases[] = {
            {0, "\"student\",\"assignment\",\"sessions\",\"judged\",\"viewed\",\"left\",\"right\",\"score\",\"edited\"",
             "\"Student 00\",\"" + code.toUtf8() + "\",1,4,0,0,2,50,0"},
            {0, {}, "\"'=SUM(A1)\",\"" + Code(Other).toUtf8() + "\",1,2,0,0,0,0,0"},
            {1, "\"quantity\",\"asked\",\"wrong\",\"wrong percent\"", "\"fL\",6,3,50"},
            {2, "\"exercise\",\"students\",\"right\"", "2,1,0"},
        };
        for (const TCase& c : cases) {
            window.twViews->setCurrentIndex(c.tab);
            if (c.tab == 2)
                window.cbExerciseAssignment->setCurrentIndex(window.cbExerciseAssignment->findText(code));
            QFile::remove(target);
            window.btExport->click();
            const QList<QByteArray> lines = ReadAll(target).split('\n');
            if (!c.header.isEmpty())
                QCOMPARE(lines.first(), c.header + '\r');
            QVERIFY2(lines.contains(c.line + '\r'), ReadAll(target).constData());
        }
        QVERIFY(dialogs.shown.empty());
        QVERIFY(suggested.first().endsWith(QLatin1String("class book per student.csv")));
        QVERIFY(window.laStatus->text().contains(QDir::toNativeSeparators(target)));

        ClassBookChoosers().Csv = [&](QWidget*, const QString&) { return dir->path(); };
        window.btExport->click();
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.contains(QLatin1String("could not be exported")),
                 qPrintable(dialogs.shown[0].text));
    }

    // Another program writing to the book: the import says so after the short wait and
    // leaves the book as it was; afterwards it goes in.
    void busyBook()
    {
        TDialogRecorder dialogs;
        TfClassBook window;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase peer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            peer.setDatabaseName(bookPath());
            QVERIFY(peer.open());
            QSqlQuery q(peer);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            window.importPaths({records + "/student3.csv"});
            QCOMPARE(dialogs.shown.size(), std::size_t(1));
            QVERIFY2(dialogs.shown[0].text.contains(QLatin1String("is busy")), qPrintable(dialogs.shown[0].text));
            QCOMPARE(dialogs.shown[0].format, Qt::PlainText);
            QCOMPARE(window.tvStudents->model()->rowCount(), 0);
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            peer.close();
        }
        QSqlDatabase::removeDatabase(name);
        window.importPaths({records + "/student3.csv"});
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(window.tvStudents->model()->rowCount(), 1);
    }

    // The chosen book is kept in the settings and opened next time; one on a network file
    // system is refused with the reason, and the open book stays.
    void bookFileInTheSettings()
    {
        TDialogRecorder dialogs;
        TChoices choices;
        const QString chosen = dir->filePath(QStringLiteral("chosen/class.sqlite"));
        {
            TfClassBook window;
            window.importPaths({records + "/student4.csv"});
            ClassBookChoosers().Book = [&](QWidget*, const QString&) { return chosen; };
            window.btChooseBook->click();
            QVERIFY(dialogs.shown.empty());
            QCOMPARE(Settings::ClassBookPath(), chosen);
            QCOMPARE(window.book()->path(), chosen);
            QCOMPARE(window.tvStudents->model()->rowCount(), 0); // a new, empty book

            const ClassBook::TFileSystemType local = ClassBookFileSystemType();
            ClassBookFileSystemType() = [](const QString&) { return std::optional<long>(0x6969); };
            QVERIFY(!window.useBook(dir->filePath(QStringLiteral("share/class.sqlite"))));
            ClassBookFileSystemType() = local;
            QCOMPARE(dialogs.shown.size(), std::size_t(1));
            QVERIFY2(dialogs.shown[0].text.contains(QLatin1String("network file system (NFS)")),
                     qPrintable(dialogs.shown[0].text));
            QCOMPARE(Settings::ClassBookPath(), chosen);
            QCOMPARE(window.book()->path(), chosen);
            QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("share/class.sqlite"))));
        }
        TfClassBook next;
        QCOMPARE(next.book()->path(), chosen);
        Settings::SetClassBookPath(QString());
        QVERIFY(ClassBook::TBook::DefaultPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    }

    // Another language while the window is open: its words, the tables' headers, the
    // chart's sentence and the status line follow; the figures and the book stay.
    void languageSwitch()
    {
        TDialogRecorder dialogs;
        TfClassBook window;
        window.importPaths({records + "/student0.csv", records + "/student3.csv"});
        QVERIFY(SetLanguage(QStringLiteral("fr")));
        const auto restore = qScopeGuard([] { SetLanguage(QStringLiteral("en")); });
        QCOMPARE(window.windowTitle(), QStringLiteral("Suivi de classe"));
        QCOMPARE(window.tvStudents->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Élève"));
        QVERIFY2(window.laStatus->text().startsWith(QStringLiteral("Fichiers importés\u00a0: 2")),
                 qPrintable(window.laStatus->text()));
        QCOMPARE(window.cbQuantityAssignment->itemText(0), QStringLiteral("Tous les devoirs"));
        QVERIFY2(window.chart()->headline().startsWith(QStringLiteral("fL faux dans ")),
                 qPrintable(window.chart()->headline()));
        QCOMPARE(Cell(window.tvStudents->model(), 0, 7), QStringLiteral("50\u00a0%"));
        QCOMPARE(window.laBook->text(), QDir::toNativeSeparators(bookPath()));
        QVERIFY(dialogs.shown.empty());
    }

    // Test > Class book… opens the one window, and again brings the same one back.
    void fromTheMenu()
    {
        TDialogRecorder dialogs;
        TfQuorvel main;
        main.mTestClassBook->trigger();
        auto* first = main.findChild<TfClassBook*>();
        QVERIFY(first && first->isVisible());
        first->close();
        main.mTestClassBook->trigger();
        QCOMPARE(main.findChildren<TfClassBook*>().size(), 1);
        QVERIFY(first->isVisible());
        QCOMPARE(first->book()->path(), bookPath());
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(TClassBookWindowTest)
#include "classbookwindow_test.moc"
