// The main window: its stored design, the exercise cycle and the Help menu.
#pragma once

#include "ui_quorvel.h"

#include "errors.h"
#include "exerciseonscreen.h"
#include "formatting.h"
#include "generation.h"
#include "quantities.h"
#include "seededsource.h"

#include <QMainWindow>
#include <QMessageBox>

#include <cstdint>
#include <memory>
#include <optional>

class TfSolution;
class TSessionRecord;

// Where the exercise cycle stands; the caption of btStart only shows it.
enum class TCycleState { Start, Check, View, Next };

class TfQuorvel : public QMainWindow, public Ui::TfQuorvel {
    Q_OBJECT

public:
    // The number format is the user's, read once at start-up by the caller.
    explicit TfQuorvel(const rlc::TNumberFormat& NumberFormat = {}, QWidget* parent = nullptr);
    ~TfQuorvel() override;

    void RelabelCircuitRows(rlc::TCircuitType CircuitType);

    // For tests: the exercise on screen, the counters, and a scripted random source
    // (not owned; it must outlive the window or be replaced).
    const rlc::TAnswers& answers() const { return Answers; }
    std::int32_t questionCount() const { return QuestionCount; }
    std::int32_t correctCount() const { return CorrectCount; }
    void useRandomSource(rlc::TRandomSource& source) { Random = &source; }

    TCycleState cycleState() const { return CycleState; }
    const rlc::TExerciseOnScreen& exerciseOnScreen() const { return OnScreen; }
    TfSolution* solutionWindow() const { return Solution.get(); } // null until first opened

    // Draws every exercise from `seed` from now on (named in the caption), starting again at
    // exercise 1.
    void UseSeed(std::uint64_t seed);
    std::optional<std::uint64_t> seed() const;
    TSessionRecord& sessionRecord() const { return *Record; }

signals:
    // After every change of the exercise on screen: generated (even when its picture then
    // fails), judged, viewed, and Test > New.
    void exerciseChanged();

public slots:
    void FormCreate();
    void mTestNewClick();
    void mTestSaveRecordClick();
    void mTestExitClick();
    void mCircuitsRLC1Click();
    void mCircuitsRLC2Click();
    void mOptionsViewClick();
    void mOptionsSolutionClick();
    void mHelpProgramClick();
    void mHelpAboutClick();
    void btStartClick();

private:
    void ClearFields();
    void NewExercise();
    void ViewAnswers();
    void JudgeAnswers();
    void ShowAllAnswers();
    void ToggleCircuit(QAction* item, rlc::TCircuitType CircuitType);
    QString Format(double value) const;
    void SetCycleState(TCycleState state);
    void ShowUnitsWhileEmpty(rlc::TCircuitType CircuitType);
    void ReportEntryError(const rlc::EEntryError& error);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The words of the design in the current language, then those the window set itself,
    // rendered again from the exercise on screen.
    void Retranslate();
    void NameControls();
    void DescribeVerdicts();

    TCycleState CycleState = TCycleState::Start;
    rlc::TExerciseOnScreen OnScreen;
    // What the title and the inductor and capacitor rows show; Test > New leaves both.
    std::optional<rlc::TCircuitType> TitleType;
    rlc::TCircuitType RowsType = rlc::ctSeries;

    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    rlc::TValues Values;
    rlc::TCircuitEnabled CircuitEnabled;
    rlc::TByPosition<QLineEdit*> Fields;
    rlc::TAnswers Answers;

    rlc::TNumberFormat NumberFormat;
    rlc::TStdRandomSource StdRandom;
    rlc::TRandomSource* Random = &StdRandom;
    std::unique_ptr<TfSolution> Solution;
    std::unique_ptr<rlc::TSeededSource> Seeded;
    TSessionRecord* Record = nullptr;
};

// The one main window of the program; set while it exists.
extern TfQuorvel* fQuorvel;

std::unique_ptr<QMessageBox> BuildInvalidSettingsBox(QWidget* parent);
