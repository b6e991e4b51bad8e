// The settings room: a window's place survives a run, each window keeps its own, and a
// damaged or hand-edited file gives no place instead of a window of no size.
#include "settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test works on a fresh ini file: init makes a temporary folder and points Settings at the
// file in it, and cleanup deletes the folder. Places go in through SetWindowPlace and come back
// through WindowPlace, whose result is tested as a bool before it is read. The damage test also
// edits that file behind the back of Settings, so it depends on the key layout under
// windows/help/.
class SettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file() const { return dir->filePath(QStringLiteral("settings.ini")); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        Settings::UseFile(file());
    }
    void cleanup() { dir.reset(); }

    void placesOfWindowsAreKeptApart()
    {
        QVERIFY(!Settings::WindowPlace(QStringLiteral("main")));
        // A negative x is an ordinary position, as on a screen to the left of the primary one, and
        // has to come back unchanged.
        Settings::SetWindowPlace(QStringLiteral("main"), {QStringLiteral("HDMI-1"), {-1800, 40}, {1000, 500}});
        Settings::SetWindowPlace(QStringLiteral("help"), {QStringLiteral("eDP-1"), {10, 20}, {300, 200}});
        const auto main = Settings::WindowPlace(QStringLiteral("main"));
        const auto help = Settings::WindowPlace(QStringLiteral("help"));
        QVERIFY(main && help);
        QCOMPARE(main->Screen, QStringLiteral("HDMI-1"));
        QCOMPARE(main->Position, QPoint(-1800, 40));
        QCOMPARE(main->Size, QSize(1000, 500));
        QCOMPARE(help->Screen, QStringLiteral("eDP-1"));
        QCOMPARE(help->Position, QPoint(10, 20));
        QCOMPARE(help->Size, QSize(300, 200));
        QVERIFY(!Settings::WindowPlace(QStringLiteral("solution")));
    }

    void damagedPlaceIsNoPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("size as text") << "size" << QVariant(QStringLiteral("big"));
        QTest::newRow("no width") << "size" << QVariant(QSize(0, 400));
        QTest::newRow("negative height") << "size" << QVariant(QSize(300, -1));
        QTest::newRow("position as text") << "position" << QVariant(QStringLiteral("10,20"));
        // An invalid QVariant makes the test remove the key instead of writing a value.
        QTest::newRow("no screen") << "screen" << QVariant();
    }

    void damagedPlaceIsNoPlace()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // Starting from a whole place leaves the one key changed below as the only reason for the
        // place to be refused.
        Settings::SetWindowPlace(QStringLiteral("help"), {QStringLiteral("eDP-1"), {10, 20}, {300, 200}});
        {
            // The block ends before the place is read, so that the destructor of raw has written
            // the change out by then.
            QSettings raw(file(), QSettings::IniFormat);
            const QString path = QStringLiteral("windows/help/") + key;
            if (value.isValid())
                raw.setValue(path, value);
            else
                raw.remove(path);
        }
        QVERIFY(!Settings::WindowPlace(QStringLiteral("help")));
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
