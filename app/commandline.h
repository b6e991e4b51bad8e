// The command line, read before any window system is touched, so that --help and
// --version work without a display.
#pragma once

#include "assignment.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct TCommandLine {
    bool Help = false;
    bool Version = false;
    std::optional<std::uint64_t> Seed;              // --seed N: the exercises drawn from N
    std::optional<rlc::TAssignment> MakeAssignment; // --make-assignment: the code to print
    std::optional<rlc::TAssignment> Assignment;     // --assignment CODE
    QString Language;                               // --language CODE, checked; empty when not given
    QStringList Verify;                             // --verify FILE…: the records to check
    QString ClassBook;                              // --class-book FILE
    QStringList Import;                             // --import RECORD…: into the class book
    bool Summary = false;                           // --summary: the class book's figures
    // --worksheet FILE, --answers FILE: the pages of --assignment's code, written without a
    // window; absolute, resolved against the folder the program started in.
    QString Worksheet;
    QString Answers;

    bool WritesSheets() const { return !Worksheet.isEmpty() || !Answers.isEmpty(); }

    Q_DECLARE_TR_FUNCTIONS(TCommandLine)
};

struct TParseResult {
    std::optional<TCommandLine> Options; // empty when the arguments are refused
    QString Error;                       // one line, without the usage
};

// Opens /dev/null on each of standard input, output and error that is closed, so that no
// file opened later takes its number; output that went to a closed stream is then a write
// error all the same. Call it first.
void KeepStandardStreamsOpen();

// arguments[0] is the program itself. The messages are in the current language, so a
// caller that prints them parses again once the language is installed.
TParseResult ParseCommandLine(const QStringList& arguments);
// Whether main must print something and end, before any window exists.
bool EndsBeforeStart(const TParseResult& parsed);
QString UsageText();
QString VersionText();

// What main does with a parsed command line before the application starts: prints the
// help, the version or the error with the usage, and returns the exit code; empty when
// the program should start.
std::optional<int> HandleCommandLine(const TParseResult& parsed);
