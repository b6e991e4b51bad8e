// The check of saved records never fails on its own account, whatever the bytes, and
// every record the program itself writes agrees.
//
// Input: a first byte 'R' takes the rest as a file's bytes: the check must refuse it or
// name rows and columns that exist, and a CSV that reads must read the same once written
// back. Any other first byte scripts a session: 8 bytes seed (all zero: unseeded), then
// per exercise one byte (bit 0 View on when posed, bit 1 viewed after posing, bit 2
// series only, bit 3 parallel only) and thirteen typed lines; "=" types the shown answer.
#include "csvreader.h"
#include "errors.h"
#include "generation.h"
#include "judging.h"
#include "record.h"
#include "recordcheck.h"
#include "score.h"
#include "seededsource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view csv)
{
    std::fprintf(stderr, "%s\n--- record ---\n%.*s\n", what.c_str(), static_cast<int>(csv.size()), csv.data());
    std::abort();
}

void CheckBytes(std::string_view bytes)
{
    const rlc::TRecordCheck check = rlc::CheckRecord(bytes);
    if (check.Refusal.Damage == rlc::TDamage::Internal)
        Fail(check.Refusal.Reason, bytes);
    if (!check.Refused())
        for (const rlc::TFinding& f : check.Findings)
            if (f.Row < 1 || f.Row > static_cast<int>(check.Rows.size()) || f.Column.empty())
                Fail("a finding names no row or column: " + rlc::FindingLine(f), bytes);
    std::vector<rlc::TCsvRow> rows;
    try {
        rows = rlc::ReadCsv(bytes);
    } catch (const rlc::ECsvError&) {
        return;
    }
    std::string written;
    for (const rlc::TCsvRow& row : rows) {
        for (std::size_t i = 0; i < row.Fields.size(); ++i)
            written += (i ? "," : "") + (row.Fields[i].Quoted ? rlc::QuotedField(row.Fields[i].Text) : row.Fields[i].Text);
        written += "\r\n";
    }
    const std::vector<rlc::TCsvRow> again = rlc::ReadCsv(written);
    bool same = again.size() == rows.size();
    for (std::size_t r = 0; same && r < rows.size(); ++r) {
        same = again[r].Fields.size() == rows[r].Fields.size();
        for (std::size_t i = 0; same && i < rows[r].Fields.size(); ++i)
            same = again[r].Fields[i].Text == rows[r].Fields[i].Text &&
                   again[r].Fields[i].Quoted == rows[r].Fields[i].Quoted;
    }
    if (!same)
        Fail("a CSV read back differs once written", bytes);
}

void CheckSession(std::string_view in)
{
    if (in.size() < 8)
        return;
    std::uint64_t seed = 0;
    std::memcpy(&seed, in.data(), 8);
    in.remove_prefix(8);
    const std::optional<std::uint64_t> seeded = seed ? std::optional(seed) : std::nullopt;
    rlc::TSeededSource source(seed);
    rlc::TStdRandomSource plain(seed);
    const rlc::TNumberFormat fmt = seed % 2 ? rlc::TNumberFormat{",", "."} : rlc::TNumberFormat{".", ","};
    rlc::TRecord record;
    std::int32_t questions = 0, correct = 0;
    for (int number = 1; !in.empty() && number <= 50; ++number) {
        const unsigned char op = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        rlc::TCircuitEnabled enabled{{(op & 8) == 0, (op & 4) == 0}};
        if (!enabled[rlc::ctSeries] && !enabled[rlc::ctParallel])
            enabled = {{true, true}};
        rlc::TExerciseOnScreen ex;
        ex.Number = number;
        source.StartExercise(static_cast<std::uint64_t>(number));
        rlc::TRandomSource& rnd = seeded ? static_cast<rlc::TRandomSource&>(source) : plain;
        const rlc::TExercise e = rlc::GenerateExercise(enabled, rnd, ex.Values, ex.Answers);
        ex.CircuitType = e.CircuitType;
        ex.GivenCase = e.GivenCase;
        const rlc::TTimeStamp time{1766400000 + number, 0};
        if (op & 1) {
            ex.Outcome = rlc::TOutcome::Viewed;
            record.Add(ex, time, seeded);
            continue;
        }
        ex.QuestionCount = ++questions;
        for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
            const std::size_t end = std::min(in.find('\n'), in.size());
            std::string line(in.substr(0, end));
            in.remove_prefix(std::min(end + 1, in.size()));
            ex.Typed[i] = line == "=" ? rlc::FormatValue(ex.Answers[i], 2, fmt) : line;
        }
        if (op & 2) {
            ex.Outcome = rlc::TOutcome::Viewed;
            record.Add(ex, time, seeded);
            continue;
        }
        rlc::TJudgement j;
        try {
            j = rlc::JudgeExercise(ex.Typed, ex.Answers, fmt);
        } catch (const rlc::EEntryError&) {
            continue; // refused: no row, as in the window; the exercise is lost
        }
        ex.Outcome = rlc::TOutcome::Judged;
        ex.Right = j.Right;
        ex.AllRight = j.AllRight;
        ex.Score = rlc::ScoreExercise(j.AllRight, questions, correct);
        correct = ex.Score.CorrectCount;
        ex.CorrectCount = correct;
        record.Add(ex, time, seeded);
    }
    const std::string csv = record.Csv(fmt);
    const rlc::TRecordCheck check = rlc::CheckRecord(csv);
    if (!check.Agrees()) {
        std::string lines = check.Refusal.Reason;
        for (const rlc::TFinding& f : check.Findings)
            lines += rlc::FindingLine(f) + "\n";
        Fail("a record the program wrote does not agree:\n" + lines, csv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.front() == 'R')
        CheckBytes(in.substr(1));
    else
        CheckSession(in.substr(1));
    return 0;
}
