#include "design.h"

#include <QLabel>
#include <QMainWindow>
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

} // namespace

void FitToText(QWidget* label)
{
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

void ApplyStoredDesign(QWidget* window)
{
    // The window first, so that its children inherit its size unless they store their own.
    ApplyPixelFont(window);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        ApplyPixelFont(child);
    for (QWidget* child : children)
        FitToText(child);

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
