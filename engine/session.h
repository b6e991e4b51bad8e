// The exercise cycle of one session, apart from any window: the counters, the exercise on
// screen with what the student typed, and how each exercise ended. A window only asks it
// and shows what it says.
//
// How a window drives it:
//   - set up: SeedFromClock() or UseSeed(n), AllowView(), SetCircuit(), then TestNew();
//   - each user action calls its transition and renders the TChanges it returns, reading
//     what to show from the accessors (boxText, boxRole, shownScore, evaluation, ...);
//   - Press() that returns Drawn: show the exercise and its circuit picture, then call
//     PutToStudent(); a picture that fails leaves the exercise drawn and not put;
//   - every change of a box's text goes to Type(); the session keeps it only while the
//     exercise is open, so the window's own rendering never changes what was typed;
//   - TChanges::Ended is the one row of an exercise that ended: write it to the record.
// Everything a window shows can be drawn again from the accessors alone (a new language).
#pragma once

#include "assignment.h"
#include "errors.h"
#include "exerciseonscreen.h"
#include "formatting.h"
#include "generation.h"
#include "quantities.h"
#include "record.h"
#include "seededsource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rlc {

// Where the cycle stands; a button's caption only shows it.
enum class TCycleState { Start, Check, View, Next };

// What one transition changed. A window renders the parts that are set and announces each
// once; nothing set means nothing changed.
struct TChanges {
    bool Cleared = false;     // Test > New: counters, score and boxes emptied, a new session id
    bool Drawn = false;       // a new exercise drawn; show it and its circuit picture, then
                              // PutToStudent()
    bool Put = false;         // put to the student: counted with View off, viewed with it on
    bool Viewed = false;      // all fifteen answers to show
    bool Judged = false;      // corrections, score and evaluation to show
    bool ScoreHidden = false; // View turned on: the correct count and success rate emptied
    bool StateChanged = false;
    bool Settings = false;                 // the View option or a circuit type switched (or refused)
    bool InvalidSettings = false;          // a press refused: no circuit type enabled
    std::optional<EEntryError> EntryError; // a Check refused: this box cannot be read
    // The exercise that has just ended, judged, viewed or left: its one row of the record,
    // all but Sequence and Time filled in.
    std::optional<TRecordRow> Ended;

    TChanges& operator|=(const TChanges& later);
};

// How the boxes L, C and fr stand: as the stored design has them (no exercise drawn
// yet), given (read-only, out of the tab order) or to be filled in.
enum class TBoxRole { Stored, Given, ToFill };

class TSession {
public:
    explicit TSession(const TNumberFormat& NumberFormat = {});
    TSession(TSession&&) noexcept;
    TSession& operator=(TSession&&) noexcept;
    ~TSession();

    // --- Setting up; each takes effect at the next exercise drawn.
    void SeedFromClock();
    // Exercise k since Test > New is drawn from `seed` and k alone. Call TestNew() after it
    // to start again at exercise 1.
    void UseSeed(std::uint64_t seed);
    // For tests: scripted draws (not owned; it must outlive its use). Replaces the seed.
    void UseRandomSource(TRandomSource& source);
    // Where the session ids come from (a random UUID text by default).
    void UseSessionIds(std::function<std::string()> source);
    // With View not allowed (an assignment), SetView(true) is refused and View is off.
    TChanges AllowView(bool allowed);

    // --- The transitions, named for what the user does.
    // Test > New: an exercise put to the student and not finished is left.
    TChanges TestNew();
    // The button: Start/Next draws (Drawn; then PutToStudent()), View views, Check judges.
    TChanges Press();
    // Once the drawn exercise's picture is shown: it is counted (View off) or viewed.
    // A drawn exercise never put to the student (its picture failed) ends in no row.
    TChanges PutToStudent();
    // The student typed in a box; kept only while the exercise is open (Check or View).
    void Type(int position, std::string text);
    // Options > View on or off; off while viewing is pending leaves the exercise.
    TChanges SetView(bool on);
    // Circuits > Series or Parallel RLC.
    TChanges SetCircuit(TCircuitType CircuitType, bool on);
    // The window closes: an exercise put to the student and not finished is left.
    TChanges Leave();

    // --- An assignment: Test > New, then its exercises k = 1 to Count (exercise k of its
    // seed, redrawn as k where a picture failed), its circuits and its View, until Test > New
    // ends it and the session is free again as it was before. The student and the code go
    // into every row; the button does nothing once the last exercise has ended.
    TChanges StartAssignment(const TAssignment& assignment, std::string student);

    // --- What there is to show. The Part's names of the window's data are kept as members.
    TCycleState cycleState() const { return CycleState; }
    std::int32_t questionCount() const { return QuestionCount; }
    std::int32_t correctCount() const { return CorrectCount; }
    const TValues& values() const { return Values; }
    const TAnswers& answers() const { return Answers; }
    const TCircuitEnabled& circuitEnabled() const { return CircuitEnabled; }
    bool view() const { return View; }
    bool viewAllowed() const { return ViewAllowed; }
    const TExerciseOnScreen& onScreen() const { return OnScreen; }
    const TNumberFormat& numberFormat() const { return NumberFormat; }
    std::optional<std::uint64_t> seed() const;
    const std::string& sessionId() const { return SessionId; }
    const std::optional<TAssignment>& assignment() const { return Assignment; }
    const std::string& student() const { return Student; }
    std::string assignmentCode() const; // empty without an assignment
    bool solutionAllowed() const { return !Assignment || Assignment->SolutionAllowed; }
    bool circuitsFixed() const { return Assignment.has_value(); }
    bool assignmentFinished() const;

    // Whether an exercise was ever drawn, so that its title, rows and layout are on screen;
    // they stay after Test > New.
    bool exerciseShown() const { return !OnScreen.Title.empty(); }
    // The text a box shows: empty after Test > New, the answers once viewed, the
    // corrections once judged, else what was typed (the givens as shown).
    std::string boxText(int position) const;
    // A wrong box of a judged exercise, shown in red with its answer.
    bool boxCorrected(int position) const;
    TBoxRole boxRole(int position) const;
    // A given box shows its cream background only while its exercise is on screen.
    bool boxCream(int position) const;
    // The unit is shown in an empty box to fill in, while its exercise is on screen.
    bool showsUnit(int position) const;
    // The score of the last judging, unless View or Test > New emptied it since.
    const TScore* shownScore() const;
    // The evaluation of a judged exercise on screen: all right or not.
    std::optional<bool> evaluation() const;

private:
    TChanges Draw();
    TChanges ViewAnswers();
    TChanges Judge();
    TRandomSource& Source();
    TRecordRow EndedRow() const;
    TChanges LeaveOpen();
    void NewSessionId();
    void EndAssignment();

    TNumberFormat NumberFormat;
    TCycleState CycleState = TCycleState::Start;
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    TValues Values;
    TCircuitEnabled CircuitEnabled{{true, true}};
    TAnswers Answers;
    bool View = false;
    bool ViewAllowed = true;
    TExerciseOnScreen OnScreen;
    bool Drawn = false; // drawn and not yet put to the student
    TScore Score;       // of the last judging
    bool ScoreShown = false;

    TStdRandomSource StdRandom;
    std::unique_ptr<TSeededSource> Seeded;
    TRandomSource* Scripted = nullptr;
    std::function<std::string()> SessionIds;
    std::string SessionId;

    std::optional<TAssignment> Assignment;
    std::string Student;
    // The free session's draws and circuits, given back when the assignment ends.
    struct TFree {
        std::optional<std::uint64_t> Seed;
        TRandomSource* Scripted = nullptr;
        TCircuitEnabled CircuitEnabled;
    } Free;
};

// A random version 4 UUID as 36 lower-case characters.
std::string RandomSessionId();

} // namespace rlc
