// The main window: its stored design, the showing of the session, and the Help menu.
#pragma once

#include "ui_quorvel.h"

#include "errors.h"
#include "exerciseonscreen.h"
#include "formatting.h"
#include "generation.h"
#include "quantities.h"
#include "record.h"
#include "session.h"

#include <QMainWindow>
#include <QMessageBox>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class TfSolution;
class TSessionRecord;
struct TAssignmentStart;

using TCycleState = rlc::TCycleState;

// The window holds one session and shows it: each handler asks the session, then renders
// what the session says changed and announces it with one signal per change.
class TfQuorvel : public QMainWindow, public Ui::TfQuorvel {
    Q_OBJECT

public:
    // The number format is the user's, read once at start-up by the caller.
    explicit TfQuorvel(const rlc::TNumberFormat& NumberFormat = {}, QWidget* parent = nullptr);
    ~TfQuorvel() override;

    void RelabelCircuitRows(rlc::TCircuitType CircuitType);

    const rlc::TSession& session() const { return Session; }
    // Shows `session` in place of the current one (whose open exercise is left first), the
    // whole window drawn from it and no handler run; a new record follows it.
    void ShowSession(rlc::TSession session);
    // Draws every part of the window again from the session, as after a change of language.
    void RenderAll();

    // Draws every exercise from `seed` from now on (named in the caption), starting again at
    // exercise 1.
    void UseSeed(std::uint64_t seed);
    std::optional<std::uint64_t> seed() const { return Session.seed(); }
    // Test > New, then the assignment, until Test > New ends it; the name is remembered.
    void StartAssignment(const TAssignmentStart& start);
    TSessionRecord& sessionRecord() const { return *Record; }
    TfSolution* solutionWindow() const { return Solution.get(); } // null until first opened

    // For tests: what the session holds, and a scripted random source (not owned; it must
    // outlive the window or be replaced).
    const rlc::TAnswers& answers() const { return Session.answers(); }
    std::int32_t questionCount() const { return Session.questionCount(); }
    std::int32_t correctCount() const { return Session.correctCount(); }
    TCycleState cycleState() const { return Session.cycleState(); }
    const rlc::TExerciseOnScreen& exerciseOnScreen() const { return Session.onScreen(); }
    void useRandomSource(rlc::TRandomSource& source) { Session.UseRandomSource(source); }
    void useSessionIds(std::function<std::string()> source) { Session.UseSessionIds(std::move(source)); }

signals:
    // The exercise on screen changed: drawn (once, with its counters set, even when its
    // picture then fails), judged, viewed, left, or emptied by Test > New.
    void exerciseChanged();
    // An exercise put to the student ended (judged, viewed or left): its one row.
    void exerciseEnded(const rlc::TRecordRow& row);
    // Test > New, at start-up too: a new session id and a new record.
    void sessionStarted();
    void cycleStateChanged(rlc::TCycleState state);
    // The View option or a circuit type switched.
    void settingsChanged();

public slots:
    void FormCreate();
    void mTestNewClick();
    void mTestNewAssignmentClick();
    void mTestStartAssignmentClick();
    void mTestSaveRecordClick();
    void mTestClassBookClick();
    void mTestExitClick();
    void mCircuitsRLC1Click();
    void mCircuitsRLC2Click();
    void mOptionsViewClick();
    void mOptionsSolutionClick();
    void mHelpProgramClick();
    void mHelpAboutClick();
    void btStartClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void NewExercise();
    void Show(const rlc::TChanges& changes);
    void ShowCaption();
    void ShowTitle();
    void ShowBoxes();
    void ShowLayout();
    void ShowCounters();
    void ShowScore();
    void ShowState();
    void ShowSettings();
    void ShowEvaluation();
    void ShowCircuitPicture();
    void ShowSolutionItem();
    void FocusAfter(const rlc::TChanges& changes);
    void Announce(const rlc::TChanges& changes);
    void ToggleCircuit(QAction* item, rlc::TCircuitType CircuitType);
    QString Format(double value) const;
    void ReportEntryError(const rlc::EEntryError& error);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The words of the design in the current language, then those the window set itself,
    // drawn again from the session.
    void Retranslate();
    void NameControls();
    void DescribeEvaluation();
    void ShowVerdict();
    void ShowPaletteVariants();

    rlc::TSession Session;
    rlc::TByPosition<QLineEdit*> Fields;

    rlc::TNumberFormat NumberFormat;
    // Where each circuit row's caption stands for a text in a font: the rows change with
    // every other exercise, and measuring a caption shapes its text.
    std::map<std::tuple<QWidget*, QString, QString>, QRect> RowCaptionPlaces;
    std::unique_ptr<TfSolution> Solution;
    TSessionRecord* Record = nullptr;
};

// The one main window of the program; set while it exists.
extern TfQuorvel* fQuorvel;

std::unique_ptr<QMessageBox> BuildInvalidSettingsBox(QWidget* parent);
