#include "valueunderline.h"

#include "unitmargin.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <unordered_map>

namespace {

class TValueUnderline : public QObject {
public:
    static TValueUnderline* Of(const QLineEdit* box)
    {
        const auto found = All().find(box);
        return found == All().end() ? nullptr : found->second;
    }

    explicit TValueUnderline(QLineEdit* box) : QObject(box), box_(box)
    {
        All()[box] = this;
        box->installEventFilter(this);
        connect(box, &QLineEdit::selectionChanged, this,
                [this] { refresh(box_->hasFocus(), box_->hasSelectedText()); });
    }
    ~TValueUnderline() override { All().erase(box_); }

    bool on() const { return on_; }
    void set(bool on)
    {
        const bool turnedOn = on && !on_;
        on_ = on;
        // A box judged while it has the focus loses it to the button in the same press: it
        // takes the font only if it still has the focus once the press is done.
        if (turnedOn && box_->hasFocus() && !box_->hasSelectedText() && !box_->text().isEmpty()) {
            refresh(false, false);
            QMetaObject::invokeMethod(
                this, [this] { refresh(box_->hasFocus(), box_->hasSelectedText()); }, Qt::QueuedConnection);
            return;
        }
        refresh(box_->hasFocus(), box_->hasSelectedText());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!painted_)
                return false;
            // The box paints itself first, then the line goes over its text.
            static_cast<QObject*>(box_)->event(event);
            paint();
            return true;
        case QEvent::FocusIn: refresh(true, box_->hasSelectedText()); break;
        case QEvent::FocusOut: {
            // QLineEdit drops the selection as it loses the focus, unless the window or a
            // popup takes it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool kept = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            refresh(false, kept && box_->hasSelectedText());
            break;
        }
        default: break;
        }
        return false;
    }

private:
    static std::unordered_map<const QLineEdit*, TValueUnderline*>& All()
    {
        static std::unordered_map<const QLineEdit*, TValueUnderline*> all;
        return all;
    }

    void refresh(bool focused, bool selected)
    {
        const bool byFont = on_ && (focused || selected || box_->text().isEmpty());
        if (box_->font().underline() != byFont) {
            QFont font = box_->font();
            font.setUnderline(byFont);
            box_->setFont(font);
        }
        const bool painted = on_ && !byFont;
        if (painted != painted_) {
            painted_ = painted;
            box_->update();
        }
    }

    // Where QLineEdit drew the text: its cursor rectangle is the layout's, moved by the
    // offset the box painted the text at; the underline is the one QPainter draws for an
    // underlined font at that baseline.
    void paint()
    {
        const QString text = box_->text();
        QTextLayout layout(text, box_->font());
        QTextOption option;
        option.setTextDirection(box_->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QRect cursor = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // QLineEdit's cursor rectangle starts 5 pixels before the cursor's position.
        const QPointF origin(cursor.x() + 5 - qRound(line.cursorToX(box_->cursorPosition())), cursor.y());

        const QFontMetricsF metrics(box_->font());
        const qreal offset = metrics.underlinePos();
        qreal below = std::ceil(offset) + 0.5;
        if (offset <= metrics.descent())
            below = qMin(below, metrics.descent() - 0.5);
        const qreal y = origin.y() + line.ascent() + below;
        const qreal x = origin.x() + line.x();

        QPainter painter(box_);
        painter.setClipRect(LineEditContentsRect(box_).marginsRemoved(box_->textMargins()));
        QPen pen(box_->palette().text().color());
        pen.setWidthF(metrics.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QLineF(std::floor(x), y, std::floor(x + line.naturalTextWidth()), y));
    }

    QLineEdit* box_;
    bool on_ = false;
    bool painted_ = false;
};

} // namespace

void SetValueUnderlined(QLineEdit* box, bool on)
{
    TValueUnderline* underline = TValueUnderline::Of(box);
    if (!underline) {
        if (!on)
            return;
        underline = new TValueUnderline(box);
    }
    underline->set(on);
}

bool IsValueUnderlined(const QLineEdit* box)
{
    const TValueUnderline* underline = TValueUnderline::Of(box);
    return underline && underline->on();
}
