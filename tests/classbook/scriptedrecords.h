// Records as the program writes them, from sessions driven as the window drives them, for
// the tests and the benchmark of the class book.
#pragma once

#include "assignment.h"
#include "judging.h"
#include "record.h"
#include "session.h"

#include <string>
#include <vector>

namespace ClassBookTest {

// A student's session of an assignment, run as Test > Start assignment runs it.
class TStudentSession {
public:
    TStudentSession(const rlc::TAssignment& assignment, std::string student, std::string session)
        : assignment_(assignment), student_(std::move(student))
    {
        session_.UseSessionIds([id = std::move(session)] { return id; });
        session_.UseSeed(assignment.Seed);
        Apply(session_.TestNew());
        Again();
    }

    // The assignment started once more, its rows added to the same record.
    void Again() { Apply(session_.StartAssignment(assignment_, student_)); }

    // Start or Next, then every box typed right but those in wrong, then Check.
    void Judge(const std::vector<int>& wrong)
    {
        Apply(session_.Press());
        Apply(session_.PutToStudent());
        for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
            if (session_.boxRole(i) != rlc::TBoxRole::Given)
                session_.Type(i, rlc::FormatValue(session_.answers()[i], 2, session_.numberFormat()));
        for (const int i : wrong)
            session_.Type(i, "1");
        Apply(session_.Press());
    }
    // Start or Next, then View on and off: viewed.
    void View()
    {
        Apply(session_.SetView(true));
        Apply(session_.Press());
        Apply(session_.PutToStudent());
        Apply(session_.SetView(false));
    }

    std::string Csv() const { return record_.Csv(); }

private:
    void Apply(const rlc::TChanges& changes)
    {
        if (!changes.Ended)
            return;
        rlc::TRecordRow row = *changes.Ended;
        row.Time = {1766400000 + 60 * row.Exercise.Number, 3600};
        record_.Add(std::move(row));
    }

    rlc::TAssignment assignment_;
    std::string student_;
    rlc::TSession session_;
    rlc::TRecord record_;
};

// The class of the tests: every student judges the assignment's exercises by the rule of
// WrongOf, student 7 views one more; counted by hand from that rule in the tests.
inline constexpr int Students = 30;
inline constexpr int Exercises = 4;
// One more exercise than the students judge, for the viewed one.
inline const rlc::TAssignment ClassAssignment{4711, Exercises + 1, rlc::TAssignmentCircuits::Both, true, true};

// fL wrong for (student + exercise) % 3 == 0, Q in exercise 2 of every fifth student.
inline std::vector<int> WrongOf(int student, int exercise)
{
    std::vector<int> wrong;
    if ((student + exercise) % 3 == 0)
        wrong.push_back(rlc::posFL);
    if (student % 5 == 0 && exercise == 2)
        wrong.push_back(rlc::posQ);
    return wrong;
}

// "Student 07"
inline std::string StudentName(int i) { return std::string("Student ") + (i < 10 ? "0" : "") + std::to_string(i); }

// Each student's whole record, handed to save in order; returns student 0's first save,
// after two exercises, which overlaps its whole record.
inline std::string ClassRecords(const std::function<void(int student, const std::string& csv)>& save)
{
    std::string early;
    for (int i = 0; i < Students; ++i) {
        TStudentSession s(ClassAssignment, StudentName(i), "session-" + std::to_string(i));
        for (int k = 1; k <= Exercises; ++k) {
            s.Judge(WrongOf(i, k));
            if (i == 0 && k == 2)
                early = s.Csv();
        }
        if (i == 7)
            s.View();
        save(i, s.Csv());
    }
    return early;
}

} // namespace ClassBookTest
