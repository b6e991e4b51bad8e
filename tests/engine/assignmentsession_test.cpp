// A session running an assignment: its exercises and circuits, View closed in every cycle
// state, its end after the last exercise, the rows that name student and code, and Test >
// New giving back the free session as it was.
#include "session.h"

#include "judging.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rlc {
namespace {

using C = TAssignmentCircuits;

// A press as the window makes it; `picture` false is a circuit picture that failed, so the
// drawn exercise is never put to the student.
TChanges Press(TSession& s, bool picture = true)
{
    TChanges changes = s.Press();
    if (changes.Drawn && picture)
        changes |= s.PutToStudent();
    return changes;
}

// Types every answer right, as the window would show it.
void TypeRight(TSession& s)
{
    for (int i = FirstJudgedPosition; i <= PositionCount; ++i)
        if (s.boxRole(i) == TBoxRole::ToFill)
            s.Type(i, FormatValue(s.answers()[i], 2, s.numberFormat()));
}

std::vector<TRecordRow> Ended;
void Keep(const TChanges& changes)
{
    if (changes.Ended)
        Ended.push_back(*changes.Ended);
}

TEST(AssignmentSession, PosesExerciseKOfItsSeedAndEndsAfterTheLast)
{
    const TAssignment a{20261222, 3, C::Parallel, false, false};
    TSession s;
    s.UseSeed(99); // a free session's seed, given back at the end
    s.SetCircuit(ctParallel, false);
    s.TestNew();
    const TChanges started = s.StartAssignment(a, "Ann");
    EXPECT_TRUE(started.Cleared);
    EXPECT_TRUE(started.Settings);
    EXPECT_EQ(s.cycleState(), TCycleState::Start);
    EXPECT_EQ(s.circuitEnabled(), (TCircuitEnabled{{false, true}}));
    EXPECT_EQ(s.assignmentCode(), EncodeAssignment(a));
    EXPECT_EQ(s.seed(), 20261222u);
    Ended.clear();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(s.assignmentFinished());
        ASSERT_TRUE(Press(s).Put);
        TValues v;
        TAnswers want;
        GenerateAssignmentExercise(a, k, v, want);
        EXPECT_EQ(s.onScreen().Number, k);
        EXPECT_EQ(s.answers(), want);
        if (k == 2)
            TypeRight(s);
        Keep(Press(s));
    }
    EXPECT_TRUE(s.assignmentFinished());
    EXPECT_EQ(s.questionCount(), 3);
    EXPECT_EQ(s.correctCount(), 1);
    // The button poses nothing more.
    const TChanges after = Press(s);
    EXPECT_FALSE(after.Drawn || after.Put || after.StateChanged || after.Ended);
    EXPECT_EQ(s.onScreen().Number, 3);
    ASSERT_EQ(Ended.size(), 3u);
    for (const TRecordRow& row : Ended) {
        EXPECT_EQ(row.Student, "Ann");
        EXPECT_EQ(row.Assignment, EncodeAssignment(a));
        EXPECT_EQ(row.Seed, 20261222u);
    }

    // Test > New ends it: the free session's seed, circuits and View come back.
    const TChanges freed = s.TestNew();
    EXPECT_TRUE(freed.Settings);
    EXPECT_FALSE(s.assignment());
    EXPECT_FALSE(s.assignmentFinished());
    EXPECT_EQ(s.seed(), 99u);
    EXPECT_EQ(s.circuitEnabled(), (TCircuitEnabled{{true, false}}));
    EXPECT_TRUE(s.viewAllowed());
    EXPECT_TRUE(s.solutionAllowed());
    ASSERT_TRUE(Press(s).Put);
    EXPECT_EQ(s.onScreen().Number, 1);
    EXPECT_EQ(s.onScreen().CircuitType, ctSeries);
    Ended.clear();
    Keep(Press(s));
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].Student, "");
    EXPECT_EQ(Ended[0].Assignment, "");
}

TEST(AssignmentSession, ViewStaysClosedInEveryStateWhereTheCodeSaysNo)
{
    TSession s;
    s.SetView(true); // on before: the assignment turns it off
    s.StartAssignment({7, 2, C::Both, false, true}, "Bo");
    EXPECT_FALSE(s.view());
    EXPECT_FALSE(s.viewAllowed());
    EXPECT_TRUE(s.solutionAllowed());
    const auto refused = [&s](TCycleState state) {
        EXPECT_EQ(s.cycleState(), state);
        s.SetView(true);
        EXPECT_FALSE(s.view());
        EXPECT_EQ(s.cycleState(), state);
    };
    refused(TCycleState::Start);
    Press(s);
    refused(TCycleState::Check);
    Press(s);
    refused(TCycleState::Next);
    Press(s);
    Press(s);
    EXPECT_TRUE(s.assignmentFinished());
    refused(TCycleState::Next);
}

TEST(AssignmentSession, ViewAllowedEndsTheAssignmentAfterTheLastViewedExercise)
{
    TSession s;
    s.StartAssignment({7, 2, C::Both, true, false}, "Bo");
    EXPECT_FALSE(s.solutionAllowed());
    s.SetView(true);
    EXPECT_TRUE(s.view());
    EXPECT_TRUE(Press(s).Viewed);
    EXPECT_FALSE(s.assignmentFinished());
    EXPECT_TRUE(Press(s).Viewed);
    EXPECT_TRUE(s.assignmentFinished());
}

TEST(AssignmentSession, CircuitsAreFixed)
{
    TSession s;
    s.StartAssignment({7, 5, C::Series, true, true}, "Bo");
    EXPECT_TRUE(s.circuitsFixed());
    EXPECT_TRUE(s.SetCircuit(ctSeries, false).Settings);
    EXPECT_TRUE(s.SetCircuit(ctParallel, true).Settings);
    EXPECT_EQ(s.circuitEnabled(), (TCircuitEnabled{{true, false}}));
    for (int k = 1; k <= 5; ++k) {
        Press(s);
        EXPECT_EQ(s.onScreen().CircuitType, ctSeries);
        Press(s);
    }
}

TEST(AssignmentSession, AnExerciseWhosePictureFailedIsPosedAgainAsTheSameK)
{
    const TAssignment a{20261222, 2, C::Both, false, false};
    TSession s;
    s.StartAssignment(a, "Ann");
    EXPECT_TRUE(Press(s, false).Drawn);
    EXPECT_EQ(s.onScreen().Number, 1);
    EXPECT_TRUE(Press(s, false).Drawn);
    EXPECT_EQ(s.onScreen().Number, 1);
    EXPECT_FALSE(s.assignmentFinished());
    ASSERT_TRUE(Press(s).Put);
    EXPECT_EQ(s.onScreen().Number, 1);
    TValues v;
    TAnswers want;
    GenerateAssignmentExercise(a, 1, v, want);
    EXPECT_EQ(s.answers(), want);
    Press(s);
    Press(s, false); // exercise 2's picture fails: not finished yet
    EXPECT_FALSE(s.assignmentFinished());
    Press(s);
    EXPECT_EQ(s.onScreen().Number, 2);
    Press(s);
    EXPECT_TRUE(s.assignmentFinished());
}

TEST(AssignmentSession, TestNewAndASecondAssignmentLeaveTheOpenExerciseWithItsNames)
{
    TSession s;
    s.StartAssignment({7, 5, C::Both, false, false}, "Ann");
    Press(s);
    s.Type(posXL, "12");
    Ended.clear();
    Keep(s.StartAssignment({8, 5, C::Both, true, true}, "Bo"));
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].Exercise.Outcome, TOutcome::Left);
    EXPECT_EQ(Ended[0].Student, "Ann");
    EXPECT_EQ(Ended[0].Assignment, EncodeAssignment({7, 5, C::Both, false, false}));
    EXPECT_EQ(Ended[0].Exercise.Typed[posXL], "12");
    EXPECT_EQ(s.student(), "Bo");
    EXPECT_EQ(s.seed(), 8u);
    Press(s);
    Ended.clear();
    Keep(s.TestNew());
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].Student, "Bo");
    // The free session before both had no seed, and has none again.
    EXPECT_FALSE(s.seed());
}

} // namespace
} // namespace rlc
