// The check of saved records never fails on its own account, whatever the bytes, and
// every record the program itself writes agrees.
//
// Input: a first byte 'R' takes the rest as a file's bytes: the check must refuse it or
// name rows and columns that exist, and a CSV that reads must read the same once written
// back. Any other first byte scripts the program's session: 8 bytes seed (all zero:
// unseeded), then per exercise one byte (bit 0 View on when posed, bit 1 viewed after
// posing, bit 2 series only, bit 3 parallel only, bit 4 left through View on and off) and
// thirteen typed lines; "=" types the shown answer. Its record has no finding at all.
#include "csvreader.h"
#include "generation.h"
#include "judging.h"
#include "record.h"
#include "recordcheck.h"
#include "seededsource.h"
#include "session.h"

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
            written +=
                (i ? "," : "") + (row.Fields[i].Quoted ? rlc::QuotedField(row.Fields[i].Text) : row.Fields[i].Text);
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
    const rlc::TNumberFormat fmt = seed % 2 ? rlc::TNumberFormat{",", "."} : rlc::TNumberFormat{".", ","};
    rlc::TSession session(fmt);
    rlc::TStdRandomSource plain(seed);
    if (seed)
        session.UseSeed(seed);
    else
        session.UseRandomSource(plain);
    rlc::TRecord record;
    const auto apply = [&](const rlc::TChanges& changes) {
        if (!changes.Ended)
            return;
        rlc::TRecordRow row = *changes.Ended;
        row.Time = {1766400000 + row.Exercise.Number, 0};
        record.Add(std::move(row));
    };
    apply(session.TestNew());
    for (int number = 1; !in.empty() && number <= 50; ++number) {
        const unsigned char op = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        apply(session.SetCircuit(rlc::ctSeries, (op & 8) == 0 || (op & 4) != 0));
        apply(session.SetCircuit(rlc::ctParallel, (op & 4) == 0));
        apply(session.SetView((op & 1) != 0));
        apply(session.Press());
        apply(session.PutToStudent());
        if (op & 1)
            continue;
        for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
            const std::size_t end = std::min(in.find('\n'), in.size());
            const std::string line(in.substr(0, end));
            in.remove_prefix(std::min(end + 1, in.size()));
            // A box holds UTF-8 text, whatever was pasted into it.
            if (session.boxRole(i) != rlc::TBoxRole::Given && rlc::IsUtf8Text(line))
                session.Type(i, line == "=" ? rlc::FormatValue(session.answers()[i], 2, fmt) : line);
        }
        if (op & 2) { // viewed after posing
            apply(session.SetView(true));
            apply(session.Press());
        } else if (op & 16) { // View on and off again: left
            apply(session.SetView(true));
            apply(session.SetView(false));
        } else {
            apply(session.Press()); // a refused entry leaves the exercise open until the next
            apply(session.Press());
        }
    }
    apply(session.Leave());
    const std::string csv = record.Csv();
    const rlc::TRecordCheck check = rlc::CheckRecord(csv);
    if (!check.Findings.empty() || check.Refused()) {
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
