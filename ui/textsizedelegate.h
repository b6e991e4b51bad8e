// An item delegate that remembers the sizes of the texts it has measured: sizing a table's
// columns to their contents asks the style for every cell, the style lays each text out
// again, and most of a table's texts come back from one filling to the next.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QAbstractItemView;

class TTextSizeDelegate : public QStyledItemDelegate {
public:
    // Watches `view` for what changes the sizes of its texts.
    explicit TTextSizeDelegate(QAbstractItemView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a plain text's size depends on besides the view's font and style; the bounds
    // matter to a wrapped text only.
    struct TKey {
        QString Text;
        int Alignment = 0;
        int Features = 0;
        int Direction = 0;
        QSize Bounds;
        bool operator==(const TKey& other) const
        {
            return Text == other.Text && Alignment == other.Alignment && Features == other.Features &&
                   Direction == other.Direction && Bounds == other.Bounds;
        }
    };
    friend size_t qHash(const TKey& key, size_t seed = 0) { return qHashMulti(seed, key.Text, key.Alignment); }

    mutable QHash<TKey, QSize> sizes_;
};
