/*
 * Collects the rows of exercise records in one SQLite database, the class book, and sums them up
 * per student, per quantity and per exercise. TBook::open must succeed first; import then reads
 * the record files, lets rlc::CheckRecord parse them and writes the rows not yet held, and the
 * query methods count over what is stored. The methods share no database handle, only the
 * connection's name, with which they fetch the connection from Qt's registry. A row is known by
 * its session and sequence, so importing the same record again adds nothing. The free functions at
 * the end turn the query results into CSV text.
 */
#include "classbook.h"

#include "judging.h"
#include "record.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <cmath>
#include <memory>
#include <optional>

namespace ClassBook {
namespace {

// A busy book is reported after this wait rather than hanging the program.
constexpr int BusyTimeoutMs = 1500;

// SQLite's result codes for a lock another connection holds.
bool IsBusy(const QString& nativeCode) { return nativeCode == QLatin1String("5") || nativeCode == QLatin1String("6"); }

// A row's identity is its session and sequence; answers repeats that pair and adds the quantity,
// so one judged row has several lines there. A second row with the same pair would break the
// primary key and with it the whole import, which is why import looks up the held sequences before
// it inserts. The flags all_right, edited and wrong are stored as 0 or 1, so that SUM counts them.
const char* const Tables[] = {
    "CREATE TABLE book_info (name VARCHAR(40) NOT NULL PRIMARY KEY, value VARCHAR(200) NOT NULL)",
    "CREATE TABLE exercise_rows (session VARCHAR(200) NOT NULL, sequence INTEGER NOT NULL,"
    " student VARCHAR(200) NOT NULL, assignment VARCHAR(40) NOT NULL, outcome VARCHAR(10) NOT NULL,"
    " exercise INTEGER NOT NULL, all_right INTEGER NOT NULL, right_values INTEGER NOT NULL,"
    " edited INTEGER NOT NULL, file_name VARCHAR(1000) NOT NULL, PRIMARY KEY (session, sequence))",
    "CREATE TABLE answers (session VARCHAR(200) NOT NULL, sequence INTEGER NOT NULL,"
    " quantity VARCHAR(20) NOT NULL, wrong INTEGER NOT NULL, PRIMARY KEY (session, sequence, quantity))",
};

// Rounds to the nearest whole percent, halves upwards: 1 of 8 is 12.5 and gives 13. With nothing
// to divide by it gives 0, so a student without judged rows scores 0. The factor 100.0 also keeps
// the division out of integers.
int Percent(int part, int whole) { return whole ? static_cast<int>(std::lround(100.0 * part / whole)) : 0; }

QString Std(const std::string& s) { return QString::fromStdString(s); }

// The files of an import: folders give their records, by name, not their subfolders.
QStringList Expanded(const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            QStringList inside;
            QDirIterator it(path, {QStringLiteral("*.csv"), QStringLiteral("*.CSV")}, QDir::Files);
            while (it.hasNext())
                inside << it.next();
            // Two files may hold the same row, and the first one read supplies it. Sorting makes
            // that choice, and the order of the results, the same on every run, which the
            // directory's own order does not promise.
            inside.sort();
            out << inside;
        } else {
            // A path that is no folder goes through unchecked, a missing one included, so that
            // import can report it beside the others.
            out << path;
        }
    }
    return out;
}

} // namespace

// Words a failure for the teacher: a lock held elsewhere gets advice to try again, anything else
// the driver's own text.
QString DatabaseErrorText(const QString& path, const QString& nativeCode, const QString& text)
{
    const QString name = QDir::toNativeSeparators(path);
    if (IsBusy(nativeCode))
        return TClassBookWords::tr("The class book %1 is busy: another program is writing to it. "
                                   "Try again when it is done.")
            .arg(name);
    // Both values go in with one call of arg, so a "%2" inside the path is not mistaken for the
    // place of the error text.
    return TClassBookWords::tr("The class book %1 cannot be used: %2").arg(name, text);
}

// Qt keeps connections in one registry by name, and adding a name twice replaces the earlier
// connection. A fresh UUID per book keeps two books in one program apart.
TBook::TBook() : connection_(QStringLiteral("classbook-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

TBook::~TBook() { close(); }

// Names the place without creating it; openFile makes the folder when the book is opened.
QString TBook::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/classbook.sqlite");
}

bool TBook::isOpen() const
{
    // The argument false keeps the lookup from opening a closed connection, which would change the
    // very thing being asked.
    return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

// Can be called at any time, also twice or before open. No QSqlDatabase or QSqlQuery on this
// connection may be alive when removeDatabase runs; the temporary in the line before it is gone by
// then.
void TBook::close()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

// Returns an empty string on success, otherwise the message to show. A book open before is closed
// first, even if the new one then fails. The path is kept for the messages of a later import.
QString TBook::open(const QString& path, const TFileSystemType& fileSystemType)
{
    close();
    path_ = path;
    const QString error = openFile(path, fileSystemType);
    if (!error.isEmpty())
        close(); // after the connection's queries are gone
    return error;
}

// Goes from checks that touch nothing to the first write: kind of file system, kind of file,
// folder, a read-only look at an existing book, and then the opening for writing. It may return
// with the connection still registered or a transaction begun; open then closes the connection,
// which drops what was not committed.
QString TBook::openFile(const QString& path, const TFileSystemType& fileSystemType)
{
    const QString name = QDir::toNativeSeparators(path);
    // When the type cannot be told, the optional is empty and the path is treated as local.
    if (const std::optional<long> type = fileSystemType(path)) {
        const QString network = NetworkFileSystemName(*type);
        if (!network.isEmpty())
            return TClassBookWords::tr("The class book %1 lies on a network file system (%2), where its locking "
                                       "cannot be trusted. Keep the book on a local disk; to use a shared "
                                       "drive, collect the records there and import the folder.")
                .arg(name, network);
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return TClassBookWords::tr("The class book %1 is no regular file.").arg(name);
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        return TClassBookWords::tr("The folder of the class book %1 cannot be made.").arg(name);
    // A file of zero bytes counts as new and gets the tables, as a missing one does; any other
    // content must prove to be a class book.
    const bool existed = info.exists() && info.size() > 0;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    // Not valid here means that the driver could not be loaded; the file has not been touched yet.
    if (!db.isValid())
        return TClassBookWords::tr("The class book needs Qt's SQLite driver (package libqt6sql6-sqlite).");
    db.setDatabaseName(path);
    const auto failed = [&](const QSqlError& error) {
        return DatabaseErrorText(path, error.nativeErrorCode(), error.text());
    };
    // A book of another program or a newer one is read only, so that nothing of it changes.
    if (existed) {
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open())
            return failed(db.lastError());
        // Stays empty when the table or its row is missing. A value that is no number becomes 0,
        // and both cases are refused below as no class book.
        std::optional<int> schema;
        {
            // SQLite reads the file only at the first statement, so a foreign file shows here and
            // not at open. A lock is told apart from a missing table, or a busy book would be
            // called no class book. The block ends the query before the connection is closed.
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT value FROM book_info WHERE name = 'schema'")) && q.next())
                schema = q.value(0).toInt();
            else if (IsBusy(q.lastError().nativeErrorCode()))
                return failed(q.lastError());
        }
        if (!schema || *schema < 1)
            return TClassBookWords::tr("The file %1 is no class book.").arg(name);
        if (*schema > BookSchema)
            return TClassBookWords::tr("The class book %1 was written by a newer version of the program "
                                       "(layout %2; this one reads up to %3). It is left unchanged.")
                .arg(name)
                .arg(*schema)
                .arg(BookSchema);
        // Connect options take effect when a connection is opened, so it must be closed to shed
        // the read-only option.
        db.close();
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return failed(db.lastError());
    QSqlQuery q(db);
    // WAL lets the window read while an import writes; FULL syncs each commit, since an
    // import is one commit whose loss after "imported" would mislead the teacher.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if (!q.exec(QLatin1String(pragma)))
            return failed(q.lastError());
    if (!existed) {
        // Tables and schema number go in together: another program sees either no layout or the
        // whole one, never tables without the number that marks them as a book.
        if (!db.transaction())
            return failed(db.lastError());
        for (const char* sql : Tables)
            if (!q.exec(QLatin1String(sql)))
                return failed(q.lastError());
        q.prepare(QStringLiteral("INSERT INTO book_info (name, value) VALUES ('schema', ?)"));
        q.addBindValue(QString::number(BookSchema));
        // If the insert failed, the query holds the error; if the commit did, the query has none
        // and the connection is asked.
        if (!q.exec() || !db.commit())
            return failed(q.lastError().isValid() ? q.lastError() : db.lastError());
    }
    return {};
}

namespace {

// The answers of one judged row in one statement: the row's key bound once, beside the
// values to fill in of its given case with their names written in (the program's own
// symbols, never outside input) and their verdicts bound.
QString AnswersInsert(rlc::TGivenCase givenCase)
{
    // The placeholders are bound by position: session, sequence, then one verdict for each judged
    // position that is not given, in ascending order. With four such positions the statement takes
    // six values. The cross join repeats the one key row beside each verdict, so those six values
    // write four lines.
    QStringList values;
    for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p)
        if (!rlc::IsGiven(p, givenCase))
            values << QStringLiteral("SELECT '%1' AS quantity, ? AS wrong").arg(Std(rlc::RecordSymbol(p)));
    return QStringLiteral("INSERT INTO answers (session, sequence, quantity, wrong)"
                          " SELECT k.session, k.sequence, v.quantity, v.wrong"
                          " FROM (SELECT ? AS session, ? AS sequence) k CROSS JOIN (") +
           values.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") v");
}

} // namespace

TImportResult TBook::import(const QStringList& paths)
{
    // The whole import is one transaction. A file that cannot be read or is refused is noted and
    // skipped, and the others still count; a database error undoes them all.
    TImportResult result;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // Takes back the files already finished as well, since their rows go with the rollback. Just
    // their Imported flag is reset, not their row counts, and the file being worked on is not in
    // the list.
    const auto abort = [&](const QSqlError& error) {
        db.rollback();
        result.Error = DatabaseErrorText(path_, error.nativeErrorCode(), error.text());
        for (TFileResult& file : result.Files)
            file.Imported = false;
        return result;
    };
    if (!db.transaction())
        return abort(db.lastError());
    QSqlQuery known(db), row(db), step(db);
    // A write first, so that the import waits its busy timeout for another writer: begun
    // with a read, it could not wait for the lock without risking a deadlock and would be
    // refused at once.
    if (!step.exec(QStringLiteral("UPDATE book_info SET value = value WHERE name = 'schema'")))
        return abort(step.lastError());
    known.setForwardOnly(true);
    known.prepare(QStringLiteral("SELECT sequence FROM exercise_rows WHERE session = ?"));
    row.prepare(QStringLiteral("INSERT INTO exercise_rows (session, sequence, student, assignment, outcome, exercise,"
                               " all_right, right_values, edited, file_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // One statement per given case, each writing a judged row's answers at once.
    std::vector<std::unique_ptr<QSqlQuery>> answers;
    // The given case decides which quantities a statement names, so there are three texts,
    // prepared once and reused for all files. Case c lies at index c - 1.
    for (rlc::TGivenCase c = 1; c <= 3; ++c) {
        answers.push_back(std::make_unique<QSqlQuery>(db));
        answers.back()->prepare(AnswersInsert(c));
    }

    for (const QString& path : Expanded(paths)) {
        TFileResult file;
        file.Path = path;
        QFile f(path);
        if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
            file.Reason = QFileInfo(path).exists() && !QFileInfo(path).isFile()
                              ? TClassBookWords::tr("it is no regular file")
                              : f.errorString();
            result.Files << file;
            continue;
        }
        // Read whole, because the same bytes are checked and, for rows without a session, hashed.
        const QByteArray bytes = f.readAll();
        // What came before a read error is not the record: it could import half a class.
        if (f.error() != QFileDevice::NoError) {
            file.Reason = f.errorString();
            result.Files << file;
            continue;
        }
        const rlc::TRecordCheck check =
            rlc::CheckRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (check.Refused()) {
            file.Refusal = check.Refusal;
            result.Files << file;
            continue;
        }
        const QString fileName = QFileInfo(path).fileName();
        const QString fallbackStudent = QFileInfo(path).completeBaseName();
        // Older records have no session: the file's contents stand for it.
        QString fileSession;
        if (!step.exec(QStringLiteral("SAVEPOINT record_file")))
            return abort(step.lastError());
        // The sequences the book holds of each session, read once per file; a row put in
        // joins them, so that a row twice in one file counts once too.
        QHash<QString, QSet<int>> held;
        for (const rlc::TCheckedRow& r : check.Rows) {
            // The hash is made once, at the first row without a session, and serves the file's
            // other such rows. A copy of the file under another name gives the same session, so
            // its rows are found as known.
            if (r.Session.empty() && fileSession.isEmpty())
                fileSession = QStringLiteral("file:") +
                              QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            const QString session = r.Session.empty() ? fileSession : Std(r.Session);
            auto sequences = held.find(session);
            if (sequences == held.end()) {
                sequences = held.insert(session, {});
                // This runs inside the import's own transaction and so also finds the rows put in
                // by earlier files of the same import. If the book holds sequences 1 and 2 and the
                // file brings 1, 2 and 3, the file ends with two known rows and one new.
                known.addBindValue(session);
                if (!known.exec())
                    return abort(known.lastError());
                while (known.next())
                    sequences->insert(known.value(0).toInt());
                known.finish();
            }
            // Counted before the test for known rows, so a second import of the same file reports
            // its edited rows again though it adds none.
            file.EditedRows += r.Edited ? 1 : 0;
            if (sequences->contains(r.Sequence)) {
                ++file.KnownRows;
                continue;
            }
            sequences->insert(r.Sequence);
            const bool judged = r.Outcome == "judged";
            // Bound in the order of the columns in the INSERT above; a column added there needs
            // its value at the same place here. Running the statement sets the position back to
            // the first placeholder for the next row.
            row.addBindValue(session);
            row.addBindValue(r.Sequence);
            // A row without a student goes under the file's name less its last extension:
            // "group.a.csv" gives "group.a".
            row.addBindValue(r.Student.empty() ? fallbackStudent : Std(r.Student));
            row.addBindValue(Std(r.Assignment));
            row.addBindValue(Std(r.Outcome));
            row.addBindValue(r.Exercise);
            // An edited row keeps its outcome but earns nothing. Among four judged rows that were
            // all right, one of them edited, three count as right, and the score is 75.
            row.addBindValue(judged && r.AllRight && !r.Edited ? 1 : 0);
            row.addBindValue(judged && !r.Edited ? r.RightValues : 0);
            row.addBindValue(r.Edited ? 1 : 0);
            row.addBindValue(fileName);
            if (!row.exec())
                return abort(row.lastError());
            // Viewed and left rows get no lines in answers, so they do not weigh on the
            // percentages per quantity.
            if (judged) {
                QSqlQuery& answer = *answers.at(static_cast<std::size_t>(r.GivenCase - 1));
                answer.addBindValue(session);
                answer.addBindValue(r.Sequence);
                // Must run over the same positions, with the same condition, as AnswersInsert;
                // otherwise verdicts would land on the wrong quantities or their number would not
                // fit the statement.
                for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p)
                    if (!rlc::IsGiven(p, r.GivenCase))
                        // An edited row is never counted as right.
                        answer.addBindValue(r.Right[p] && !r.Edited ? 0 : 1);
                if (!answer.exec())
                    return abort(answer.lastError());
            }
            ++file.NewRows;
        }
        if (!step.exec(QStringLiteral("RELEASE SAVEPOINT record_file")))
            return abort(step.lastError());
        file.Imported = true;
        result.Files << file;
    }
    if (!db.commit())
        return abort(db.lastError());
    return result;
}

// Gives -1 when the book cannot be asked, to tell that from an empty book's 0.
qint64 TBook::rowCount()
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM exercise_rows")) && q.next() ? q.value(0).toLongLong() : -1;
}

// One line for each pair of student and assignment; rows without an assignment form a pair of
// their own. A failed query gives an empty list, just as an empty book does.
QVector<TStudentLine> TBook::students()
{
    QVector<TStudentLine> out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT student, assignment, COUNT(DISTINCT session),"
                               " SUM(CASE WHEN outcome = 'judged' THEN 1 ELSE 0 END),"
                               " SUM(CASE WHEN outcome = 'viewed' THEN 1 ELSE 0 END),"
                               " SUM(CASE WHEN outcome = 'left' THEN 1 ELSE 0 END),"
                               " SUM(all_right), SUM(edited)"
                               " FROM exercise_rows GROUP BY student, assignment ORDER BY student, assignment")))
        return out;
    while (q.next()) {
        TStudentLine l;
        l.Student = q.value(0).toString();
        l.Assignment = q.value(1).toString();
        l.Sessions = q.value(2).toInt();
        l.Judged = q.value(3).toInt();
        l.Viewed = q.value(4).toInt();
        l.Left = q.value(5).toInt();
        l.Right = q.value(6).toInt();
        l.Edited = q.value(7).toInt();
        // Measured against judged rows alone: with 8 judged, 5 of them right and 2 more viewed,
        // the score is 63, from 62.5.
        l.Score = Percent(l.Right, l.Judged);
        out << l;
    }
    return out;
}

// A null assignment means the whole book, while an empty but not null one selects the rows that
// belong to no assignment. Callers must keep the two apart.
QVector<TQuantityLine> TBook::quantities(const QString& assignment)
{
    QVector<TQuantityLine> out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT a.quantity, COUNT(*), SUM(a.wrong) FROM answers a");
    // The answers table does not hold the assignment, so the join is added just when it is needed.
    // The condition here and the one around addBindValue must stay the same, or placeholder and
    // value would not match.
    if (!assignment.isNull())
        sql += QStringLiteral(" JOIN exercise_rows r ON r.session = a.session AND r.sequence = a.sequence"
                              " WHERE r.assignment = ?");
    sql += QStringLiteral(" GROUP BY a.quantity");
    q.prepare(sql);
    if (!assignment.isNull())
        q.addBindValue(assignment);
    if (!q.exec())
        return out;
    // Held by name first, because the grouped rows do not come in the order of the boxes. A
    // quantity never asked has no entry and is left out of the result.
    QHash<QString, TQuantityLine> byName;
    while (q.next()) {
        TQuantityLine l;
        l.Quantity = q.value(0).toString();
        l.Asked = q.value(1).toInt();
        l.Wrong = q.value(2).toInt();
        l.Percent = Percent(l.Wrong, l.Asked);
        byName.insert(l.Quantity, l);
    }
    // In the order of the boxes.
    for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p)
        if (const auto it = byName.constFind(Std(rlc::RecordSymbol(p))); it != byName.constEnd())
            out << *it;
    return out;
}

// Counts students, not tries. If one student's judged tries at an exercise went wrong, right,
// wrong and another's single try went wrong, the line says 2 students, 1 right.
QVector<TExerciseLine> TBook::exercises(const QString& assignment)
{
    QVector<TExerciseLine> out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // Per student first: right when any of its judged tries was all right.
    q.prepare(QStringLiteral("SELECT exercise, COUNT(*), SUM(got) FROM"
                             " (SELECT exercise, student, MAX(all_right) AS got FROM exercise_rows"
                             "  WHERE assignment = ? AND outcome = 'judged' GROUP BY exercise, student) per_student"
                             " GROUP BY exercise ORDER BY exercise"));
    q.addBindValue(assignment);
    if (!q.exec())
        return out;
    while (q.next())
        out << TExerciseLine{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
    return out;
}

// Rows without an assignment are left out; quantities reaches them with an empty, not null, name.
QStringList TBook::assignments()
{
    QStringList out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(
            QStringLiteral("SELECT DISTINCT assignment FROM exercise_rows WHERE assignment <> '' ORDER BY assignment")))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

// Quoting comes last, so that it covers the text as Defused returns it.
QString CsvText(const QString& text) { return Std(rlc::QuotedField(rlc::Defused(text.toStdString(), "."))); }

namespace {

// Joins the fields as they are: a text with a comma or a quote in it must have gone through
// CsvText, or it would split the line. The line ends in CR LF, as is usual for CSV.
QString Line(const QStringList& fields) { return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n"); }

QString Header(std::initializer_list<const char*> names)
{
    QStringList fields;
    for (const char* n : names)
        fields << CsvText(QLatin1String(n));
    return Line(fields);
}

} // namespace

// The headings and the fields below are matched by order alone, so a new column has to go into
// both at the same place. An empty list still gives the heading line.
QString StudentsCsv(const QVector<TStudentLine>& lines)
{
    QString out = Header({"student", "assignment", "sessions", "judged", "viewed", "left", "right", "score", "edited"});
    for (const TStudentLine& l : lines)
        out += Line({CsvText(l.Student), CsvText(l.Assignment), QString::number(l.Sessions), QString::number(l.Judged),
                     QString::number(l.Viewed), QString::number(l.Left), QString::number(l.Right),
                     QString::number(l.Score), QString::number(l.Edited)});
    return out;
}

QString QuantitiesCsv(const QVector<TQuantityLine>& lines)
{
    QString out = Header({"quantity", "asked", "wrong", "wrong percent"});
    for (const TQuantityLine& l : lines)
        out +=
            Line({CsvText(l.Quantity), QString::number(l.Asked), QString::number(l.Wrong), QString::number(l.Percent)});
    return out;
}

// Its fields are numbers throughout, so none needs CsvText.
QString ExercisesCsv(const QVector<TExerciseLine>& lines)
{
    QString out = Header({"exercise", "students", "right"});
    for (const TExerciseLine& l : lines)
        out += Line({QString::number(l.Exercise), QString::number(l.Students), QString::number(l.Right)});
    return out;
}

} // namespace ClassBook
