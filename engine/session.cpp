/*
 * Drives a practice session as a state machine: depending on CycleState, a press draws an
 * exercise, judges the typed texts or shows the answers. Drawing and posing are separate steps, so
 * after a draw the caller must call PutToStudent() to open the exercise. Judging, viewing or
 * leaving moves the state to Next and returns the finished record row inside TChanges, which tells
 * the caller what changed. An assignment temporarily replaces the random source, the circuits and
 * the viewing permission.
 */
#include "session.h"

#include "judging.h"

#include <array>
#include <cstdio>
#include <random>

namespace rlc {

// Flags accumulate, while an entry error or ended row replaces an earlier one only if the later
// step has one, so joining an uneventful step loses nothing.
TChanges& TChanges::operator|=(const TChanges& later)
{
    Cleared = Cleared || later.Cleared;
    Drawn = Drawn || later.Drawn;
    Put = Put || later.Put;
    Viewed = Viewed || later.Viewed;
    Judged = Judged || later.Judged;
    ScoreHidden = ScoreHidden || later.ScoreHidden;
    StateChanged = StateChanged || later.StateChanged;
    Settings = Settings || later.Settings;
    InvalidSettings = InvalidSettings || later.InvalidSettings;
    if (later.EntryError)
        EntryError = later.EntryError;
    if (later.Ended)
        Ended = later.Ended;
    return *this;
}

std::string RandomSessionId()
{
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Only the top bits are forced: 0xA7 in byte 6 becomes 0x47, and 0xFF in byte 8 becomes 0xBF,
    // which leaves 122 random bits.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", bytes[i]);
        text += hex.data();
    }
    return text;
}

TSession::TSession(const TNumberFormat& NumberFormat) : NumberFormat(NumberFormat), SessionIds(RandomSessionId)
{
    NewSessionId();
}

TSession::TSession(TSession&&) noexcept = default;
TSession& TSession::operator=(TSession&&) noexcept = default;
TSession::~TSession() = default;

void TSession::SeedFromClock() { StdRandom.SeedFromClock(); }

void TSession::UseSeed(std::uint64_t seed)
{
    Seeded = std::make_unique<TSeededSource>(seed);
    Scripted = nullptr;
}

void TSession::UseRandomSource(TRandomSource& source)
{
    Scripted = &source;
    Seeded.reset();
}

void TSession::UseSessionIds(std::function<std::string()> source)
{
    SessionIds = std::move(source);
    NewSessionId();
}

std::optional<std::uint64_t> TSession::seed() const
{
    return Seeded ? std::optional(Seeded->SessionSeed()) : std::nullopt;
}

TRandomSource& TSession::Source()
{
    if (Scripted)
        return *Scripted;
    if (Seeded)
        return *Seeded;
    return StdRandom;
}

void TSession::NewSessionId() { SessionId = SessionIds(); }

// Copies OnScreen as it stands, so callers must set its outcome and results first, and call this
// before the student, assignment or session id is replaced.
TRecordRow TSession::EndedRow() const
{
    TRecordRow row;
    row.Seed = seed();
    row.Student = Student;
    row.Assignment = assignmentCode();
    row.Session = SessionId;
    row.NumberFormat = NumberFormat;
    row.Exercise = OnScreen;
    return row;
}

// An exercise put to the student and not finished ends as left, with its texts as they stand.
TChanges TSession::LeaveOpen()
{
    TChanges changes;
    if (CycleState != TCycleState::Check && CycleState != TCycleState::View)
        return changes;
    OnScreen.Outcome = TOutcome::Left;
    CycleState = TCycleState::Next;
    changes.StateChanged = true;
    changes.Ended = EndedRow();
    return changes;
}

TChanges TSession::TestNew()
{
    // Must come first: the row of an open exercise still needs the student, the assignment code
    // and the session id that are reset below.
    TChanges changes = LeaveOpen();
    if (Assignment) {
        EndAssignment();
        changes.Settings = true;
    }
    QuestionCount = 0;
    CorrectCount = 0;
    ScoreShown = false;
    Drawn = false;
    changes.StateChanged = changes.StateChanged || CycleState != TCycleState::Start;
    CycleState = TCycleState::Start;
    // The title, the rows and the layout of the last exercise stay on screen; it is no
    // longer an exercise of this session.
    OnScreen.Number = 0;
    OnScreen.Outcome = TOutcome::Open;
    OnScreen.QuestionCount = 0;
    OnScreen.CorrectCount = 0;
    OnScreen.Typed = {};
    OnScreen.Right = {};
    OnScreen.AllRight = false;
    OnScreen.RightValues = 0;
    OnScreen.Score = {};
    NewSessionId();
    changes.Cleared = true;
    return changes;
}

TChanges TSession::Press()
{
    if (assignmentFinished())
        return {};
    if (!CircuitEnabled[ctSeries] && !CircuitEnabled[ctParallel]) {
        TChanges changes;
        changes.InvalidSettings = true;
        return changes;
    }
    switch (CycleState) {
    case TCycleState::Start:
    case TCycleState::Next: return Draw();
    case TCycleState::View: return ViewAnswers();
    case TCycleState::Check: break;
    }
    return Judge();
}

TChanges TSession::Draw()
{
    // Exercise k of a seeded session owes nothing to the draws before it. An assignment's
    // exercise whose picture failed is drawn again as the same k, so none is skipped.
    const int number = Assignment && Drawn ? OnScreen.Number : OnScreen.Number + 1;
    if (!Scripted && Seeded)
        Seeded->StartExercise(static_cast<std::uint64_t>(number));
    const TExercise exercise = GenerateExercise(CircuitEnabled, Source(), Values, Answers);
    OnScreen = {};
    OnScreen.Number = number;
    OnScreen.CircuitType = exercise.CircuitType;
    OnScreen.GivenCase = exercise.GivenCase;
    OnScreen.Title = exercise.Title;
    OnScreen.Values = Values;
    OnScreen.Answers = Answers;
    OnScreen.QuestionCount = QuestionCount;
    OnScreen.CorrectCount = CorrectCount;
    const TGivenCaseRule& rule = GivenCaseRule(exercise.GivenCase);
    // The given quantities start out as typed texts, with two decimals in the session's number
    // format; the other boxes stay empty for the student.
    for (const TPosition position : {posVS, posR, rule.Given[0], rule.Given[1]})
        OnScreen.Typed[position] = FormatValue(Answers[position], 2, NumberFormat);
    Drawn = true;
    TChanges changes;
    changes.Drawn = true;
    return changes;
}

// Ends the exercise without judging it, so the counts and the score stay as they are.
TChanges TSession::ViewAnswers()
{
    TChanges changes;
    OnScreen.Outcome = TOutcome::Viewed;
    changes.StateChanged = CycleState != TCycleState::Next;
    CycleState = TCycleState::Next;
    changes.Viewed = true;
    changes.Ended = EndedRow();
    return changes;
}

TChanges TSession::Judge()
{
    TChanges changes;
    TJudgement judgement;
    try {
        judgement = JudgeExercise(OnScreen.Typed, Answers, OnScreen.GivenCase, NumberFormat);
    } catch (const EEntryError& error) {
        // Nothing has been changed yet, so the exercise stays in Check and the student can correct
        // the entry and press again.
        changes.EntryError = error;
        return changes;
    }
    // QuestionCount already includes this exercise, CorrectCount does not. On the third question
    // with one right before, a right exercise gives 2 of 3, or 67%.
    Score = ScoreExercise(judgement.AllRight, QuestionCount, CorrectCount);
    CorrectCount = Score.CorrectCount;
    ScoreShown = true;
    CycleState = TCycleState::Next;
    OnScreen.Outcome = TOutcome::Judged;
    OnScreen.Right = judgement.Right;
    OnScreen.AllRight = judgement.AllRight;
    OnScreen.RightValues = judgement.RightValues;
    OnScreen.QuestionCount = QuestionCount;
    OnScreen.CorrectCount = CorrectCount;
    OnScreen.Score = Score;
    changes.Judged = true;
    changes.StateChanged = true;
    changes.Ended = EndedRow();
    return changes;
}

TChanges TSession::PutToStudent()
{
    TChanges changes;
    if (!Drawn)
        return changes;
    Drawn = false;
    if (View) {
        changes = ViewAnswers();
    } else {
        // Counted here rather than at the draw, so an exercise that never reached the student does
        // not lower the rate. Draw() copied the old count into OnScreen, so it is set again.
        ++QuestionCount;
        OnScreen.QuestionCount = QuestionCount;
        changes.StateChanged = CycleState != TCycleState::Check;
        CycleState = TCycleState::Check;
    }
    changes.Put = true;
    return changes;
}

void TSession::Type(int position, std::string text)
{
    if (CycleState == TCycleState::Check || CycleState == TCycleState::View)
        OnScreen.Typed[position] = std::move(text);
}

TChanges TSession::SetView(bool on)
{
    TChanges changes;
    changes.Settings = true;
    if (on && !ViewAllowed)
        return changes;
    View = on;
    if (on) {
        ScoreShown = false;
        changes.ScoreHidden = true;
        // An open exercise goes over to viewing but stays in QuestionCount; the next press shows
        // its answers without judging. Switching viewing off before that ends it as left, with no
        // way back to Check.
        if (CycleState == TCycleState::Check) {
            CycleState = TCycleState::View;
            changes.StateChanged = true;
        }
    } else if (CycleState == TCycleState::View) {
        changes |= LeaveOpen();
    }
    return changes;
}

TChanges TSession::AllowView(bool allowed)
{
    ViewAllowed = allowed;
    if (!allowed && View)
        return SetView(false);
    TChanges changes;
    changes.Settings = true;
    return changes;
}

TChanges TSession::SetCircuit(TCircuitType CircuitType, bool on)
{
    // An assignment's circuits are its own; the window shows them again as they are.
    if (!Assignment)
        CircuitEnabled[CircuitType] = on;
    TChanges changes;
    changes.Settings = true;
    return changes;
}

TChanges TSession::StartAssignment(const TAssignment& assignment, std::string student)
{
    if (assignment.Count < 1 || assignment.Count > MaxAssignmentCount)
        throw std::invalid_argument("an assignment has 1 to 99 exercises");
    // Ends any open exercise and earlier assignment first, so that the settings saved next are
    // those of the free session. They are saved before UseSeed(), which clears Scripted.
    TChanges changes = TestNew();
    Free = {seed(), Scripted, CircuitEnabled};
    Assignment = assignment;
    Student = std::move(student);
    UseSeed(assignment.Seed);
    CircuitEnabled = CircuitEnabledOf(assignment.Circuits);
    changes |= AllowView(assignment.ViewAllowed);
    changes.Settings = true;
    return changes;
}

// Restores what StartAssignment() saved. The seeded source is built anew, which loses nothing
// because Draw() restarts it by exercise number. Scripted is restored after UseSeed(), which would
// clear it.
void TSession::EndAssignment()
{
    Assignment.reset();
    Student.clear();
    if (Free.Seed)
        UseSeed(*Free.Seed);
    else
        Seeded.reset();
    Scripted = Free.Scripted;
    CircuitEnabled = Free.CircuitEnabled;
    ViewAllowed = true;
}

std::string TSession::assignmentCode() const { return Assignment ? EncodeAssignment(*Assignment) : std::string(); }

bool TSession::assignmentFinished() const
{
    // Drawn matters for the last exercise: with a Count of 10, once exercise 10 is drawn the state
    // is still Next from exercise 9 and Number is already 10, yet the exercise has still to be put
    // or drawn again.
    return Assignment && !Drawn && OnScreen.Number >= Assignment->Count && CycleState == TCycleState::Next;
}

TChanges TSession::Leave() { return LeaveOpen(); }

std::string TSession::boxText(int position) const
{
    if (!OnScreen.Posed())
        return {};
    // After viewing, each box shows the computed answer; after judging, only wrong ones do, and
    // right ones keep the student's own text.
    const bool answerShown = OnScreen.Outcome == TOutcome::Viewed || boxCorrected(position);
    return answerShown ? FormatValue(Answers[position], 2, NumberFormat) : OnScreen.Typed[position];
}

bool TSession::boxCorrected(int position) const
{
    return OnScreen.Posed() && OnScreen.Outcome == TOutcome::Judged && position >= FirstJudgedPosition &&
           !OnScreen.Right[position];
}

TBoxRole TSession::boxRole(int position) const
{
    // Only L, C and fr change role with the exercise; any other position, VS and R included,
    // counts as ToFill.
    if (position != posL && position != posC && position != posFr)
        return TBoxRole::ToFill;
    if (!exerciseShown())
        return TBoxRole::Stored;
    return GivenCaseRule(OnScreen.GivenCase).ToFind == position ? TBoxRole::ToFill : TBoxRole::Given;
}

bool TSession::boxCream(int position) const { return OnScreen.Posed() && boxRole(position) == TBoxRole::Given; }

bool TSession::showsUnit(int position) const
{
    return OnScreen.Posed() && position >= FirstJudgedPosition && boxRole(position) == TBoxRole::ToFill;
}

// Points into the session itself, so it must not outlive it, and a later judgement changes what it
// shows. Null from a new test or a switch to viewing until the next judgement.
const TScore* TSession::shownScore() const { return ScoreShown ? &Score : nullptr; }

// Empty unless the exercise was judged, so viewed and left ones are not reported as wrong.
std::optional<bool> TSession::evaluation() const
{
    if (OnScreen.Posed() && OnScreen.Outcome == TOutcome::Judged)
        return OnScreen.AllRight;
    return std::nullopt;
}

} // namespace rlc
