// The share of wrong answers per quantity across the class, as a bar chart: what to teach
// again stands out, and its title says it in words ("fL wrong in 64 % of exercises").
#pragma once

#include "classbook.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSeries;
class QChartView;
class QValueAxis;

class TClassBookChart : public QWidget {
    Q_OBJECT

public:
    explicit TClassBookChart(QWidget* parent = nullptr);

    void setQuantities(const QVector<ClassBook::TQuantityLine>& lines);
    // The sentence on the most often wrong quantity; empty when none was asked.
    QString headline() const { return headline_; }
    QBarSeries* series() const { return series_; }
    QBarCategoryAxis* categories() const { return categories_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    QVector<ClassBook::TQuantityLine> lines_;
    QString headline_;
    QChartView* view_ = nullptr;
    QBarSeries* series_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;
};
