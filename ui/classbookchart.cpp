/*
 * Draws one bar per quantity with its percentage of wrong answers and names the worst one in the
 * title. The constructor builds view, axes and series once, then setQuantities stores a copy of
 * the lines and render refills the chart from them. A language change calls render again, which
 * works without new data because the lines are kept and the translated texts are set there.
 */
#include "classbookchart.h"

#include "classbookmodel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QVBoxLayout>
#include <QValueAxis>

TClassBookChart::TClassBookChart(QWidget* parent) : QWidget(parent)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->hide();
    view_ = new QChartView(chart, this);
    view_->setObjectName(QStringLiteral("chWrongShare"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(200);
    // The chart is made once; a new import or another assignment only refills it.
    series_ = new QBarSeries(this);
    series_->setLabelsVisible(true);
    series_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The chart takes ownership of the series, and of the axes added below, so the pointers kept
    // here are for use and not for deleting.
    chart->addSeries(series_);
    categories_ = new QBarCategoryAxis(this);
    // Thirteen names side by side, small enough that none is cut short.
    QFont small = categories_->labelsFont();
    small.setPixelSize(11);
    categories_->setLabelsFont(small);
    values_ = new QValueAxis(this);
    values_->setRange(0, 100);
    values_->setLabelFormat(QStringLiteral("%d"));
    // Six ticks over 0 to 100 fall on 0, 20, 40, 60, 80 and 100, whole numbers that suit the "%d"
    // format.
    values_->setTickCount(6);
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    // An axis can be attached to a series only after both have been added to the same chart.
    series_->attachAxis(categories_);
    series_->attachAxis(values_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // With no lines yet, this gives an empty chart titled "No judged exercises yet".
    render();
}

void TClassBookChart::setQuantities(const QVector<ClassBook::TQuantityLine>& lines)
{
    lines_ = lines;
    render();
}

void TClassBookChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void TClassBookChart::render()
{
    // Clearing the series also deletes its old bar set, so a new set is made on each call and
    // handed over to the series below.
    series_->clear();
    categories_->clear();
    auto* set = new QBarSet(tr("Wrong answers"));
    set->setColor(QColor(0xC0, 0x30, 0x30));
    set->setLabelColor(palette().color(QPalette::WindowText));
    QStringList names;
    // Points into lines_, which must not change before the headline has been built.
    const ClassBook::TQuantityLine* worst = nullptr;
    for (const ClassBook::TQuantityLine& l : lines_) {
        names << TClassBookModel::quantityText(l.Quantity, true);
        // Each line adds a name and a value, even with nothing asked, so that bars and names stay
        // in step.
        set->append(l.Percent);
        // Compares the shares by cross-multiplying, which avoids rounding: 1 wrong of 3 beats 33
        // of 100, since 1 * 100 = 100 is more than 33 * 3 = 99, though both are about 33 %. The
        // 64-bit products cannot overflow, lines with nothing asked are passed over, and a tie
        // keeps the earlier line.
        if (l.Asked > 0 && (!worst || l.Wrong * qint64(worst->Asked) > worst->Wrong * qint64(l.Asked)))
            worst = &l;
    }
    categories_->append(names);
    series_->append(set);
    // The bar's value where the table writes its number, percent as the table writes it.
    series_->setLabelsFormat(TClassBookModel::tr("%1 %").arg(QStringLiteral("@value")));
    headline_ = worst ? tr("%1 wrong in %2 % of exercises")
                            .arg(TClassBookModel::quantityText(worst->Quantity))
                            .arg(worst->Percent)
                      : QString();
    // The placeholder goes only into the title; headline() and the accessible description stay
    // empty.
    view_->chart()->setTitle(headline_.isEmpty() ? tr("No judged exercises yet") : headline_);
    values_->setTitleText(tr("Wrong answers (% of exercises)"));
    view_->setAccessibleName(tr("Wrong answers per quantity"));
    view_->setAccessibleDescription(headline_);
}
