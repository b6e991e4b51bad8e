#include "solution.h"

#include "design.h"
#include "resonancechart.h"
#include "resonancecurve.h"
#include "solutionmodel.h"

#include <QHeaderView>

TfSolution::TfSolution(const rlc::TNumberFormat& NumberFormat, QWidget* parent)
    : QWidget(parent), NumberFormat(NumberFormat), Model(new TSolutionModel(NumberFormat, this))
{
    setupUi(this);
    setWindowFlags(Qt::Window);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    ApplyStoredDesign(this);
    tvSteps->setModel(Model);
    tvSteps->setAccessibleName(QStringLiteral("Worked solution"));
    tvSteps->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvSteps->horizontalHeader()->setStretchLastSection(true);
    // Rows as tall as the text needs, so that all fifteen fit without scrolling.
    tvSteps->verticalHeader()->setDefaultSectionSize(tvSteps->fontMetrics().height() + 8);
    Chart = new TResonanceChart(chartArea);
    chartArea->layout()->addWidget(Chart);
    setTabOrder(tvSteps, Chart);
    setTabOrder(Chart, btClose);
    // The area under the table takes room only once something is placed in it.
    chartArea->setVisible(chartArea->layout()->count() > 0);
    showExercise({});
}

void TfSolution::showExercise(const rlc::TExerciseOnScreen& exercise)
{
    Model->setExercise(exercise);
    const bool filled = Model->hasSolution();
    if (filled)
        Chart->showExercise(rlc::ResonanceCurve(exercise.CircuitType, exercise.Answers), NumberFormat);
    else
        Chart->clear();
    const QString title = QString::fromStdString(exercise.Title);
    if (filled) {
        const QString what = QStringLiteral("exercise %1, %2").arg(exercise.Number).arg(title);
        setWindowTitle(QStringLiteral("Solution of ") + what);
        setAccessibleName(QStringLiteral("Solution of ") + what);
        const bool judged = exercise.Outcome == rlc::TOutcome::Judged;
        laExercise->setText(QStringLiteral("Exercise %1: %2 %3")
                                .arg(exercise.Number)
                                .arg(title, judged ? QStringLiteral("(checked)")
                                                   : QStringLiteral("(results viewed, not checked)")));
        laNote->setText(QStringLiteral("The numbers in the formulas are rounded, to as many "
                                       "decimals as each line needs to be worked out again by "
                                       "hand; the program computes with full precision."));
    } else {
        setWindowTitle(QStringLiteral("Solution"));
        setAccessibleName(exercise.Posed()
                              ? QStringLiteral("Solution of exercise %1, not yet checked").arg(exercise.Number)
                              : QStringLiteral("Solution, no exercise yet"));
        laExercise->setText(exercise.Posed() ? QStringLiteral("Exercise %1: %2").arg(exercise.Number).arg(title)
                                             : QString());
        laNote->setText(QStringLiteral("The solution appears once the exercise is checked."));
    }
    laExercise->setVisible(!laExercise->text().isEmpty());
    tvSteps->resizeColumnsToContents();
}
