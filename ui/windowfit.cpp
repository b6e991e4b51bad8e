#include "windowfit.h"

#include "settings.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>
#include <QWindow>

#include <vector>

namespace {

std::function<QRect(const QScreen&)>& AvailableSource()
{
    static std::function<QRect(const QScreen&)> source;
    return source;
}

bool& FittingOn()
{
    static bool on = true;
    return on;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The stored client size of a window's design, below its menu bar.
QSize DesignSize(const QWidget* window)
{
    return {window->property("clientWidth").toInt(), window->property("clientHeight").toInt()};
}

// Puts a window's fixed-position design into a scroll area while the window is too small
// for it. Outside the scroll area the design is exactly as stored: no frame, no bar, not a
// pixel moved.
class TDesignScroller : public QObject {
public:
    TDesignScroller(QWidget* window, QWidget* design)
        : QObject(window), Window(window), Design(design), Size(DesignSize(window))
    {
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (Area && now && Design->isAncestorOf(now))
                ShowWhole(now);
        });
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Window && event->type() == QEvent::Resize)
            Update();
        return QObject::eventFilter(watched, event);
    }

    // The whole box with a little room around it, not only its text cursor as
    // ensureWidgetVisible would.
    void ShowWhole(const QWidget* box)
    {
        const QRect r(box->mapTo(Design, QPoint(0, 0)), box->size());
        Area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
    }

    QSize Room() const
    {
        QSize room = Window->size();
        if (auto* main = qobject_cast<QMainWindow*>(Window); main && main->menuWidget()) {
            const QWidget* menu = main->menuWidget();
            const int height = menu->heightForWidth(room.width());
            room.rheight() -= height > 0 ? height : menu->sizeHint().height();
        }
        return room;
    }

    void Update()
    {
        const QSize room = Room();
        const bool needed = room.width() < Size.width() || room.height() < Size.height();
        if (needed == bool(Area))
            return;
        // Moving the design between parents takes the focus from the box that had it.
        QPointer<QWidget> focus = Window->focusWidget();
        if (needed)
            Install();
        else
            Remove();
        Design->show();
        if (focus && Design->isAncestorOf(focus))
            focus->setFocus();
    }

    void Install()
    {
        auto* area = new QScrollArea;
        area->setObjectName(QStringLiteral("saDesign"));
        area->setFrameShape(QFrame::NoFrame);
        // Tab goes from box to box as designed, never to the area itself.
        area->setFocusPolicy(Qt::NoFocus);
        FilledBefore = Design->autoFillBackground();
        if (auto* main = qobject_cast<QMainWindow*>(Window)) {
            main->takeCentralWidget();
            area->setWidget(Design);
            main->setCentralWidget(area);
        } else {
            delete Window->layout()->replaceWidget(Design, area);
            area->setWidget(Design);
        }
        Design->resize(Size);
        Area = area;
    }

    void Remove()
    {
        QScrollArea* area = Area;
        Area = nullptr;
        if (auto* main = qobject_cast<QMainWindow*>(Window)) {
            main->takeCentralWidget();
            area->takeWidget();
            main->setCentralWidget(Design);
        } else {
            area->takeWidget();
            delete Window->layout()->replaceWidget(area, Design);
        }
        delete area;
        Design->setAutoFillBackground(FilledBefore);
    }

    QWidget* Window;
    QWidget* Design;
    QSize Size;
    QPointer<QScrollArea> Area;
    bool FilledBefore = false;
};

// Fits a window into its screen's free part, and keeps apart the place the user wants from
// the one the screen allows, so that a window squeezed onto a small screen gets its size
// back on a larger one.
class TWindowKeeper : public QObject {
public:
    TWindowKeeper(QWidget* window, const QString& name, int scrollBar)
        : QObject(window), Window(window), Name(name), ScrollBar(scrollBar)
    {
        window->installEventFilter(this);
        // Windows still open when the program ends are never hidden first.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &TWindowKeeper::Save);
        Keepers().push_back(this);
    }
    ~TWindowKeeper() override { std::erase(Keepers(), this); }

    static std::vector<TWindowKeeper*>& Keepers()
    {
        static std::vector<TWindowKeeper*> keepers;
        return keepers;
    }

    // Fits the wanted place again into the screen the window is on now.
    void Refit()
    {
        if (Shown)
            Fit(Window->screen());
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Window)
            return QObject::eventFilter(watched, event);
        // A window manager tells the size of its frame only once the window is mapped; the
        // window is fitted again with it, before any move or size can count as the user's.
        const bool framed =
            event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate;
        if (framed && Shown && Window->isVisible() && Frame() != FittedFrame) {
            Refit();
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::Show:
            if (!Shown)
                FirstShow();
            else
                Refit();
            break;
        case QEvent::Move:
            if (Chosen() && Window->pos() != AppliedPos) {
                WantedPos = Window->pos();
                UserPlaced = true;
            }
            break;
        case QEvent::Resize:
            if (Chosen() && Window->size() != AppliedSize) {
                WantedSize = Window->size();
                UserPlaced = true;
            }
            break;
        case QEvent::Hide: Save(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

    // A move or a size while the window stands normally on screen is the user's, unless it
    // is the one the fitting gave.
    bool Chosen() const
    {
        return Shown && Window->isVisible() &&
               !(Window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }

    void FirstShow()
    {
        Shown = true;
        WantedPos = Window->pos();
        WantedSize = Window->size();
        QScreen* screen = nullptr;
        if (const auto place = Settings::WindowPlace(Name)) {
            UserPlaced = true;
            WantedSize = place->Size;
            // On a screen that is gone, the size still holds, but the place is the design's.
            screen = ScreenNamed(place->Screen);
            if (screen)
                WantedPos = place->Position;
        }
        if (!screen)
            screen = QGuiApplication::screenAt(WantedPos);
        Fit(screen ? screen : Window->screen());
        if (QWindow* handle = Window->windowHandle()) {
            Follow(handle->screen());
            connect(handle, &QWindow::screenChanged, this, [this](QScreen* now) {
                Follow(now);
                Refit();
            });
        }
    }

    // A change of resolution or of the panels of the screen the window is on fits it again.
    void Follow(QScreen* screen)
    {
        for (const auto& connection : ScreenConnections)
            disconnect(connection);
        if (!screen)
            return;
        ScreenConnections[0] = connect(screen, &QScreen::availableGeometryChanged, this, &TWindowKeeper::Refit);
        ScreenConnections[1] = connect(screen, &QScreen::geometryChanged, this, &TWindowKeeper::Refit);
    }

    QMargins Frame() const { return Window->windowHandle() ? Window->windowHandle()->frameMargins() : QMargins(); }

    void Fit(QScreen* screen)
    {
        if (!screen)
            return;
        const QMargins frame = Frame();
        FittedFrame = frame;
        const QRect wanted(WantedPos, WantedSize.grownBy(frame));
        const QRect fitted = FitFrame(wanted, AvailableGeometry(*screen), ScrollBar);
        AppliedPos = fitted.topLeft();
        AppliedSize = fitted.size().shrunkBy(frame);
        Window->resize(AppliedSize);
        Window->move(AppliedPos);
    }

    void Save()
    {
        if (Shown && UserPlaced && Window->screen())
            Settings::SetWindowPlace(Name, {Window->screen()->name(), WantedPos, WantedSize});
    }

    QWidget* Window;
    QString Name;
    int ScrollBar;
    bool Shown = false;
    bool UserPlaced = false;
    QPoint WantedPos; // of the frame
    QSize WantedSize; // inside the frame
    QPoint AppliedPos;
    QSize AppliedSize;
    QMargins FittedFrame;
    QMetaObject::Connection ScreenConnections[2];
};

} // namespace

QRect AvailableGeometry(const QScreen& screen)
{
    return AvailableSource() ? AvailableSource()(screen) : screen.availableGeometry();
}

QRect FitFrame(const QRect& frame, const QRect& available, int scrollBar)
{
    QSize size = frame.size();
    const bool across = size.width() > available.width();
    const bool down = size.height() > available.height();
    if (across && !down)
        size.rheight() += scrollBar;
    if (down && !across)
        size.rwidth() += scrollBar;
    size = size.boundedTo(available.size());
    const int x = qBound(available.left(), frame.left(), available.left() + available.width() - size.width());
    const int y = qBound(available.top(), frame.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

void KeepOnScreen(QWidget* window, const QString& name, QWidget* design)
{
    if (!FittingOn())
        return;
    int scrollBar = 0;
    if (design) {
        new TDesignScroller(window, design);
        scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    }
    new TWindowKeeper(window, name, scrollBar);
}

void SetAvailableGeometrySource(std::function<QRect(const QScreen&)> source)
{
    AvailableSource() = std::move(source);
    for (TWindowKeeper* keeper : TWindowKeeper::Keepers())
        keeper->Refit();
}

void SetWindowFitting(bool on) { FittingOn() = on; }
