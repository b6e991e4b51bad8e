#include "design.h"

#include <QActionEvent>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTextDocument>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The stored pixel size of a widget, where it has one, put into its font.
bool PutPixelSize(const QWidget* widget, QFont& font)
{
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid())
        return false;
    font.setPixelSize(size.toInt());
    return true;
}

// The pixel layout leaves room for the row labels only in faces as narrow as the one it was
// drawn with; the first of these that is installed replaces the platform's default. Looked
// up among the installed families only: hasFamily would have fontconfig resolve each name
// not installed as an alias first, a millisecond of start-up each.
bool PutFontFamily(const QWidget* widget, QFont& font)
{
    const QStringList families = widget->property("fontFamilies").toStringList();
    if (families.isEmpty())
        return false;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            return true;
        }
    }
    return false;
}

// The face and size a widget stores, in one change; families only where it has them.
void ApplyStoredFont(QWidget* widget)
{
    QFont font = widget->font();
    const bool family = PutFontFamily(widget, font);
    if (PutPixelSize(widget, font) || family)
        widget->setFont(font);
}

// Follows setupUi as it builds the tree: every widget added is watched in turn, and a
// stored font property is applied as soon as it is set.
class TStoredFontWatcher : public QObject {
public:
    static inline const QString Name = QStringLiteral("storedFontWatcher");
    explicit TStoredFontWatcher(QObject* parent) : QObject(parent) { setObjectName(Name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType()) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
            if (name == "fontPixelSize" || name == "fontFamilies")
                ApplyStoredFont(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

// QLabel works out its size hint together with its minimum one, shaping the text three times
// over (its size, the height of one line, its narrowest width); sizing it to its text needs
// only the first. For a label of plain text on one line this is that first measure, made as
// QLabel makes it; any other label is left to QLabel.
std::optional<QSize> PlainTextSize(const QLabel* label)
{
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (text.isEmpty() || label->wordWrap() || label->buddy() || label->frameWidth() != 0 || label->indent() > 0 ||
        label->minimumWidth() > 0 || (format != Qt::PlainText && format != Qt::AutoText) ||
        (format == Qt::AutoText && Qt::mightBeRichText(text)) ||
        (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return std::nullopt;
    const QMargins margins = label->contentsMargins();
    const QSize around(margins.left() + margins.right() + 2 * label->margin(),
                       margins.top() + margins.bottom() + 2 * label->margin());
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Not centred, as QLabel measures it: centring would round the box by half pixels.
    const int flags = int(QStyle::visualAlignment(direction, label->alignment()) & ~Qt::AlignCenter);
    constexpr int room = 2000;
    const QRect box = label->fontMetrics().boundingRect(0, 0, room - around.width(), room, flags, text);
    return (box.size() + around).expandedTo(label->minimumSize());
}

// How a widget's stored design has it sized to its text, read once: a dynamic property is
// found only after every property of the widget's classes has been compared by name.
struct TTextFit {
    QString AlignRightTo;
    QPointer<QWidget> Symbol;
    std::optional<int> StoredLeft; // where the design puts it
};

TTextFit* TextFitOf(QWidget* widget)
{
    static QHash<const QObject*, std::optional<TTextFit>> fits;
    auto known = fits.find(widget);
    if (known == fits.end()) {
        std::optional<TTextFit> fit;
        if (widget->property("autoSize").toBool())
            fit = TTextFit{widget->property("alignRightTo").toString(), {}, {}};
        known = fits.insert(widget, fit);
        QObject::connect(widget, &QObject::destroyed, [widget] { fits.remove(widget); });
    }
    return known->has_value() ? &**known : nullptr;
}

bool& FittingAtExposure()
{
    static bool on = false;
    return on;
}

// Holds back the sizing of a window's labels until the window is shown. Its native window
// exists from the widget's Show on; the map request has reached the X server when show()
// returns, so the first turn of the event loop sizes them while the window manager maps the
// window. Its exposure, after the map and before anything is painted in it, is the latest.
class TLabelFitter : public QObject {
public:
    explicit TLabelFitter(QWidget* window) : QObject(window), Window(window)
    {
        Waiting().insert(window);
        window->installEventFilter(this);
    }
    ~TLabelFitter() override { Waiting().remove(Window); }

    static bool Pending(const QWidget* window) { return Waiting().contains(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Window && event->type() == QEvent::Show) {
            if (QWindow* handle = Window->windowHandle())
                handle->installEventFilter(this);
            // While the window manager maps the window, if the event loop gets here first.
            QMetaObject::invokeMethod(this, &TLabelFitter::Fit, Qt::QueuedConnection);
        } else if (watched != Window && event->type() == QEvent::Expose) {
            Fit();
        }
        return false;
    }

    void Fit()
    {
        if (!Pending(Window))
            return;
        Waiting().remove(Window);
        if (QWindow* handle = Window->windowHandle())
            handle->removeEventFilter(this);
        Window->removeEventFilter(this);
        for (QWidget* child : Window->findChildren<QWidget*>())
            FitToText(child);
    }

private:
    // Looked up at every caption change, so kept apart from the windows' own children.
    static QSet<const QWidget*>& Waiting()
    {
        static QSet<const QWidget*> windows;
        return windows;
    }

    QWidget* Window;
};

// Holds back the changes of a menu bar's items while it lives, then hands the bar the last
// of them, on which it lays out all its items, their mnemonics too.
class TMenuBarHold : public QObject {
public:
    explicit TMenuBarHold(QMenuBar* bar) : Bar(bar) { Bar->installEventFilter(this); }
    ~TMenuBarHold() override
    {
        Bar->removeEventFilter(this);
        if (Changed) {
            QActionEvent event(QEvent::ActionChanged, Changed);
            QCoreApplication::sendEvent(Bar, &event);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ActionChanged)
            return false;
        Changed = static_cast<QActionEvent*>(event)->action();
        return true;
    }

private:
    QMenuBar* Bar;
    QPointer<QAction> Changed;
};

} // namespace

void SetLabelFittingAtExposure(bool on) { FittingAtExposure() = on; }

void PrepareStoredDesign(QWidget* window) { window->installEventFilter(new TStoredFontWatcher(window)); }

void FitToText(QWidget* label)
{
    TTextFit* fit = TextFitOf(label);
    if (!fit || TLabelFitter::Pending(label->window()))
        return;
    label->ensurePolished();
    const auto* text = qobject_cast<const QLabel*>(label);
    if (const std::optional<QSize> size = text ? PlainTextSize(text) : std::nullopt)
        label->resize(*size);
    else
        label->adjustSize();
    // A label longer than its slot ends just before the control it names and runs left into
    // the free space of the design; one that fits stands where the design puts it.
    if (fit->AlignRightTo.isEmpty() || !label->parentWidget())
        return;
    if (!fit->Symbol)
        fit->Symbol = label->parentWidget()->findChild<QWidget*>(fit->AlignRightTo, Qt::FindDirectChildrenOnly);
    const QWidget* symbol = fit->Symbol;
    if (!symbol)
        return;
    if (!fit->StoredLeft)
        fit->StoredLeft = label->x();
    constexpr int gap = 4;
    // The stored design leaves a label as little as a pixel before its control.
    const bool fits = *fit->StoredLeft + label->width() < symbol->x();
    label->move(fits ? *fit->StoredLeft : symbol->x() - gap - label->width(), label->y());
}

void ApplyStoredDesign(QWidget* window)
{
    const auto children = window->findChildren<QWidget*>();
    if (auto* watcher = window->findChild<QObject*>(TStoredFontWatcher::Name, Qt::FindDirectChildrenOnly)) {
        delete watcher; // and with it every filter it installed
    } else {
        // Not prepared: the window first, so that its children inherit its face and size
        // unless they store their own; each change reaches every child.
        ApplyStoredFont(window);
        for (QWidget* child : children)
            ApplyStoredFont(child);
    }
    if (FittingAtExposure()) {
        new TLabelFitter(window);
    } else {
        for (QWidget* child : children)
            FitToText(child);
    }
    // Drop-down menus are windows of their own and inherit nothing: give them the face and
    // size of the bar they drop from.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (QWidget* bar = menu->parentWidget())
            menu->setFont(bar->font());

    const QVariant clientWidth = window->property("clientWidth");
    const QVariant clientHeight = window->property("clientHeight");
    if (clientWidth.isValid() && clientHeight.isValid()) {
        int menuHeight = 0;
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
            menuHeight = main->menuWidget()->sizeHint().height();
        window->resize(clientWidth.toInt(), clientHeight.toInt() + menuHeight);
    }
    const QVariant left = window->property("designLeft");
    const QVariant top = window->property("designTop");
    if (left.isValid() && top.isValid())
        window->move(left.toInt(), top.toInt());
}

void RefitChangedLabels(QWidget* parent, const std::function<void()>& change)
{
    QList<QLabel*> labels;
    QStringList before;
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (TextFitOf(label)) {
            labels << label;
            before << label->text();
        }
    }
    change();
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i]->text() != before[i])
            FitToText(labels[i]);
}

void WithMenuBarLaidOutOnce(QMenuBar* bar, const std::function<void()>& change)
{
    // A native bar mirrors each item into the desktop's menu as it changes.
    if (!bar || bar->isNativeMenuBar()) {
        change();
        return;
    }
    TMenuBarHold hold(bar);
    change();
}
