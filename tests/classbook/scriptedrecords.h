// Records as the program writes them, from sessions driven as the window drives them, for
// the tests and the benchmark of the class book.
#pragma once

#include "assignment.h"
#include "judging.h"
#include "record.h"
#include "session.h"

#include <functional>
#include <string>
#include <vector>

namespace ClassBookTest {

// A student's session of an assignment; the agreed columns this build does not write yet
// ("right values", "student", "assignment") are added the way they are agreed.
class TStudentSession {
public:
    TStudentSession(const rlc::TAssignment& assignment, std::string student, std::string session)
        : assignment_(assignment), student_(std::move(student))
    {
        session_.UseSessionIds([id = std::move(session)] { return id; });
        session_.UseSeed(assignment.Seed);
        Apply(session_.TestNew());
        for (const rlc::TCircuitType type : {rlc::ctSeries, rlc::ctParallel})
            Apply(session_.SetCircuit(type, rlc::CircuitEnabledOf(assignment.Circuits)[type]));
        Apply(session_.AllowView(assignment.ViewAllowed));
    }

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

    std::string Csv() const
    {
        std::string csv = record_.Csv();
        std::vector<std::string> names;
        std::vector<std::function<std::string(std::size_t)>> values;
        const auto add = [&](std::string name, std::function<std::string(std::size_t)> value) {
            if (csv.substr(0, csv.find('\n')).find(rlc::QuotedField(name)) == std::string::npos) {
                names.push_back(std::move(name));
                values.push_back(std::move(value));
            }
        };
        add("right values", [&](std::size_t r) { return rightValues_[r]; });
        add("student", [&](std::size_t) { return rlc::QuotedField(student_); });
        add("assignment", [&](std::size_t) { return rlc::QuotedField(rlc::EncodeAssignment(assignment_)); });
        std::string out;
        std::size_t row = 0;
        for (std::size_t start = 0; start < csv.size();) {
            const std::size_t end = csv.find("\r\n", start);
            out += csv.substr(start, end - start);
            for (std::size_t k = 0; k < names.size(); ++k)
                out += "," + (start == 0 ? rlc::QuotedField(names[k]) : values[k](row));
            out += "\r\n";
            if (start != 0)
                ++row;
            start = end + 2;
        }
        return out;
    }

private:
    void Apply(const rlc::TChanges& changes)
    {
        if (!changes.Ended)
            return;
        rlc::TRecordRow row = *changes.Ended;
        row.Time = {1766400000 + 60 * row.Exercise.Number, 3600};
        const rlc::TExerciseOnScreen& ex = row.Exercise;
        rightValues_.push_back(ex.Outcome == rlc::TOutcome::Judged ? std::to_string(ex.RightValues) : "");
        record_.Add(std::move(row));
    }

    rlc::TAssignment assignment_;
    std::string student_;
    rlc::TSession session_;
    rlc::TRecord record_;
    std::vector<std::string> rightValues_;
};

} // namespace ClassBookTest
