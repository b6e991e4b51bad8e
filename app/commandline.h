// The command line, read before any window system is touched, so that --help and
// --version work without a display.
#pragma once

#include "assignment.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct TCommandLine {
    bool Help = false;
    bool Version = false;
    std::optional<std::uint64_t> Seed; // --seed N: the exercises drawn from N
    std::optional<rlc::TAssignment> MakeAssignment; // --make-assignment: the code to print
    std::optional<rlc::TAssignment> Assignment;     // --assignment CODE
};

struct TParseResult {
    std::optional<TCommandLine> Options; // empty when the arguments are refused
    QString Error;                       // one line, without the usage
};

// arguments[0] is the program itself.
TParseResult ParseCommandLine(const QStringList& arguments);
QString UsageText();
QString VersionText();

// What main does with a parsed command line before the application starts: prints the
// help, the version or the error with the usage, and returns the exit code; empty when
// the program should start.
std::optional<int> HandleCommandLine(const TParseResult& parsed);
