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

} // namespace ClassBookTest
