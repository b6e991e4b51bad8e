// The choice of the folder the program reads its data files from, and the file arguments
// that must still name the user's files after the program has changed into it.
#include "datafolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The current folder belongs to the whole process, so each test may move it and cleanup() puts it
// back for the next one.
class DataFolderTest : public QObject {
    Q_OBJECT

    QString start_;

    // Creates empty files, so the rows differ in names alone. A failing QVERIFY leaves this
    // helper, not the calling test.
    static void fill(const QString& folder, const QStringList& names)
    {
        QDir().mkpath(folder);
        for (const QString& name : names) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void initTestCase()
    {
        // Taken before any test changes folder; later expectations and cleanup() rely on it.
        start_ = QDir::currentPath();
        QCOMPARE(StartFolder(), start_);
    }
    // Runs after every data row, including failed ones, when the temporary folder that was current
    // is already deleted.
    void cleanup() { QDir::setCurrent(start_); }

    void entersTheInstalledFolderOnlyWhenItIsNeededAndWhole_data()
    {
        // The columns hold the files in the working folder, those in the installed one, and
        // whether EnterDataFolder should switch.
        QTest::addColumn<QStringList>("here");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("enters");
        const QStringList all = DataFileNames();
        QTest::newRow("started in the data folder") << all << all << false;
        QTest::newRow("started anywhere") << QStringList() << all << true;
        // A stray help.txt in the home folder does not make it the data folder.
        QTest::newRow("only a help.txt here") << QStringList{QStringLiteral("help.txt")} << all << true;
        QTest::newRow("installed folder missing") << QStringList() << QStringList() << false;
        // Leaves out just the first name, so a single missing file must be enough to refuse the
        // folder.
        QTest::newRow("installed folder lacks a picture") << QStringList() << QStringList(all.mid(1)) << false;
    }
    void entersTheInstalledFolderOnlyWhenItIsNeededAndWhole()
    {
        QFETCH(QStringList, here);
        QFETCH(QStringList, installed);
        QFETCH(bool, enters);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString work = tmp.filePath(QStringLiteral("work"));
        const QString share = tmp.filePath(QStringLiteral("root/usr/share/quorvel"));
        fill(work, here);
        // The path passed below runs through bin/.., which resolves only if bin exists.
        QDir().mkpath(tmp.filePath(QStringLiteral("root/usr/bin")));
        // An empty list leaves the folder unmade, so that row tests a missing folder rather than
        // an empty one.
        if (!installed.isEmpty())
            fill(share, installed);
        QVERIFY(QDir::setCurrent(work));
        // Read back instead of using work, since the system may report another spelling when the
        // temporary path contains a symbolic link.
        const QString before = QDir::currentPath();
        // The installed folder as the binary finds it: a path through bin/..
        QCOMPARE(EnterDataFolder(tmp.filePath(QStringLiteral("root/usr/bin/../share/quorvel"))), enters);
        // The canonical path has no bin/.. and no links, matching what the system reports after
        // the change.
        QCOMPARE(QDir::currentPath(), enters ? QDir(share).canonicalPath() : before);
    }

    void fileArgumentsNameTheFilesOfTheStartFolder_data()
    {
        QTest::addColumn<QString>("argument");
        // Relative to the start folder; empty means the argument must come back unchanged.
        QTest::addColumn<QString>("resolved");
        QTest::newRow("plain name") << "record.csv"
                                    << "record.csv";
        QTest::newRow("sub folder") << "class/a b.csv"
                                    << "class/a b.csv";
        QTest::newRow("parent") << "../record.csv"
                                << "../record.csv";
        QTest::newRow("absolute") << "/srv/records/r.csv"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileArgumentsNameTheFilesOfTheStartFolder()
    {
        QFETCH(QString, argument);
        QFETCH(QString, resolved);
        QTemporaryDir tmp;
        QVERIFY(QDir::setCurrent(tmp.path())); // as after EnterDataFolder
        // Plain joining, so "../record.csv" is expected as start_ followed by "/../record.csv",
        // with the dots kept.
        const QString expected =
            argument.isEmpty() || resolved.isEmpty() ? argument : start_ + QLatin1Char('/') + resolved;
        QCOMPARE(ResolveFileArgument(argument), expected);
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "datafolder_test.moc"
