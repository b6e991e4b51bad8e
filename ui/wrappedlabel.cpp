/*
 * Heights are computed on demand and kept until the text differs or a listed event arrives.
 */
#include "wrappedlabel.h"

#include <QEvent>

int TWrappedLabel::heightForWidth(int width) const
{
    // setText is not virtual, so a new text is noticed here, at the next query.
    if (text() != text_) {
        text_ = text();
        heights_.clear();
    }
    for (const auto& [w, h] : heights_)
        if (w == width)
            return h;
    const int height = QLabel::heightForWidth(width);
    // Drops the oldest computed, hits don't reorder: with 100, 200, 300, 400 held, asking 500
    // evicts 100.
    if (heights_.size() == 4)
        heights_.erase(heights_.begin());
    heights_.emplace_back(width, height);
    return height;
}

bool TWrappedLabel::event(QEvent* event)
{
    // These can alter the height while the text stays equal, which the comparison in
    // heightForWidth can't detect.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationFontChange: heights_.clear(); break;
    default: break;
    }
    return QLabel::event(event);
}
