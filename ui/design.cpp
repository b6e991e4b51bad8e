#include "design.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace {

void ApplyPixelFont(QWidget* widget)
{
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

// The pixel layout leaves room for the row labels only in faces as narrow as the one it was
// drawn with; the first of these that is installed replaces the platform's default.
void ApplyFontFamily(QWidget* widget)
{
    const QStringList families = widget->property("fontFamilies").toStringList();
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            QFont font = widget->font();
            font.setFamily(family);
            widget->setFont(font);
            return;
        }
    }
}

} // namespace

void FitToText(QWidget* label)
{
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

void ApplyStoredDesign(QWidget* window)
{
    // The window first, so that its children inherit its face and size unless they store
    // their own.
    ApplyFontFamily(window);
    ApplyPixelFont(window);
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
