// The class book: the re-judged records of a whole class in one SQLite file, with the
// figures per student, per quantity and per exercise of an assignment.
//
// Only opening the file and its pragmas are SQLite's own; every other statement is
// portable SQL over one QSqlDatabase connection, so that a server can take the file's
// place.
#pragma once

#include "filesystemkind.h"
#include "recordcheck.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ClassBook {

// The layout of the book's tables; a book of a higher one is refused, never changed.
inline constexpr int BookSchema = 1;

struct TClassBookWords {
    Q_DECLARE_TR_FUNCTIONS(TClassBookWords)
};

// One file of an import.
struct TFileResult {
    QString Path;
    bool Imported = false; // its rows are in the book (new or already there)
    rlc::TRefusal Refusal; // Kind None unless the check refused the file
    QString Reason;        // why the file could not be read, when it could not
    int NewRows = 0;       // rows the book did not hold yet
    int KnownRows = 0;     // rows already in the book by session and sequence
    int EditedRows = 0;    // rows the check found edited, stored and marked
};

struct TImportResult {
    QVector<TFileResult> Files;
    QString Error; // the whole import was rolled back: the book is as it was
};

struct TStudentLine {
    QString Student, Assignment;
    int Sessions = 0, Judged = 0, Viewed = 0, Left = 0, Right = 0, Edited = 0;
    int Score = 0; // percent of the judged exercises right, rounded
};

struct TQuantityLine {
    QString Quantity; // as the record's header names it
    int Asked = 0;    // judged exercises in which it was to be filled in
    int Wrong = 0;
    int Percent = 0; // of Asked, rounded
};

struct TExerciseLine {
    int Exercise = 0;
    int Students = 0; // who judged it
    int Right = 0;    // who got it all right
};

class TBook {
public:
    TBook();
    ~TBook();
    TBook(const TBook&) = delete;
    TBook& operator=(const TBook&) = delete;

    // The book's file when the user chose none: in the data folder.
    static QString DefaultPath();

    // Opens the book, making it where no file is. An empty text on success, otherwise why
    // not: a network file system, a file that is no class book, a newer book, a busy one.
    QString open(const QString& path, const TFileSystemType& fileSystemType = FileSystemTypeOf);
    bool isOpen() const;
    void close();
    QString path() const { return path_; }

    // Imports record files and the records in folders (*.csv), each verified; all or
    // nothing but for the files refused.
    TImportResult import(const QStringList& paths);

    qint64 rowCount();
    QVector<TStudentLine> students();
    // For one assignment, or for every row where assignment is null.
    QVector<TQuantityLine> quantities(const QString& assignment = QString());
    QVector<TExerciseLine> exercises(const QString& assignment);
    QStringList assignments();

private:
    QString openFile(const QString& path, const TFileSystemType& fileSystemType);

    QString connection_;
    QString path_;
};

// The message for a database error: the busy book named as such.
QString DatabaseErrorText(const QString& path, const QString& nativeCode, const QString& text);

// Texts and numbers as a record writes them: quoted texts, formula-like ones defused.
QString CsvText(const QString& text);
QString StudentsCsv(const QVector<TStudentLine>& lines);
QString QuantitiesCsv(const QVector<TQuantityLine>& lines);
QString ExercisesCsv(const QVector<TExerciseLine>& lines);

} // namespace ClassBook
