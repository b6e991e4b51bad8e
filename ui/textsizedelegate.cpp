#include "textsizedelegate.h"

#include <QAbstractItemView>
#include <QEvent>

namespace {

// The numbers of a long session would otherwise pile up.
constexpr qsizetype Capacity = 1024;

} // namespace

TTextSizeDelegate::TTextSizeDelegate(QAbstractItemView* view) : QStyledItemDelegate(view)
{
    view->installEventFilter(this);
}

QSize TTextSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A size given by the model, a font, an icon or a check box of a cell's own: measured
    // every time, as they come.
    const QVariant text = index.data(Qt::DisplayRole);
    if (text.metaType() != QMetaType::fromType<QString>() || index.data(Qt::SizeHintRole).isValid() ||
        index.data(Qt::FontRole).isValid() || index.data(Qt::DecorationRole).isValid() ||
        index.data(Qt::CheckStateRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    TKey key{text.toString(),
             alignment.metaType() == QMetaType::fromType<Qt::Alignment>() ? int(alignment.value<Qt::Alignment>())
                                                                          : alignment.toInt(),
             int(option.features), int(option.direction), option.rect.size()};
    const auto known = sizes_.constFind(key);
    if (known != sizes_.constEnd())
        return *known;
    if (sizes_.size() >= Capacity)
        sizes_.clear();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes_.insert(std::move(key), size);
    return size;
}

bool TTextSizeDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The base class takes whatever it watches for an editor; the view is none.
    if (watched != parent())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal: sizes_.clear(); break;
    default: break;
    }
    return false;
}
