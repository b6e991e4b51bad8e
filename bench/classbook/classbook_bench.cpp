// The class book's import against a bare SQLite insert of the same rows.
//
// The import reads each record, re-judges every row, looks the row up by session and
// sequence, and writes it with its answers, all in one transaction with a savepoint per
// file. The anchor writes the same rows and answers into a book of the same tables and
// pragmas through SQLite's own C interface: prepared statements, one transaction, values
// ready in memory. Rounds alternate; each starts from an empty book. Prints the time per
// row of each, the ratio of the medians and the spread of the rounds' ratios.
#include "classbook.h"
#include "judging.h"
#include "record.h"
#include "recordcheck.h"
#include "scriptedrecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A student's record of the longest assignment.
constexpr int RowsPerFile = rlc::MaxAssignmentCount;

// A row in the form the anchor binds it, worked out before any round so that TimeAnchor's clock
// covers no parsing or judging.
struct TAnchorRow {
    std::string Session, Student, Assignment, Outcome, FileName;
    int Sequence = 0, Exercise = 0, AllRight = 0, RightValues = 0;
    std::vector<std::pair<int, int>> Answers; // position, wrong
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Sorts its own copy and interpolates between the two nearest ranks. With four values and q =
// 0.25, at is 0.75, so the result lies three quarters of the way from v[0] to v[1]. At q = 1, lo
// is the last index and hi is held there too. v must not be empty, or size() - 1 wraps around.
double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const std::size_t lo = std::size_t(at);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

// One student's session of the whole assignment, every third exercise with fL wrong; the
// token T000000 in its session and name is replaced per file.
std::string SessionTemplate()
{
    ClassBookTest::TStudentSession s(rlc::TAssignment{77, RowsPerFile, rlc::TAssignmentCircuits::Both, true, true},
                                     "Student T000000", "session-T000000");
    for (int k = 0; k < RowsPerFile; ++k)
        s.Judge(k % 3 == 0 ? std::vector<int>{rlc::posFL} : std::vector<int>{});
    return s.Csv();
}

// The records of `rows` rows in `folder`; their rows as the anchor writes them.
std::vector<TAnchorRow> WriteRecords(const QString& folder, const std::string& model, int rows)
{
    std::vector<TAnchorRow> out;
    out.reserve(std::size_t(rows));
    for (int file = 0; file * RowsPerFile < rows; ++file) {
        char token[16];
        std::snprintf(token, sizeof token, "T%06d", file);
        std::string csv = model;
        // Up to file 999999 the new token is seven characters long like the old one, so the text
        // keeps its length. The search resumes after the replacement: for file 0 the token is
        // replaced by itself and would otherwise be found again without end.
        for (std::size_t at = csv.find("T000000"); at != std::string::npos; at = csv.find("T000000", at + 7))
            csv.replace(at, 7, token);
        // The last file may be shorter: its first rows.
        const int here = std::min(RowsPerFile, rows - file * RowsPerFile);
        if (here < RowsPerFile) {
            std::size_t end = 0;
            // Passes here + 1 line ends, one for the line ahead of the rows and one for each row
            // kept: with here = 2 the text is cut after its third line. The row count tested below
            // confirms the cut.
            for (int line = 0; line <= here; ++line)
                end = csv.find('\n', end) + 1;
            csv.resize(end);
        }
        const QString name = QStringLiteral("record%1.csv").arg(file, 6, 10, QLatin1Char('0'));
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(csv.data(), qint64(csv.size())) != qint64(csv.size()))
            Fail("cannot write " + name.toStdString());
        const rlc::TRecordCheck check = rlc::CheckRecord(csv);
        // A record with findings, or with a row count other than planned, stops the benchmark
        // here, before either side is timed on it.
        if (check.Refused() || int(check.Rows.size()) != here || !check.Findings.empty())
            Fail("the check found fault with a generated record");
        for (const rlc::TCheckedRow& r : check.Rows) {
            // An edited row earns no credit: all_right and right_values become 0, and each of its
            // answers is marked wrong below.
            TAnchorRow a{r.Session,
                         r.Student,
                         r.Assignment,
                         r.Outcome,
                         name.toStdString(),
                         r.Sequence,
                         r.Exercise,
                         r.AllRight && !r.Edited ? 1 : 0,
                         r.Edited ? 0 : r.RightValues,
                         {}};
            // Quantities given by the exercise are skipped, so the number of answers per row
            // depends on its given case. The second number of a pair is 1 for wrong and 0 for
            // right.
            for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p)
                if (!rlc::IsGiven(p, r.GivenCase))
                    a.Answers.emplace_back(p, r.Right[p] && !r.Edited ? 0 : 1);
            out.push_back(std::move(a));
        }
    }
    return out;
}

// A new, empty book at path with the program's tables.
void MakeBook(const QString& path)
{
    // The -wal and -shm files belong to SQLite's write-ahead log. They go together with the book,
    // so that nothing logged in an earlier round can be carried into the new one.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    // This object leaves scope on return; both timing functions then open the file again for
    // themselves.
    ClassBook::TBook book;
    if (const QString error = book.open(path); !error.isEmpty())
        Fail(error.toStdString());
}

// Times book.import alone; making and opening the book happen before the clock starts. The row
// count is compared afterwards, so a round that dropped rows ends the benchmark instead of passing
// for a fast one.
double TimeImport(const QString& path, const QString& folder, int rows)
{
    MakeBook(path);
    ClassBook::TBook book;
    if (const QString error = book.open(path); !error.isEmpty())
        Fail(error.toStdString());
    const auto start = std::chrono::steady_clock::now();
    const ClassBook::TImportResult result = book.import({folder});
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    if (!result.Error.isEmpty() || book.rowCount() != rows)
        Fail("the import did not take every row: " + result.Error.toStdString());
    return seconds;
}

void Exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    // The message can be null even on failure, and a question mark then takes its place.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK)
        Fail(std::string(sql) + ": " + (message ? message : "?"));
}

// Runs one insert. An INSERT of this kind returns no rows, so SQLITE_DONE is the only success. The
// reset has to follow, because SQLite refuses new bindings on a statement that has been stepped
// and not reset.
void Step(sqlite3* db, sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        Fail(sqlite3_errmsg(db));
    sqlite3_reset(statement);
}

double TimeAnchor(const QString& path, const std::vector<TAnchorRow>& rows)
{
    MakeBook(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        Fail("cannot open the anchor's book");
    Exec(db, "PRAGMA journal_mode=WAL");
    // SQLite keeps this setting per connection, not in the file, so the book's earlier opening by
    // MakeBook does not supply it.
    Exec(db, "PRAGMA synchronous=FULL");
    // Indexed by position itself, hence one entry more than PositionCount. Entries below
    // FirstJudgedPosition stay empty and are not looked up, since the rows' answers start at that
    // position.
    std::vector<std::string> symbols(rlc::PositionCount + 1);
    for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p)
        symbols[std::size_t(p)] = rlc::RecordSymbol(p);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* answer = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO exercise_rows (session, sequence, student, assignment, outcome, exercise,"
                       " all_right, right_values, edited, file_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
                       -1, &row, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO answers (session, sequence, quantity, wrong) VALUES (?, ?, ?, ?)", -1, &answer,
                       nullptr);
    // A prepare that fails leaves its statement null, so this one test covers both calls.
    if (!row || !answer)
        Fail(sqlite3_errmsg(db));
    // Without an explicit transaction SQLite would commit after each insert, and the cost of those
    // commits would swamp that of the inserts.
    Exec(db, "BEGIN");
    const auto text = [](sqlite3_stmt* s, int i, const std::string& t) {
        // SQLITE_STATIC tells SQLite to use the text in place without copying it. That holds
        // because rows and symbols outlive both statements and do not change while they are bound.
        sqlite3_bind_text(s, i, t.data(), int(t.size()), SQLITE_STATIC);
    };
    for (const TAnchorRow& r : rows) {
        // Parameters count from 1. The edited column is a literal 0 in the SQL and takes no
        // parameter, which makes the file name the ninth.
        text(row, 1, r.Session);
        sqlite3_bind_int(row, 2, r.Sequence);
        text(row, 3, r.Student);
        text(row, 4, r.Assignment);
        text(row, 5, r.Outcome);
        sqlite3_bind_int(row, 6, r.Exercise);
        sqlite3_bind_int(row, 7, r.AllRight);
        sqlite3_bind_int(row, 8, r.RightValues);
        text(row, 9, r.FileName);
        Step(db, row);
        for (const auto& [p, wrong] : r.Answers) {
            text(answer, 1, r.Session);
            sqlite3_bind_int(answer, 2, r.Sequence);
            text(answer, 3, symbols[std::size_t(p)]);
            sqlite3_bind_int(answer, 4, wrong);
            Step(db, answer);
        }
    }
    Exec(db, "COMMIT");
    sqlite3_finalize(row);
    sqlite3_finalize(answer);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    sqlite3_close(db);
    return seconds;
}

int Usage()
{
    std::fprintf(stderr, "usage: classbook_bench [--rows N]... [--rounds R]\n"
                         "  --rows N    rows to import (default: 10000 and 1000000)\n"
                         "  --rounds R  alternating rounds (default: 21 up to 10^4 rows, 3 above)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    int rounds = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc)
            sizes.push_back(std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else
            return Usage();
    }
    if (sizes.empty())
        sizes = {10000, 1000000};
    try {
        QTemporaryDir dir;
        if (!dir.isValid())
            Fail("no temporary folder");
        const std::string model = SessionTemplate();
        // One path serves all rounds and sizes, because each timing function starts by making the
        // book anew.
        const QString book = dir.filePath(QStringLiteral("book.sqlite"));
        for (const int rows : sizes) {
            // atoi gives 0 for text that holds no number, so such a --rows value ends here as
            // well.
            if (rows < 1)
                return Usage();
            const QString folder = dir.filePath(QStringLiteral("rows%1").arg(rows));
            QDir().mkpath(folder);
            const std::vector<TAnchorRow> anchorRows = WriteRecords(folder, model, rows);
            const int n = rounds > 0 ? rounds : rows <= 10000 ? 21 : 3;
            std::vector<double> import, anchor, ratio;
            // One untimed round of each first: the files in the page cache, the code warm.
            TimeImport(book, folder, rows);
            TimeAnchor(book, anchorRows);
            for (int r = 0; r < n; ++r) {
                // Even rounds time the import first and odd rounds the anchor, so an advantage of
                // going first or second does not always fall to the same side. When the anchor
                // went first its time waits in a, and b takes it over without a second run.
                const bool importFirst = r % 2 == 0;
                const double a = importFirst ? 0 : TimeAnchor(book, anchorRows);
                const double i = TimeImport(book, folder, rows);
                const double b = importFirst ? TimeAnchor(book, anchorRows) : a;
                import.push_back(i);
                anchor.push_back(b);
                ratio.push_back(i / b);
            }
            // Turns the seconds of a whole round into microseconds per row: 0.5 s for 10000 rows
            // is 0.5 * 100 = 50 us.
            const double perRow = 1e6 / rows;
            // The main ratio divides the two medians, while the quartiles and extremes come from
            // the ratios within each round. The two are different statistics, so the main ratio
            // need not equal the median of the rounds' ratios.
            std::printf("%d rows, %d rounds: import %.2f us/row, bare SQLite insert %.2f us/row, ratio %.2f "
                        "(rounds' ratios q1 %.2f, q3 %.2f, min %.2f, max %.2f)\n",
                        rows, n, Quantile(import, 0.5) * perRow, Quantile(anchor, 0.5) * perRow,
                        Quantile(import, 0.5) / Quantile(anchor, 0.5), Quantile(ratio, 0.25), Quantile(ratio, 0.75),
                        Quantile(ratio, 0), Quantile(ratio, 1));
            std::fflush(stdout);
            QDir(folder).removeRecursively();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "classbook_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
