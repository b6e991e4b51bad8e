// The worked solution window: how every value of the exercise on screen is found, beside
// what the student typed. It follows the exercise on screen and never outlives the program.
#pragma once

#include "ui_solution.h"

#include "exerciseonscreen.h"
#include "formatting.h"

#include <QDialog>

class TResonanceChart;
class TSolutionModel;

// A dialog, not modal: screen readers announce it as one, Escape closes it, and Return on a
// focused Close presses it.
class TfSolution : public QDialog, public Ui::TfSolution {
    Q_OBJECT

public:
    explicit TfSolution(const rlc::TNumberFormat& NumberFormat = {}, QWidget* parent = nullptr);

    // Fills the window for a judged or viewed exercise and empties it for any other; while
    // hidden it only remembers the exercise and fills itself when shown.
    void showExercise(const rlc::TExerciseOnScreen& exercise);
    TSolutionModel* model() const { return Model; }
    TResonanceChart* chart() const { return Chart; }
    // The words above, beside and under the table of a judged or viewed exercise; the
    // printed solution shows the same.
    static QString headingText(const rlc::TExerciseOnScreen& exercise);
    static QString noteText();
    static QString footnoteText();
    // Print… and Save as PDF…: the solution on as many pages as it needs.
    void printSolution();
    void saveSolutionPdf();

protected:
    // Another language: the same exercise rendered again in its words.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();

    rlc::TExerciseOnScreen Shown;
    bool Stale = true;               // Shown is not what the window displays
    rlc::TNumberFormat NumberFormat; // also for the chart's tick labels
    TSolutionModel* Model = nullptr;
    TResonanceChart* Chart = nullptr;
};
