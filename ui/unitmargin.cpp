#include "unitmargin.h"

#include "colours.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

const char* const LabelName = "laMarginUnit";
// QLineEdit keeps this many pixels between its text and the edge of its text rectangle.
constexpr int TextInset = 2;

} // namespace

QRect LineEditContentsRect(QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

QLabel* MarginUnitLabel(const QLineEdit* box)
{
    return box->findChild<QLabel*>(QLatin1String(LabelName), Qt::FindDirectChildrenOnly);
}

void SetMarginUnit(QLineEdit* box, const QString& unit)
{
    // No unit and none shown: nothing to look up.
    if (unit.isEmpty() && box->textMargins().isNull())
        return;
    QLabel* label = MarginUnitLabel(box);
    if (unit.isEmpty()) {
        if (label && !label->isHidden()) {
            label->hide();
            label->clear();
            box->setTextMargins(0, 0, 0, 0);
        }
        return;
    }
    if (label && !label->isHidden() && label->text() == unit)
        return;
    if (!label) {
        label = new QLabel(box);
        label->setObjectName(QLatin1String(LabelName));
        label->setTextFormat(Qt::PlainText);
        // Drawn over the box, never in its way: clicks and focus go to the box beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (label->font() != box->font())
        label->setFont(box->font());
    const QColor grey = box->palette().color(QPalette::PlaceholderText);
    if (!label->palette().isBrushSet(QPalette::Active, QPalette::WindowText) ||
        label->palette().color(QPalette::WindowText) != grey) {
        // Whole, so that each colour change of the box passes the label by.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, grey);
        label->setPalette(WholePalette(palette));
    }
    label->setText(unit);
    const QFontMetrics metrics(box->font());
    const int width = metrics.horizontalAdvance(unit);
    const QRect contents = LineEditContentsRect(box);
    // A space's width between the value and its unit, as the Solution table writes them.
    box->setTextMargins(0, 0, width + metrics.horizontalAdvance(QLatin1Char(' ')), 0);
    label->setGeometry(contents.right() + 1 - TextInset - width, contents.top(), width, contents.height());
    label->show();
}
