// Every window within the free part of its screen, on the screens students have and at the
// scales they use (one run per screen and scale, set by the environment); the main window's
// design scrolls only where it must, and then every control can be reached; where it fits,
// nothing differs by a pixel from the stored design; places that the user gave come back,
// fitted to the screen.
#include "classbookwindow.h"
#include "fixture.h"

#include "help.h"
#include "quorvel.h"
#include "settings.h"
#include "solution.h"
#include "windowfit.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

namespace {

QScreen& Screen() { return *QGuiApplication::primaryScreen(); }

// What a panel reserved at the top and one at the bottom leave free, in logical pixels.
QRect FreePart(const QScreen& screen, int top, int bottom) { return screen.geometry().adjusted(0, top, 0, -bottom); }

QRect FrameOf(const QWidget& window)
{
    const QMargins margins = window.windowHandle()->frameMargins();
    return window.geometry().marginsAdded(margins);
}

// The window as stored, before any fitting.
QRect StoredFrame(const QWidget& stored, const QWidget& shownLikeIt)
{
    return QRect(stored.pos(), stored.size().grownBy(shownLikeIt.windowHandle()->frameMargins()));
}

bool WholeInView(const QScrollArea& area, const QWidget& widget)
{
    const QRect inViewport(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
    const bool whole = area.viewport()->rect().contains(inViewport);
    if (!whole)
        qWarning() << widget.objectName() << "at" << inViewport << "in a view of" << area.viewport()->size();
    return whole;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void ShowAndWait(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A scroll area lays out its bars once the events queued by its first sizing are in.
    QCoreApplication::processEvents();
}

// A window's picture as the user sees it in front, with a steady text cursor.
QImage PictureInFront(QWidget& window)
{
    QApplication::setCursorFlashTime(0);
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("%s did not become active", qPrintable(window.objectName()));
    return window.grab().toImage();
}

// The main window as stored, never fitted.
std::unique_ptr<TfQuorvel> StoredMainWindow()
{
    SetWindowFitting(false);
    auto window = std::make_unique<TfQuorvel>();
    SetWindowFitting(true);
    return window;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private:
    TWorkingDir dir;
    std::unique_ptr<QTemporaryDir> settings;

    void usePanels(int top, int bottom)
    {
        SetAvailableGeometrySource([top, bottom](const QScreen& screen) { return FreePart(screen, top, bottom); });
    }

    static void addPanels()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("no panel") << 0 << 0;
        QTest::newRow("panel at the top") << 32 << 0;
        QTest::newRow("panel at the bottom") << 0 << 48;
    }

private slots:
    void initTestCase()
    {
        dir.writeAllPictures();
        qInfo("screen %s, %s logical at scale %s", qPrintable(Screen().name()),
              qPrintable(Describe(Screen().geometry())), qPrintable(QString::number(Screen().devicePixelRatio())));
    }
    void init()
    {
        // Each case starts with nothing remembered.
        settings = std::make_unique<QTemporaryDir>();
        Settings::UseFile(settings->filePath(QStringLiteral("settings.ini")));
    }
    void cleanup()
    {
        SetAvailableGeometrySource({});
        SetWindowFitting(true);
    }

    void fitFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect desk(0, 0, 1400, 900);
        QTest::newRow("fits: unchanged") << QRect(44, 46, 1205, 481) << desk << QRect(44, 46, 1205, 481);
        QTest::newRow("off the right: moved in") << QRect(900, 46, 600, 400) << desk << QRect(800, 46, 600, 400);
        QTest::newRow("above a top panel: moved down")
            << QRect(44, 10, 600, 400) << QRect(0, 32, 1400, 868) << QRect(44, 32, 600, 400);
        QTest::newRow("too wide: a bar's height more")
            << QRect(44, 46, 1805, 720) << QRect(0, 0, 933, 600) << QRect(0, 0, 933, 600);
        QTest::newRow("too wide, room below")
            << QRect(44, 46, 1205, 481) << QRect(0, 0, 933, 600) << QRect(0, 46, 933, 497);
        QTest::newRow("too tall, room beside")
            << QRect(10, 46, 600, 800) << QRect(0, 0, 1366, 600) << QRect(10, 0, 616, 600);
        QTest::newRow("on a screen left of the primary")
            << QRect(-100, 40, 700, 500) << QRect(-1280, 0, 1280, 1000) << QRect(-700, 40, 700, 500);
    }

    void fitFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(FitFrame(frame, available, 16), fitted);
    }

    void everyWindowLiesWithinTheFreePart_data() { addPanels(); }
    void everyWindowLiesWithinTheFreePart()
    {
        QFETCH(int, top);
        QFETCH(int, bottom);
        usePanels(top, bottom);
        const QRect free = FreePart(Screen(), top, bottom);
        TDialogRecorder dialogs;
        TScriptedRandom random({0, 0});
        TfQuorvel main;
        main.useRandomSource(random);
        ShowAndWait(main);
        // A judged exercise, so that the Solution window holds its table and its curve.
        main.btStart->click();
        main.btStart->click();
        main.mOptionsSolution->trigger();
        TfSolution* solution = main.solutionWindow();
        QVERIFY(solution && QTest::qWaitForWindowExposed(solution));
        TfHelp help;
        ShowAndWait(help);
        QTemporaryDir books;
        Settings::SetClassBookPath(books.filePath(QStringLiteral("book.sqlite")));
        TfClassBook classBook;
        ShowAndWait(classBook);
        QVERIFY(dialogs.shown.empty());

        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(solution),
                                static_cast<QWidget*>(&help), static_cast<QWidget*>(&classBook)})
            QVERIFY2(free.contains(FrameOf(*window)),
                     qPrintable(QStringLiteral("%1 at %2 outside %3")
                                    .arg(window->objectName(), Describe(FrameOf(*window)), Describe(free))));

        // The Solution window: Close in sight, the note wrapped to the width, the curve
        // never squeezed below a readable height, the table taking what the rest leaves.
        QWidget* close = solution->btClose;
        QVERIFY(close->isVisible());
        QVERIFY(solution->rect().contains(QRect(close->mapTo(solution, QPoint(0, 0)), close->size())));
        QVERIFY(!solution->saBody->horizontalScrollBar()->isVisible());
        QVERIFY(solution->laNote->wordWrap());
        QVERIFY(solution->laNote->width() <= solution->saBody->viewport()->width());
        QCOMPARE(solution->laNote->height(), solution->laNote->heightForWidth(solution->laNote->width()));
        auto* curve = solution->findChild<QWidget*>(QStringLiteral("chResonance"));
        QVERIFY(curve);
        QVERIFY2(curve->height() >= 240, qPrintable(QString::number(curve->height())));
        QVERIFY(solution->tvSteps->height() >= solution->tvSteps->minimumHeight());
        if (!solution->saBody->verticalScrollBar()->isVisible())
            QCOMPARE(solution->chartArea->height(), solution->chartArea->sizeHint().height());
    }

    void mainWindowScrollsOnlyWhereItMust_data() { addPanels(); }
    void mainWindowScrollsOnlyWhereItMust()
    {
        QFETCH(int, top);
        QFETCH(int, bottom);
        usePanels(top, bottom);
        const QRect free = FreePart(Screen(), top, bottom);
        const auto stored = StoredMainWindow();
        TfQuorvel main;
        ShowAndWait(main);
        QVERIFY(free.contains(FrameOf(main)));
        const QRect storedFrame = StoredFrame(*stored, main);
        if (free.contains(storedFrame)) {
            QCOMPARE(main.pos(), stored->pos());
            QCOMPARE(main.size(), stored->size());
            QCOMPARE(main.centralWidget(), main.centralwidget);
            return;
        }

        auto* area = qobject_cast<QScrollArea*>(main.centralWidget());
        QVERIFY(area);
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
        QCOMPARE(area->widget(), main.centralwidget);
        QCOMPARE(main.centralwidget->size(), QSize(1201, 452));
        // Too narrow only: the window takes a bar's height more and scrolls sideways alone.
        const int bar = main.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (storedFrame.height() + bar <= free.height())
            QVERIFY(!area->verticalScrollBar()->isVisible());

        // Every pixel of the design can be scrolled to, and each control that is smaller
        // than the view can be seen whole.
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        QVERIFY(across->maximum() + area->viewport()->width() >= 1201);
        QVERIFY(down->maximum() + area->viewport()->height() >= 452);
        const auto controls = main.centralwidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const QSize view = area->viewport()->size();
            across->setValue(control->x() + control->width() - view.width());
            down->setValue(control->y() + control->height() - view.height());
            if (control->width() <= view.width() && control->height() <= view.height())
                QVERIFY2(WholeInView(*area, *control), qPrintable(control->objectName()));
        }

        // Focus on a box brings it into view, from wherever the view stood.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QList<QWidget*> boxes{main.btStart};
        for (QLineEdit* box : FieldsOf(main).items)
            boxes << box;
        for (QWidget* box : boxes) {
            (box == main.btStart ? static_cast<QWidget*>(main.edVS) : main.btStart)->setFocus();
            const bool left = box->x() < 600;
            const bool high = box->y() < 226;
            across->setValue(left ? across->maximum() : 0);
            down->setValue(high ? down->maximum() : 0);
            box->setFocus();
            QVERIFY2(WholeInView(*area, *box), qPrintable(box->objectName()));
        }
        // And so does Tab, box by box in the designed order, never stopping on the area.
        main.btStart->setFocus();
        across->setValue(0);
        QStringList visited;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            visited << now->objectName();
            QVERIFY2(WholeInView(*area, *now), qPrintable(now->objectName()));
            if (now == main.btStart)
                break;
        }
        QCOMPARE(visited, QStringList({"edXL", "edXC", "edZ", "edF", "edI", "edVIL", "edVIC", "edQ", "edBW", "edFL",
                                       "edFH", "btStart"}));
    }

    // Where the stored design fits, the fitting changes nothing: same place, same size, and
    // the same pixels as a window built with the fitting bypassed.
    void pixelIdenticalWhereTheDesignFits()
    {
        const auto stored = StoredMainWindow();
        ShowAndWait(*stored);
        TfQuorvel fitted;
        ShowAndWait(fitted);
        if (!Screen().availableGeometry().contains(StoredFrame(*stored, fitted))) {
            QVERIFY2(!(Screen().devicePixelRatio() == 1 && Screen().geometry().size() == QSize(1400, 900)),
                     "the design must fit 1400x900 at scale 1");
            QSKIP("the stored design does not fit this screen");
        }
        QCOMPARE(fitted.frameGeometry(), stored->frameGeometry());
        QCOMPARE(fitted.geometry(), stored->geometry());
        QCOMPARE(fitted.centralWidget(), fitted.centralwidget);
        QVERIFY(fitted.findChildren<QScrollArea*>().isEmpty());
        QCOMPARE(PictureInFront(fitted), PictureInFront(*stored));
    }

    // Moved by the user onto a smaller screen beside, a window is fitted into that one.
    void movedToAnotherScreen()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen only");
        QScreen& laptop = *QGuiApplication::screens().at(1);
        TfHelp help;
        ShowAndWait(help);
        QCOMPARE(help.screen(), &Screen());
        help.move(laptop.geometry().topRight() - QPoint(300, -600));
        QTRY_COMPARE(help.screen(), &laptop);
        QVERIFY2(laptop.availableGeometry().contains(FrameOf(help)), qPrintable(Describe(FrameOf(help))));
        QCOMPARE(help.size(), QSize(789, 505));
    }

    // A place remembered on a screen that is still there comes back on it.
    void rememberedOnTheOtherScreen()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen only");
        QScreen& laptop = *QGuiApplication::screens().at(1);
        const QPoint place = laptop.geometry().topLeft() + QPoint(100, 50);
        Settings::SetWindowPlace(QStringLiteral("help"), {laptop.name(), place, {600, 400}});
        TfHelp help;
        ShowAndWait(help);
        QCOMPARE(help.pos(), place);
        QCOMPARE(help.size(), QSize(600, 400));
        QCOMPARE(help.screen(), &laptop);
    }

    // The help window too: where its design fits, the same place, size and pixels.
    void helpWindowPixelIdenticalWhereItFits()
    {
        SetWindowFitting(false);
        auto stored = std::make_unique<TfHelp>();
        SetWindowFitting(true);
        ShowAndWait(*stored);
        TfHelp fitted;
        ShowAndWait(fitted);
        if (!Screen().availableGeometry().contains(FrameOf(*stored)))
            QSKIP("the stored design does not fit this screen");
        QCOMPARE(fitted.frameGeometry(), stored->frameGeometry());
        QVERIFY(fitted.findChildren<QScrollArea*>().isEmpty());
        QCOMPARE(fitted.HelpText->geometry(), QRect(10, 10, 766, 438));
        QCOMPARE(PictureInFront(fitted), PictureInFront(*stored));
    }

    // A change of the free part fits the window again: squeezed with a scroll bar, then back
    // to the stored design, pixel for pixel, once there is room.
    void fitsAgainWhenTheFreePartChanges()
    {
        const auto stored = StoredMainWindow();
        ShowAndWait(*stored);
        TfQuorvel main;
        ShowAndWait(main);
        const QRect small(Screen().geometry().topLeft() + QPoint(0, 20), QSize(500, 300));
        SetAvailableGeometrySource([small](const QScreen&) { return small; });
        QVERIFY2(small.contains(FrameOf(main)), qPrintable(Describe(FrameOf(main))));
        QVERIFY(qobject_cast<QScrollArea*>(main.centralWidget()));

        SetAvailableGeometrySource({});
        if (!Screen().availableGeometry().contains(StoredFrame(*stored, main)))
            QSKIP("the stored design does not fit this screen");
        QCOMPARE(main.geometry(), stored->geometry());
        QCOMPARE(main.centralWidget(), main.centralwidget);
        QVERIFY(!main.centralwidget->autoFillBackground());
        QCOMPARE(PictureInFront(main), PictureInFront(*stored));
    }

    // The user's place comes back at the next start; an untouched window leaves nothing.
    void placeTheUserGaveComesBack()
    {
        const QRect free = Screen().availableGeometry();
        {
            TfQuorvel main;
            ShowAndWait(main);
            main.close();
        }
        QVERIFY(!Settings::WindowPlace(QStringLiteral("main")));
        const QRect chosen(free.topLeft() + QPoint(20, 30), QSize(400, 250));
        {
            TfHelp help;
            ShowAndWait(help);
            help.move(chosen.topLeft());
            help.resize(chosen.size());
            help.btClose->click();
        }
        TfHelp help;
        ShowAndWait(help);
        QCOMPARE(help.pos(), chosen.topLeft());
        QCOMPARE(help.size(), chosen.size());
        // Smaller than its design, the help window scrolls to its Close button.
        auto* area = help.findChild<QScrollArea*>();
        QVERIFY(area);
        area->ensureWidgetVisible(help.btClose, 0, 0);
        QVERIFY(WholeInView(*area, *help.btClose));
    }

    // A window still open when the program ends is never hidden first; its place is kept
    // all the same.
    void placeKeptWhenTheProgramEndsWithTheWindowOpen()
    {
        const QRect free = Screen().availableGeometry();
        TfHelp help;
        ShowAndWait(help);
        help.move(free.topLeft() + QPoint(30, 10));
        QVERIFY(!Settings::WindowPlace(QStringLiteral("help")));
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        QVERIFY(help.isVisible());
        const auto place = Settings::WindowPlace(QStringLiteral("help"));
        QVERIFY(place);
        QCOMPARE(place->Position, free.topLeft() + QPoint(30, 10));
        // Only moved: the size kept is the design's, whatever a small screen cut it to.
        QCOMPARE(place->Size, QSize(789, 505));
    }

    void rememberedPlaceOnAScreenNowSmaller()
    {
        const QRect free = Screen().availableGeometry();
        // Remembered on this screen when it was 2560 by 1600.
        Settings::SetWindowPlace(QStringLiteral("main"), {Screen().name(), {1300, 900}, {2400, 1400}});
        Settings::SetWindowPlace(QStringLiteral("help"), {Screen().name(), {1900, 1100}, {500, 300}});
        TfQuorvel main;
        ShowAndWait(main);
        TfHelp help;
        ShowAndWait(help);
        QVERIFY2(free.contains(FrameOf(main)), qPrintable(Describe(FrameOf(main))));
        QCOMPARE(FrameOf(main).size(), free.size());
        QVERIFY2(free.contains(FrameOf(help)), qPrintable(Describe(FrameOf(help))));
        QCOMPARE(help.size(), QSize(500, 300).boundedTo(free.size().shrunkBy(help.windowHandle()->frameMargins())));
        QCOMPARE(FrameOf(help).bottomRight(), free.bottomRight());
    }

    void rememberedPlaceOnAMissingScreen()
    {
        const QRect free = Screen().availableGeometry();
        Settings::SetWindowPlace(QStringLiteral("help"),
                                 {QStringLiteral("Screen that is gone"), {3000, 200}, {420, 260}});
        TfHelp help;
        ShowAndWait(help);
        QCOMPARE(help.size(), QSize(420, 260));
        QVERIFY2(free.contains(FrameOf(help)), qPrintable(Describe(FrameOf(help))));
        // The stored design's place, where the screen has room for it.
        const QRect atDesign(QPoint(498, 228), FrameOf(help).size());
        if (free.contains(atDesign))
            QCOMPARE(help.pos(), QPoint(498, 228));
        // The place the window now has is kept for the screen it stands on.
        help.btClose->click();
        const auto place = Settings::WindowPlace(QStringLiteral("help"));
        QVERIFY(place);
        QCOMPARE(place->Screen, Screen().name());
    }
};

QTEST_MAIN(WindowFitTest)
#include "windowfit_test.moc"
