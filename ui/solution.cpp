/*
 * Shows the worked solution of one exercise and hands the same exercise to the printer or a PDF.
 * Shown holds a copy of the latest exercise, and Stale says that the widgets don't match it yet.
 * showExercise() and a change of language set Stale; render() clears it and rebuilds the table,
 * chart, title and labels from Shown, at once in a visible window and otherwise at the next
 * showEvent(). Printing reads Shown and not the widgets, so it doesn't depend on render() having
 * run.
 */
#include "solution.h"

#include "design.h"
#include "guarded.h"
#include "judging.h"
#include "printing.h"
#include "quantitynames.h"
#include "resonancechart.h"
#include "resonancecurve.h"
#include "solutionmodel.h"
#include "solutionprint.h"
#include "spokentexts.h"
#include "textsizedelegate.h"
#include "windowfit.h"

#include <QEvent>
#include <QHeaderView>

TfSolution::TfSolution(const rlc::TNumberFormat& NumberFormat, QWidget* parent)
    : QDialog(parent), NumberFormat(NumberFormat), Model(new TSolutionModel(NumberFormat, this))
{
    PrepareStoredDesign(this);
    setupUi(this);
    // Replaces the dialog type that QDialog gives itself, so that it is an ordinary window even
    // with a parent. Changing the flags hides a window that is already on screen, so this belongs
    // before the first show.
    setWindowFlags(Qt::Window);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    ApplyStoredDesign(this);
    KeepOnScreen(this, QStringLiteral("solution"));
    tvSteps->setModel(Model);
    // Most of the texts come back from one exercise to the next: the names, the formulas of
    // a circuit and case, the verdicts.
    tvSteps->setItemDelegate(new TTextSizeDelegate(tvSteps));
    tvSteps->setAccessibleName(tr("Worked solution"));
    // Sized to the contents by render(), once per exercise: a header that sizes itself does
    // so again at every layout of the window.
    tvSteps->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tvSteps->horizontalHeader()->setStretchLastSection(true);
    // Rows as tall as the text needs, so that all fifteen fit without scrolling where the
    // screen has room; on a small one the table shrinks to a few rows and scrolls.
    const int row = tvSteps->fontMetrics().height() + 8;
    tvSteps->verticalHeader()->setDefaultSectionSize(row);
    // The least height is the header and four rows: with a font 16 pixels high a row is 24, and
    // the table can't get lower than its header plus 96.
    tvSteps->setMinimumHeight(tvSteps->horizontalHeader()->sizeHint().height() + 4 * row);
    Chart = new TResonanceChart(chartArea);
    chartArea->layout()->addWidget(Chart);
    // A widget made after setupUi() stands last in the tab order; these two calls bring the chart
    // between the table and Print.
    setTabOrder(tvSteps, Chart);
    setTabOrder(Chart, btPrint);
    connect(btPrint, &QPushButton::clicked, this, [this] { Guarded(this, [this] { printSolution(); }); });
    connect(btSavePdf, &QPushButton::clicked, this, [this] { Guarded(this, [this] { saveSolutionPdf(); }); });
    render();
}

void TfSolution::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && Model) {
        retranslateUi(this);
        // retranslateUi() only renews what the form itself sets; this name is set in code, as in
        // the constructor.
        tvSteps->setAccessibleName(tr("Worked solution"));
        // Without this showExercise() would find the exercise unchanged and return, leaving the
        // old language in the table and labels.
        Stale = true;
        showExercise(Shown);
    }
    QDialog::changeEvent(event);
}

void TfSolution::showEvent(QShowEvent* event)
{
    if (Stale)
        render();
    QDialog::showEvent(event);
}

namespace {

// The outcome counts too: an exercise that gets checked is a change even where its number and
// values stay the same. The number format is left out because it is fixed when the window is made.
bool SameExercise(const rlc::TExerciseOnScreen& a, const rlc::TExerciseOnScreen& b)
{
    return a.Number == b.Number && a.Outcome == b.Outcome && a.CircuitType == b.CircuitType &&
           a.GivenCase == b.GivenCase && a.Answers == b.Answers && a.Typed == b.Typed && a.Right == b.Right &&
           a.RightValues == b.RightValues;
}

} // namespace

void TfSolution::showExercise(const rlc::TExerciseOnScreen& exercise)
{
    // The comparison only holds while the window displays Shown. If exercise 3 is displayed, the
    // window is hidden and 4 arrives, Shown is already 4 but the table still has 3; a second call
    // with 4 must not clear that debt.
    if (!Stale && SameExercise(exercise, Shown))
        return;
    Shown = exercise;
    Stale = true;
    // A minimised or covered window counts as visible in Qt and is filled at once; only a hidden
    // one waits.
    if (isVisible())
        render();
}

void TfSolution::render()
{
    Stale = false;
    const rlc::TExerciseOnScreen& exercise = Shown;
    Model->setExercise(exercise);
    // The model decides whether there is a solution, and the chart, the texts and both buttons
    // follow this one answer, so they can't disagree.
    const bool filled = Model->hasSolution();
    if (filled)
        Chart->showExercise(rlc::ResonanceCurve(exercise.CircuitType, exercise.Answers), NumberFormat);
    else
        Chart->clear();
    const QString title = exercise.Posed() ? ExerciseTitle(exercise.CircuitType) : QString();
    if (filled) {
        const QString what = tr("Solution of exercise %1, %2").arg(exercise.Number).arg(title);
        setWindowTitle(what);
        setAccessibleName(what);
        laExercise->setText(headingText(exercise));
        laNote->setText(noteText());
    } else {
        setWindowTitle(tr("Solution"));
        setAccessibleName(exercise.Posed() ? tr("Solution of exercise %1, not yet checked").arg(exercise.Number)
                                           : tr("Solution, no exercise yet"));
        laExercise->setText(exercise.Posed() ? tr("Exercise %1: %2").arg(exercise.Number).arg(title) : QString());
        laNote->setText(tr("The solution appears once the exercise is checked."));
    }
    laExercise->setVisible(!laExercise->text().isEmpty());
    laFootnote->setText(Model->hasApproximateLine() ? footnoteText() : QString());
    laFootnote->setVisible(!laFootnote->text().isEmpty());
    tvSteps->resizeColumnsToContents();
    // That sized the last column to its contents too; turning the stretch on again gives it
    // the rest of the width back.
    tvSteps->horizontalHeader()->setStretchLastSection(false);
    tvSteps->horizontalHeader()->setStretchLastSection(true);
    btPrint->setEnabled(filled);
    btSavePdf->setEnabled(filled);
}

// Any outcome but Judged is worded as viewed, so call it only for an exercise that has a solution.
// The title and the right values go in with one arg() call, so a percent sign in the title can't
// be taken for the place of the values.
QString TfSolution::headingText(const rlc::TExerciseOnScreen& exercise)
{
    const QString title = ExerciseTitle(exercise.CircuitType);
    return exercise.Outcome == rlc::TOutcome::Judged
               ? tr("Exercise %1: %2 (checked), %3")
                     .arg(exercise.Number)
                     .arg(title, RightValuesText(exercise.RightValues))
               : tr("Exercise %1: %2 (results viewed, not checked)").arg(exercise.Number).arg(title);
}

QString TfSolution::noteText()
{
    return tr("The numbers in the formulas are rounded, to as many "
              "decimals as each line needs to be worked out again by "
              "hand; the program computes with full precision.");
}

// A half goes to the even hundredth: 0.125 gives 0.12, while 0.375 gives 0.38.
QString TfSolution::footnoteText()
{
    return tr("≈*: this line does not work out exactly by hand, even with its "
              "numbers written in full. Its exact value lies on half a hundredth, "
              "or just across one; the result shown is the one the program's "
              "rounding gives (a half to the even hundredth, on the binary "
              "values it computes with), and the one the judging accepts.");
}

namespace {

// Asks the exercise and not the model, whose rows may still be those of an earlier exercise while
// the window is hidden.
bool HasSolution(const rlc::TExerciseOnScreen& exercise)
{
    return exercise.Posed() && (exercise.Outcome == rlc::TOutcome::Judged || exercise.Outcome == rlc::TOutcome::Viewed);
}

TPrintJob SolutionJob(const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format)
{
    TPrintJob job;
    job.Title = TfSolution::tr("Solution of exercise %1").arg(exercise.Number);
    // Both functions hold copies of the exercise and the format, so the job keeps to its exercise
    // even if Shown changes before they are called.
    job.Draw = [exercise, format](QPagedPaintDevice& device) { DrawSolution(exercise, format, device); };
    job.Pdf = [exercise, format](const QPageLayout& layout) { return SolutionPdf(exercise, format, layout); };
    return job;
}

} // namespace

void TfSolution::printSolution()
{
    if (HasSolution(Shown))
        PrintPages(this, SolutionJob(Shown, NumberFormat));
}

void TfSolution::saveSolutionPdf()
{
    if (HasSolution(Shown))
        SavePdf(this, SolutionJob(Shown, NumberFormat), tr("solution-%1.pdf").arg(Shown.Number));
}
