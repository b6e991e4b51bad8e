#include "design.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include <algorithm>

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

void ApplyPixelFont(QWidget* widget)
{
    QFont font = widget->font();
    if (PutPixelSize(widget, font))
        widget->setFont(font);
}

// The pixel layout leaves room for the row labels only in faces as narrow as the one it was
// drawn with; the first of these that is installed replaces the platform's default.
bool PutFontFamily(const QWidget* widget, QFont& font)
{
    const QStringList families = widget->property("fontFamilies").toStringList();
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            return true;
        }
    }
    return false;
}

} // namespace

void FitToText(QWidget* label)
{
    if (!label->property("autoSize").toBool())
        return;
    label->adjustSize();
    // A label longer than its slot ends just before the control it names and runs left into
    // the free space of the design; one that fits stands where the design puts it.
    const QString symbolName = label->property("alignRightTo").toString();
    if (symbolName.isEmpty() || !label->parentWidget())
        return;
    const QWidget* symbol = label->parentWidget()->findChild<QWidget*>(symbolName, Qt::FindDirectChildrenOnly);
    if (!symbol)
        return;
    if (!label->property("storedLeft").isValid())
        label->setProperty("storedLeft", label->x());
    const int storedLeft = label->property("storedLeft").toInt();
    constexpr int gap = 4;
    // The stored design leaves a label as little as a pixel before its control.
    const bool fits = storedLeft + label->width() < symbol->x();
    label->move(fits ? storedLeft : symbol->x() - gap - label->width(), label->y());
}

void ApplyStoredDesign(QWidget* window)
{
    // The window first, so that its children inherit its face and size unless they store
    // their own; face and size in one change, as each change reaches every child.
    QFont font = window->font();
    const bool family = PutFontFamily(window, font);
    if (PutPixelSize(window, font) || family)
        window->setFont(font);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        ApplyPixelFont(child);
    for (QWidget* child : children)
        FitToText(child);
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
