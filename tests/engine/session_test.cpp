// The exercise cycle without any window: every row of its state table, View on and off in
// each state, the refusals, Test > New, seeded and scripted draws, and the row each posed
// exercise ends in.
#include "session.h"

#include "judging.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

namespace rlc {
namespace {

using TScripted = TScriptedRandom;

// Where a row of the table starts: the cycle state, with View on or off.
enum class TFrom { Start, StartViewOn, Check, View, Next, NextViewOn };
enum class TEvent { Press, PressNoneEnabled, TestNew, ViewOn, ViewOff, Circuit };

// Drives a fresh session to `from` through the transitions a user has, each exercise put
// to the student as the window does once its picture is shown.
void Reach(TSession& s, TFrom from)
{
    const auto pose = [&s] {
        ASSERT_TRUE(s.Press().Drawn);
        s.PutToStudent();
    };
    switch (from) {
    case TFrom::Start: break;
    case TFrom::StartViewOn: s.SetView(true); break;
    case TFrom::Check: pose(); break;
    case TFrom::View:
        pose();
        s.SetView(true);
        break;
    case TFrom::Next:
        pose();
        s.Press();
        break;
    case TFrom::NextViewOn:
        s.SetView(true);
        pose();
        break;
    }
}

// A press as the window makes it: a drawn exercise is then put to the student.
TChanges Press(TSession& s)
{
    TChanges changes = s.Press();
    if (changes.Drawn)
        changes |= s.PutToStudent();
    return changes;
}

TChanges Apply(TSession& s, TEvent event)
{
    switch (event) {
    case TEvent::Press: return Press(s);
    case TEvent::PressNoneEnabled:
        s.SetCircuit(ctSeries, false);
        s.SetCircuit(ctParallel, false);
        return Press(s);
    case TEvent::TestNew: return s.TestNew();
    case TEvent::ViewOn: return s.SetView(true);
    case TEvent::ViewOff: return s.SetView(false);
    case TEvent::Circuit: return s.SetCircuit(ctSeries, false);
    }
    return {};
}

const char* Name(TCycleState state)
{
    switch (state) {
    case TCycleState::Start: return "Start";
    case TCycleState::Check: return "Check";
    case TCycleState::View: return "View";
    case TCycleState::Next: return "Next";
    }
    return "?";
}

TEST(Session, StateTable)
{
    using S = TCycleState;
    using O = TOutcome;
    struct TRow {
        TFrom from;
        TEvent event;
        S to;
        std::optional<O> ended; // the row the event writes
        int questions;          // QuestionCount after the event
        bool scoreShown;        // the correct count and success rate after the event
    };
    const TRow rows[] = {
        // A press with no circuit type enabled changes nothing, whatever the caption.
        {TFrom::Start, TEvent::PressNoneEnabled, S::Start, {}, 0, false},
        {TFrom::Check, TEvent::PressNoneEnabled, S::Check, {}, 1, false},
        {TFrom::View, TEvent::PressNoneEnabled, S::View, {}, 1, false},
        {TFrom::Next, TEvent::PressNoneEnabled, S::Next, {}, 1, true},
        // Start or Next: pose, counted with View off, viewed at once with it on.
        {TFrom::Start, TEvent::Press, S::Check, {}, 1, false},
        {TFrom::Next, TEvent::Press, S::Check, {}, 2, true},
        {TFrom::StartViewOn, TEvent::Press, S::Next, O::Viewed, 0, false},
        {TFrom::NextViewOn, TEvent::Press, S::Next, O::Viewed, 0, false},
        {TFrom::View, TEvent::Press, S::Next, O::Viewed, 1, false},
        {TFrom::Check, TEvent::Press, S::Next, O::Judged, 1, true},
        // Test > New from anywhere; an exercise being answered is left.
        {TFrom::Start, TEvent::TestNew, S::Start, {}, 0, false},
        {TFrom::StartViewOn, TEvent::TestNew, S::Start, {}, 0, false},
        {TFrom::Check, TEvent::TestNew, S::Start, O::Left, 0, false},
        {TFrom::View, TEvent::TestNew, S::Start, O::Left, 0, false},
        {TFrom::Next, TEvent::TestNew, S::Start, {}, 0, false},
        {TFrom::NextViewOn, TEvent::TestNew, S::Start, {}, 0, false},
        // View turned on: Check becomes View; the score is emptied in every state.
        {TFrom::Start, TEvent::ViewOn, S::Start, {}, 0, false},
        {TFrom::Check, TEvent::ViewOn, S::View, {}, 1, false},
        {TFrom::Next, TEvent::ViewOn, S::Next, {}, 1, false},
        // View turned off: View becomes Next, the exercise left without a Check.
        {TFrom::StartViewOn, TEvent::ViewOff, S::Start, {}, 0, false},
        {TFrom::View, TEvent::ViewOff, S::Next, O::Left, 1, false},
        {TFrom::NextViewOn, TEvent::ViewOff, S::Next, {}, 0, false},
        // A circuit type switched changes nothing on screen.
        {TFrom::Start, TEvent::Circuit, S::Start, {}, 0, false},
        {TFrom::Check, TEvent::Circuit, S::Check, {}, 1, false},
        {TFrom::View, TEvent::Circuit, S::View, {}, 1, false},
        {TFrom::Next, TEvent::Circuit, S::Next, {}, 1, true},
    };
    for (const TRow& row : rows) {
        for (const bool seeded : {false, true}) {
            TScripted random;
            TSession s;
            if (seeded)
                s.UseSeed(42);
            else
                s.UseRandomSource(random);
            Reach(s, row.from);
            const TCycleState before = s.cycleState();
            const int numberBefore = s.onScreen().Number;
            const TChanges changes = Apply(s, row.event);
            SCOPED_TRACE(testing::Message()
                         << "from " << static_cast<int>(row.from) << " (" << Name(before) << "), event "
                         << static_cast<int>(row.event) << (seeded ? ", seeded" : ""));
            EXPECT_EQ(s.cycleState(), row.to) << Name(s.cycleState());
            EXPECT_EQ(changes.StateChanged, before != row.to && row.event != TEvent::PressNoneEnabled);
            EXPECT_EQ(changes.InvalidSettings, row.event == TEvent::PressNoneEnabled);
            ASSERT_EQ(changes.Ended.has_value(), row.ended.has_value());
            if (row.ended) {
                EXPECT_EQ(changes.Ended->Exercise.Outcome, *row.ended);
                EXPECT_EQ(changes.Ended->Exercise.Number, numberBefore + (changes.Put ? 1 : 0));
                EXPECT_EQ(changes.Ended->Seed, seeded ? std::optional<std::uint64_t>(42) : std::nullopt);
            }
            EXPECT_EQ(s.questionCount(), row.questions);
            EXPECT_EQ(s.shownScore() != nullptr, row.scoreShown);
            // "Check" is reached only by posing with View off, so an exercise is counted.
            if (s.cycleState() == TCycleState::Check) {
                EXPECT_GE(s.questionCount(), 1);
                EXPECT_FALSE(s.view());
            }
            if (s.cycleState() == TCycleState::View) {
                EXPECT_TRUE(s.view());
            }
        }
    }
}

TEST(Session, NoCircuitTypeRefusesEveryPressUntilOneIsBack)
{
    TScripted random;
    TSession s;
    s.UseRandomSource(random);
    Press(s);
    s.SetCircuit(ctSeries, false);
    s.SetCircuit(ctParallel, false);
    const TExerciseOnScreen before = s.onScreen();
    for (int i = 0; i < 3; ++i) {
        const TChanges changes = Press(s);
        EXPECT_TRUE(changes.InvalidSettings);
        EXPECT_FALSE(changes.Judged || changes.Drawn || changes.Ended);
    }
    EXPECT_EQ(s.cycleState(), TCycleState::Check);
    EXPECT_EQ(s.onScreen().Outcome, TOutcome::Open);
    s.SetCircuit(ctParallel, true);
    EXPECT_TRUE(Press(s).Judged);
    EXPECT_EQ(s.onScreen().Number, before.Number);
}

TEST(Session, OnlyTheEnabledCircuitTypeIsDrawn)
{
    TScripted random;
    TSession s;
    s.UseRandomSource(random);
    s.SetCircuit(ctSeries, false);
    s.SetView(true);
    for (int i = 0; i < 20; ++i) {
        Press(s);
        EXPECT_EQ(s.onScreen().CircuitType, ctParallel);
        EXPECT_EQ(s.onScreen().Title, "Resonance parallel RLC circuit.");
    }
}

// The given boxes show the given values, the box to find and the rest are empty, and the
// judging reads what was typed: each case of the one table.
TEST(Session, EachGivenCaseLaysOutItsBoxes)
{
    for (TGivenCase c = 1; c <= 3; ++c) {
        TScripted random;
        random.push({0, c - 1});
        TSession s;
        s.UseRandomSource(random);
        Press(s);
        ASSERT_EQ(s.onScreen().GivenCase, c);
        const TGivenCaseRule& rule = GivenCaseRule(c);
        for (int i = 1; i <= PositionCount; ++i) {
            const bool given = i == posVS || i == posR || i == rule.Given[0] || i == rule.Given[1];
            EXPECT_EQ(s.boxText(i).empty(), !given) << "case " << c << " box " << i;
            if (given) {
                EXPECT_EQ(s.boxText(i), FormatValue(s.answers()[i], 2));
            }
            EXPECT_EQ(s.boxCream(i), given && i != posVS && i != posR) << "case " << c << " box " << i;
            EXPECT_EQ(s.showsUnit(i), !given) << "case " << c << " box " << i;
        }
        EXPECT_EQ(s.boxRole(rule.ToFind), TBoxRole::ToFill);
        EXPECT_EQ(s.boxRole(rule.Given[0]), TBoxRole::Given);
        EXPECT_EQ(s.boxRole(rule.Given[1]), TBoxRole::Given);
    }
    EXPECT_EQ(GivenCaseRule(1).FirstToFill, posXL);
    EXPECT_EQ(GivenCaseRule(2).FirstToFill, posC);
    EXPECT_EQ(GivenCaseRule(3).FirstToFill, posL);
    EXPECT_THROW(GivenCaseRule(0), std::invalid_argument);
    EXPECT_THROW(GivenCaseRule(4), std::invalid_argument);
}

TEST(Session, CheckJudgesTheTypedTextsAndScores)
{
    TScripted random;
    random.push({0, 0});
    TSession s;
    s.UseRandomSource(random);
    Press(s);
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        if (s.boxText(i).empty())
            s.Type(i, FormatValue(s.answers()[i], 2));
    s.Type(posXL, "1");
    s.Type(posZ, "");
    const TChanges changes = Press(s);
    ASSERT_TRUE(changes.Judged);
    ASSERT_TRUE(changes.Ended);
    const TExerciseOnScreen& ex = changes.Ended->Exercise;
    EXPECT_EQ(ex.Outcome, TOutcome::Judged);
    EXPECT_FALSE(ex.AllRight);
    EXPECT_EQ(ex.Typed[posXL], "1");
    EXPECT_FALSE(ex.Right[posXL]);
    EXPECT_FALSE(ex.Right[posZ]);
    EXPECT_TRUE(ex.Right[posXC]);
    EXPECT_EQ(s.correctCount(), 0);
    ASSERT_NE(s.shownScore(), nullptr);
    EXPECT_EQ(s.shownScore()->SuccessText, "0%");
    // Wrong boxes show their answers in red, right ones keep the typed text.
    EXPECT_TRUE(s.boxCorrected(posXL));
    EXPECT_EQ(s.boxText(posXL), FormatValue(s.answers()[posXL], 2));
    EXPECT_FALSE(s.boxCorrected(posXC));
    EXPECT_EQ(s.evaluation(), std::optional<bool>(false));
    // Typing once judged changes nothing.
    s.Type(posXC, "typed after");
    EXPECT_EQ(s.onScreen().Typed[posXC], ex.Typed[posXC]);

    // The next one all right: 1 of 2, 50%.
    random.push({0, 1});
    Press(s);
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        if (s.boxText(i).empty())
            s.Type(i, FormatValue(s.answers()[i], 2));
    EXPECT_TRUE(Press(s).Judged);
    EXPECT_EQ(s.correctCount(), 1);
    EXPECT_EQ(s.shownScore()->SuccessText, "50%");
    EXPECT_EQ(s.shownScore()->Band, bcYellow);
    EXPECT_EQ(s.evaluation(), std::optional<bool>(true));
}

TEST(Session, AnUnreadableEntryLeavesTheExerciseOpen)
{
    TScripted random;
    TSession s({",", "."});
    s.UseRandomSource(random);
    Press(s);
    s.Type(posXC, "abc");
    s.Type(posQ, "1.5"); // a point is no decimal separator here
    const TChanges changes = Press(s);
    ASSERT_TRUE(changes.EntryError);
    EXPECT_EQ(changes.EntryError->Position, posXC);
    EXPECT_EQ(changes.EntryError->Text, "abc");
    EXPECT_FALSE(changes.Judged || changes.Ended || changes.StateChanged);
    EXPECT_EQ(s.cycleState(), TCycleState::Check);
    EXPECT_EQ(s.shownScore(), nullptr);
    s.Type(posXC, "");
    EXPECT_EQ(Press(s).EntryError->Position, posQ);
    s.Type(posQ, "1,5");
    EXPECT_TRUE(Press(s).Judged);
}

// The issue's path: typed while Check, View on, View off again, Next. The first exercise
// ends in a left row with what was typed, and counts in no score.
TEST(Session, ViewOnAndOffLeavesTheExerciseWithItsTexts)
{
    TScripted random;
    TSession s;
    s.UseSeed(7);
    s.TestNew();
    Press(s);
    s.Type(posXL, "12.5");
    s.Type(posZ, "=1+2");
    EXPECT_FALSE(s.SetView(true).Ended);
    s.Type(posXC, "3");
    const TChanges off = s.SetView(false);
    EXPECT_EQ(s.cycleState(), TCycleState::Next);
    ASSERT_TRUE(off.Ended);
    const TRecordRow& row = *off.Ended;
    EXPECT_EQ(row.Exercise.Outcome, TOutcome::Left);
    EXPECT_EQ(row.Exercise.Number, 1);
    EXPECT_EQ(row.Exercise.Typed[posXL], "12.5");
    EXPECT_EQ(row.Exercise.Typed[posZ], "=1+2");
    EXPECT_EQ(row.Exercise.Typed[posXC], "3");
    EXPECT_EQ(row.Seed, std::optional<std::uint64_t>(7));
    EXPECT_EQ(row.Session, s.sessionId());
    // The boxes stay as they were; nothing is judged or scored.
    EXPECT_EQ(s.boxText(posXL), "12.5");
    EXPECT_FALSE(s.boxCorrected(posXL));
    EXPECT_EQ(s.correctCount(), 0);
    EXPECT_EQ(s.shownScore(), nullptr);
    EXPECT_EQ(s.evaluation(), std::nullopt);

    TRecord record;
    record.Add(row);
    const std::string line = RecordLine(record.Rows()[0]);
    EXPECT_NE(line.find(R"(,"left",)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("12.5","3","'=1+2")"), std::string::npos) << line;
    EXPECT_NE(line.find(",,,,,,,,,,,,,,,,," + std::to_string(RecordSchema) + ",\""), std::string::npos) << line;

    const TChanges next = Press(s);
    EXPECT_FALSE(next.Ended);
    EXPECT_EQ(s.onScreen().Number, 2);
    EXPECT_EQ(s.questionCount(), 2);
    EXPECT_EQ(s.onScreen().Typed[posXL], "");
}

TEST(Session, TestNewAndLeaveEndAnOpenExerciseOnce)
{
    std::vector<std::string> ids{"c", "b", "a"};
    TSession s;
    s.UseSessionIds([&ids] {
        std::string id = ids.back();
        ids.pop_back();
        return id;
    });
    s.UseSeed(3);
    EXPECT_EQ(s.sessionId(), "a");
    Press(s);
    s.Type(posI, "0.5");
    const TChanges changes = s.TestNew();
    ASSERT_TRUE(changes.Ended);
    EXPECT_TRUE(changes.Cleared);
    // The left row belongs to the session it was posed in.
    EXPECT_EQ(changes.Ended->Session, "a");
    EXPECT_EQ(changes.Ended->Exercise.Typed[posI], "0.5");
    EXPECT_EQ(s.sessionId(), "b");
    EXPECT_EQ(s.onScreen().Number, 0);
    EXPECT_EQ(s.questionCount(), 0);
    for (int i = 1; i <= PositionCount; ++i)
        EXPECT_EQ(s.boxText(i), "");
    // The title and layout of the abandoned exercise stay; its given boxes lose the cream.
    EXPECT_TRUE(s.exerciseShown());
    EXPECT_FALSE(s.boxCream(posL) || s.boxCream(posC) || s.boxCream(posFr));
    EXPECT_FALSE(s.showsUnit(posXL));
    EXPECT_FALSE(s.TestNew().Ended);

    Press(s);
    EXPECT_EQ(s.onScreen().Number, 1);
    ASSERT_TRUE(s.Leave().Ended);
    EXPECT_FALSE(s.Leave().Ended);
    EXPECT_EQ(s.cycleState(), TCycleState::Next);
}

// A drawn exercise whose picture fails is never put to the student: not counted, no row,
// the caption as it was; the next press draws yet another.
TEST(Session, ADrawnExerciseNotPutToTheStudentHasNoRow)
{
    TScripted random;
    TSession s;
    s.UseRandomSource(random);
    EXPECT_TRUE(s.Press().Drawn);
    EXPECT_EQ(s.cycleState(), TCycleState::Start);
    EXPECT_EQ(s.questionCount(), 0);
    s.Type(posXL, "ignored");
    EXPECT_EQ(s.onScreen().Typed[posXL], "");
    EXPECT_TRUE(s.Press().Drawn);
    EXPECT_EQ(s.onScreen().Number, 2);
    const TChanges put = s.PutToStudent();
    EXPECT_TRUE(put.Put);
    EXPECT_EQ(s.questionCount(), 1);
    EXPECT_EQ(s.onScreen().QuestionCount, 1);
    EXPECT_FALSE(s.PutToStudent().Put);
    EXPECT_EQ(s.questionCount(), 1);
    // Test > New forgets a drawn exercise too.
    s.Press();
    s.TestNew();
    EXPECT_FALSE(s.PutToStudent().Put);
}

// Exercise k of a seed is the same whatever came before it, and Test > New starts at 1.
TEST(Session, SeededExercisesKeepTheirNumbers)
{
    TSession plain;
    plain.UseSeed(20261222);
    plain.SetView(true);
    std::vector<TAnswers> answers;
    for (int k = 1; k <= 3; ++k) {
        Press(plain);
        answers.push_back(plain.answers());
    }

    TSession busy;
    busy.UseSeed(20261222);
    busy.SetView(true);
    busy.SetCircuit(ctSeries, false); // exercise 1: parallel only
    Press(busy);
    EXPECT_EQ(busy.onScreen().CircuitType, ctParallel);
    busy.SetCircuit(ctSeries, true);
    busy.Press(); // exercise 2: drawn, never put
    Press(busy);  // exercise 3
    EXPECT_EQ(busy.onScreen().Number, 3);
    EXPECT_EQ(busy.answers(), answers[2]);
    busy.TestNew();
    Press(busy);
    EXPECT_EQ(busy.answers(), answers[0]);
    EXPECT_EQ(busy.seed(), std::optional<std::uint64_t>(20261222));
}

TEST(Session, UnseededSessionsHaveNoSeedAndTheirOwnIds)
{
    TSession a;
    TSession b;
    a.SeedFromClock();
    EXPECT_EQ(a.seed(), std::nullopt);
    EXPECT_NE(a.sessionId(), b.sessionId());
    const std::string before = a.sessionId();
    a.TestNew();
    EXPECT_NE(a.sessionId(), before);
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = RandomSessionId();
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
    a.SetView(true);
    const TChanges viewed = Press(a);
    ASSERT_TRUE(viewed.Ended);
    EXPECT_EQ(viewed.Ended->Seed, std::nullopt);
}

TEST(Session, ViewNotAllowedIsRefusedAndEndsAPendingView)
{
    TSession s;
    s.UseSeed(1);
    Press(s);
    s.SetView(true);
    EXPECT_EQ(s.cycleState(), TCycleState::View);
    const TChanges locked = s.AllowView(false);
    EXPECT_FALSE(s.view());
    ASSERT_TRUE(locked.Ended);
    EXPECT_EQ(locked.Ended->Exercise.Outcome, TOutcome::Left);
    const TChanges refused = s.SetView(true);
    EXPECT_TRUE(refused.Settings);
    EXPECT_FALSE(s.view());
    Press(s);
    EXPECT_EQ(s.cycleState(), TCycleState::Check);
    s.AllowView(true);
    s.SetView(true);
    EXPECT_EQ(s.cycleState(), TCycleState::View);
}

// A session can be moved (the window is handed one) and keeps drawing from its own source.
TEST(Session, AMovedSessionKeepsItsSource)
{
    TSession a;
    a.UseSeed(5);
    a.SetView(true);
    Press(a);
    TSession b = std::move(a);
    Press(b);
    TSession c;
    c.UseSeed(5);
    c.SetView(true);
    Press(c);
    Press(c);
    EXPECT_EQ(b.answers(), c.answers());
    EXPECT_EQ(b.onScreen().Number, 2);
}

} // namespace
} // namespace rlc
