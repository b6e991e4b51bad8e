/*
 * Turns the argument list into either a checked set of options or one error line, and carries out
 * the commands that end before a window opens. ParseCommandLine defines the options and hands
 * groups of them to helpers, which return an empty string when they accept their group; the first
 * error returned ends the parse. HandleCommandLine then prints or runs what was asked, or returns
 * nothing when the program should start. KeepStandardStreamsOpen has to run before anything is
 * printed, because Print relies on the flag it sets.
 */
#include "commandline.h"

#include "assignmentdialogs.h"
#include "classbookcommand.h"
#include "controlpictures.h"
#include "datafolder.h"
#include "dialogs.h"
#include "filewrite.h"
#include "journal.h"
#include "language.h"
#include "verify.h"

#include <QCommandLineParser>
#include <QDir>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Remembers that standard output was closed at the start. With /dev/null in its place a write
// succeeds, so without this flag Print would report lost output as printed.
bool StdoutWasClosed = false;

// Returns 0, or the errno of the failed write: output is buffered, so it shows at the flush.
int Print(std::FILE* stream, const QString& text)
{
    // EBADF is the error that a write to the closed descriptor would have given, so the user reads
    // the usual reason for it.
    if (stream == stdout && StdoutWasClosed)
        return EBADF;
    const QByteArray bytes = text.toLocal8Bit();
    // Cleared so that a value left by some earlier call is not given as the reason. A stream whose
    // error flag was already set can get past fflush with errno still 0, and EIO is returned then.
    errno = 0;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (std::fflush(stream) != 0 || std::ferror(stream))
        return errno ? errno : EIO;
    return 0;
}

// What --help, --version and --make-assignment print: where that cannot be written, the
// program says so and fails, as GNU programs do (`quorvel --help >/dev/full`).
int PrintResult(const QString& text)
{
    if (const int error = Print(stdout, text)) {
        Print(stderr,
              QStringLiteral("quorvel: %1\n").arg(TCommandLine::tr("write error: %1").arg(SystemReason(error))));
        // 1 tells a failed write from a refused command line, for which HandleCommandLine returns
        // 2.
        return 1;
    }
    return 0;
}

// An option that takes a value never takes the next option as it: `--seed --help` lacks
// its value. A negative number ("-1") is still a value, refused as such.
QString OptionTakenAsValue(const QStringList& arguments, std::initializer_list<const QCommandLineOption*> valued)
{
    // Starts at 1 to pass over the program name and stops one short of the end: a valued option in
    // last place has no next argument, and the parser reports that itself.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After a bare "--" the rest are positional arguments, so none of them can be an option
        // that lacks its value.
        if (argument == QStringLiteral("--"))
            return {};
        const QString& next = arguments[i + 1];
        // A lone "-" is too short and counts as a value, as do "-1" and "-.5"; "-h", "--help" and
        // "--" count as options.
        const bool nextIsOption =
            next.size() >= 2 && next[0] == QLatin1Char('-') && !next[1].isDigit() && next[1] != QLatin1Char('.');
        if (!nextIsOption)
            continue;
        // The whole argument is compared, so `--seed=5` does not match: its value is in the same
        // word and the next argument has nothing to do with it.
        for (const QCommandLineOption* option : valued)
            for (const QString& name : option->names())
                if (argument == QStringLiteral("--") + name || argument == QStringLiteral("-") + name)
                    // Qt's own words for an option at the end of the line.
                    return QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.").arg(argument);
    }
    return {};
}

// Decimal digits only: no sign, blank or base prefix, and within 64 bits.
std::optional<std::uint64_t> SeedOf(const QString& text)
{
    const QByteArray digits = text.toLatin1();
    if (digits.isEmpty() || text.size() != digits.size())
        return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::uint64_t seed = 0;
    // from_chars reports overflow instead of wrapping: 18446744073709551615 is accepted, and one
    // more sets ec and is refused. Leading zeros are harmless, so "007" gives 7.
    const auto [end, ec] = std::from_chars(digits.constData(), digits.constData() + digits.size(), seed);
    if (ec != std::errc() || end != digits.constData() + digits.size())
        return std::nullopt;
    return seed;
}

// The options of an assignment, kept apart from the others.
struct TAssignmentOptions {
    // The third constructor argument, the value name, is what makes an option take a value. Those
    // declared without one here are plain flags, and the parser leaves the argument after them
    // alone.
    QCommandLineOption Make{QStringLiteral("make-assignment")};
    QCommandLineOption Count{QStringLiteral("count"), QString(), QStringLiteral("K")};
    QCommandLineOption Circuits{QStringLiteral("circuits"), QString(), QStringLiteral("TYPES")};
    QCommandLineOption NoView{QStringLiteral("no-view")};
    QCommandLineOption NoSolution{QStringLiteral("no-solution")};
    QCommandLineOption Code{QStringLiteral("assignment"), QString(), QStringLiteral("CODE")};
    QCommandLineOption Worksheet{QStringLiteral("worksheet"), QString(), QStringLiteral("FILE")};
    QCommandLineOption Answers{QStringLiteral("answers"), QString(), QStringLiteral("FILE")};

    // The parser looks options up by name, so these same objects serve to ask it for values after
    // the parse. A new member has to join this list too, or the parser refuses it as unknown.
    void addTo(QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* option :
             {&Make, &Count, &Circuits, &NoView, &NoSolution, &Code, &Worksheet, &Answers})
            parser.addOption(*option);
    }
};

// Uses the first name only, so it suits options whose first name is the long one; for help, whose
// first name is "h", it would give "--h".
QString Dashed(const QCommandLineOption& option) { return QStringLiteral("--") + option.names().first(); }

// The one value of an option that takes one; an error when it was given more than once.
QString OnlyValue(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error)
{
    // The list is empty when the option was not given, and value(0) then yields an empty string. A
    // caller that must tell a missing option from an empty value has to ask isSet. The error is
    // written only on a repeat, so several calls can share one string and check it once
    // afterwards.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        error = TCommandLine::tr("The option '%1' was given more than once.").arg(Dashed(option));
    return values.value(0);
}

// --class-book FILE with either --import and its records or --summary alone.
QString ReadClassBookOptions(const QCommandLineParser& parser, const QCommandLineOption& classBook,
                             const QCommandLineOption& import, const QCommandLineOption& summary, TCommandLine& options)
{
    QString error;
    options.ClassBook = OnlyValue(parser, classBook, error);
    if (!error.isEmpty())
        return error;
    // The two flags are equal when both are given and when neither is, so just one of them passes.
    // The empty name catches `--import` or `--summary` without `--class-book` as well as
    // `--class-book ""`.
    if (options.ClassBook.isEmpty() || parser.isSet(import) == parser.isSet(summary))
        return TCommandLine::tr("The option '--class-book FILE' needs either '--import RECORD...' or '--summary'.");
    if (parser.isSet(summary)) {
        if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
            return TCommandLine::tr("Unexpected argument '%1'.").arg(WithControlPictures(extra.first()));
        options.Summary = true;
    } else {
        for (const QString& path : parser.positionalArguments())
            options.Import << QDir::cleanPath(QDir::current().absoluteFilePath(path));
        if (options.Import.isEmpty())
            return TCommandLine::tr("The option '--import' needs at least one record file or folder.");
    }
    // Resolved once, so the files are where the user was when typing their names.
    options.ClassBook = QDir::cleanPath(QDir::current().absoluteFilePath(options.ClassBook));
    return {};
}

// Takes the accepted words from CircuitsWord, so there is no second list to keep in step. The
// comparison minds upper and lower case, and a word that matches none gives an empty result.
std::optional<rlc::TAssignmentCircuits> CircuitsOf(const QString& word)
{
    for (const auto circuits :
         {rlc::TAssignmentCircuits::Series, rlc::TAssignmentCircuits::Parallel, rlc::TAssignmentCircuits::Both})
        if (word == QLatin1String(rlc::CircuitsWord(circuits)))
            return circuits;
    return std::nullopt;
}

// The fields of --make-assignment; the error line when they are refused.
QString ReadMadeAssignment(const QCommandLineParser& parser, const TAssignmentOptions& o,
                           const QCommandLineOption& seed, TCommandLine& options)
{
    if (!options.Seed || !parser.isSet(o.Count) || !parser.isSet(o.Circuits))
        return TCommandLine::tr("The option '--make-assignment' needs '--seed N', '--count K' and "
                                "'--circuits series|parallel|both'.");
    rlc::TAssignment a;
    // Tested before the cast below, which would wrap silently: 4294967296 would turn into seed 0
    // and give a code for other exercises than those asked for.
    if (*options.Seed > UINT32_MAX)
        return TCommandLine::tr("Invalid seed '%1' for an assignment: a whole number from 0 to "
                                "4294967295 is expected.")
            .arg(WithControlPictures(parser.value(seed)));
    a.Seed = static_cast<std::uint32_t>(*options.Seed);
    QString error;
    const QString count = OnlyValue(parser, o.Count, error);
    const QString circuits = OnlyValue(parser, o.Circuits, error);
    if (!error.isEmpty())
        return error;
    // SeedOf serves here for its strict reading of digits, so "+5" and "5 " are refused. The range
    // is tested on the 64-bit value, before the cast to int could cut a huge count down to one
    // that looks valid.
    const auto countValue = SeedOf(count);
    if (!countValue || *countValue < 1 || *countValue > rlc::MaxAssignmentCount)
        return TCommandLine::tr("Invalid count '%1': a whole number from 1 to 99 is expected.")
            .arg(WithControlPictures(count));
    a.Count = static_cast<int>(*countValue);
    const auto circuitsValue = CircuitsOf(circuits);
    if (!circuitsValue)
        return TCommandLine::tr("Invalid circuits '%1': series, parallel or both is expected.")
            .arg(WithControlPictures(circuits));
    a.Circuits = *circuitsValue;
    // The options forbid while the fields allow, hence the negation: with neither option given,
    // both View and the Solution are open.
    a.ViewAllowed = !parser.isSet(o.NoView);
    a.SolutionAllowed = !parser.isSet(o.NoSolution);
    options.MakeAssignment = a;
    options.Seed.reset(); // the seed went into the code
    return {};
}

// --worksheet and --answers, which print --assignment's code; the error line when refused.
QString ReadSheetOptions(const QCommandLineParser& parser, const TAssignmentOptions& o, TCommandLine& options)
{
    if (!parser.isSet(o.Worksheet) && !parser.isSet(o.Answers))
        return {};
    // Asks for the decoded assignment, which only `--assignment` fills in. A code being made by
    // `--make-assignment` goes into another field and does not count.
    if (!options.Assignment)
        return TCommandLine::tr("The options '--worksheet' and '--answers' need '--assignment CODE'.");
    QString error;
    const QString worksheet = OnlyValue(parser, o.Worksheet, error);
    const QString answers = OnlyValue(parser, o.Answers, error);
    if (!error.isEmpty())
        return error;
    // isSet tells `--worksheet ""` from an option left out. Both give an empty value, but only the
    // first is an error; the second just means that this sheet is not wanted.
    for (const auto& [option, value] : {std::pair{&o.Worksheet, worksheet}, std::pair{&o.Answers, answers}})
        if (parser.isSet(*option) && value.isEmpty())
            return TCommandLine::tr("The option '%1' needs a file name.").arg(Dashed(*option));
    // Resolved once, so the file is where the user was when typing the name.
    if (!worksheet.isEmpty())
        options.Worksheet = QDir::cleanPath(ResolveFileArgument(worksheet));
    if (!answers.isEmpty())
        options.Answers = QDir::cleanPath(ResolveFileArgument(answers));
    // Compared after both paths were made absolute and cleaned, so `a.pdf` and `./a.pdf` are found
    // to be the same file. With only `--worksheet` given, Answers is empty and cannot equal it.
    if (!worksheet.isEmpty() && options.Worksheet == options.Answers)
        return TCommandLine::tr("The worksheet and the answer key cannot be written to the same file.");
    return {};
}

// --make-assignment and its fields, or --assignment CODE; the error line when refused.
QString ReadAssignmentOptions(const QCommandLineParser& parser, const TAssignmentOptions& o,
                              const QCommandLineOption& seed, TCommandLine& options)
{
    if (parser.isSet(o.Make)) {
        if (parser.isSet(o.Code))
            return TCommandLine::tr("The options '--make-assignment' and '--assignment' cannot be "
                                    "used together.");
        return ReadMadeAssignment(parser, o, seed, options);
    }
    // The making of a code was dealt with above, so these fields would have nothing to act on
    // here. `--seed` is not in the list because it is also valid alone, for ordinary exercises.
    for (const QCommandLineOption* field : {&o.Count, &o.Circuits, &o.NoView, &o.NoSolution})
        if (parser.isSet(*field))
            return TCommandLine::tr("The option '%1' is only taken with '--make-assignment'.").arg(Dashed(*field));
    if (!parser.isSet(o.Code))
        return {};
    if (options.Seed)
        return TCommandLine::tr("The options '--assignment' and '--seed' cannot be used together: "
                                "the code holds its own seed.");
    QString error;
    const QString code = OnlyValue(parser, o.Code, error);
    if (!error.isEmpty())
        return error;
    // A bad code is reported by an exception, which is turned here into an error line like those
    // of the other checks. Assignment stays empty in that case, as the throw comes before the
    // value is stored.
    try {
        options.Assignment = rlc::DecodeAssignment(code.toStdString());
    } catch (const rlc::EAssignmentCodeError& e) {
        return TCommandLine::tr("Invalid assignment code '%1': %2")
            .arg(WithControlPictures(code), AssignmentCodeErrorText(e));
    }
    return {};
}

// The folder of the journals as the usage names it, or why there is none.
QString JournalFolderText()
{
    // Off holds the reason when there is no folder. The parentheses keep that reason from being
    // read as a path in the usage text.
    const TJournalFolder folder = JournalDirectory();
    return folder.Off.isEmpty() ? QDir::toNativeSeparators(DisplayPath(folder.Path))
                                : QStringLiteral("(%1)").arg(folder.Off);
}

// Qt names an unknown option without its dashes; the user is shown it as typed ("--bogus").
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& argument : arguments.mid(1)) {
        if (unknown.isEmpty() || argument == QLatin1String("--"))
            break;
        // Cuts off a value joined by an equals sign, since the parser's name has none: `--bogus=3`
        // becomes "--bogus", its 2 dashes are skipped, and "bogus" is compared with the first
        // unknown name. The message then shows the dashes as they were typed.
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : typed.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (dashes > 0 && typed.mid(dashes) == unknown.first())
            return TCommandLine::tr("Unknown option '%1'.").arg(WithControlPictures(typed));
    }
    // Reached when the parse failed for another reason, so that there is no unknown name, or when
    // no argument matched it; the parser's own words are used then.
    return parser.errorText();
}

} // namespace

// Does nothing on systems other than Unix, where StdoutWasClosed therefore stays false.
void KeepStandardStreamsOpen()
{
#ifdef Q_OS_UNIX
    // Going upwards is what makes each descriptor fill its own place. With 0 and 2 closed, 0 is
    // filled first and then 2; going downwards, the open meant for 2 would land on 0, with the
    // wrong access mode.
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF means that the descriptor is closed; after any other result it is left as it
        // is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened on the lowest free descriptor, which is this one: no file the program opens
        // later (Qt's event descriptor, a journal) can take its place and get what is printed.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        // The result is compared with 1 so that the flag is set only when /dev/null did take the
        // place of standard output. If the open failed, the descriptor is still closed and a write
        // to it fails by itself.
        if (fd == 1 && opened == 1)
            StdoutWasClosed = true;
    }
#endif
}

QString UsageText()
{
    // Two translated pieces are joined, and arg applies to the first alone: %1 is the journal
    // folder and %2 the language codes, so the second piece must not contain placeholders. Both
    // values go in by one arg call, which keeps a "%2" inside a folder name from being replaced in
    // turn.
    return TCommandLine::tr("Usage: quorvel [options]\n"
                            "Exercises on the resonance of series and parallel RLC circuits.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     Show this help and exit.\n"
                            "  --version      Show the version and exit.\n"
                            "  --seed N       Draw the exercises from seed N (0 to 18446744073709551615).\n"
                            "  --language CODE\n"
                            "                 Speak the language CODE (%2) instead of the desktop's.\n"
                            "  --assignment CODE\n"
                            "                 Start the assignment CODE (for example K7Q2M-4XD9P) that a teacher\n"
                            "                 made: its exercises, with View and the Solution as it allows.\n"
                            "  --make-assignment --seed N --count K --circuits series|parallel|both\n"
                            "                    [--no-view] [--no-solution]\n"
                            "                 Print the code of an assignment and exit: K exercises (1 to 99) of\n"
                            "                 seed N (0 to 4294967295); --no-view and --no-solution keep View\n"
                            "                 and the Solution closed.\n"
                            "  --verify FILE...\n"
                            "                 Check saved records: every row judged again from its exercise and\n"
                            "                 the texts as typed. One line per file, then what differs; exit\n"
                            "                 status 0 when all agree, 1 when any differs, 2 when a file cannot\n"
                            "                 be read or is no record.\n"
                            "  --worksheet FILE [--answers FILE] --assignment CODE\n"
                            "                 Write the worksheet of the assignment CODE, and its answer key, as\n"
                            "                 PDF files and exit; needs no display.\n"
                            "\n"
                            "Every judged or viewed exercise is written at once to a journal in\n"
                            "%1\n"
                            "(journals last written more than 30 days ago are removed at start-up).\n")
               .arg(JournalFolderText(), LanguageCodes()) +
           TCommandLine::tr("\n"
                            "  --class-book FILE --import RECORD...\n"
                            "                 Verify the records and put them into the class book FILE; a\n"
                            "                 folder gives its records. Exit status as for --verify.\n"
                            "  --class-book FILE --summary\n"
                            "                 Print the class book's figures per student as CSV.\n");
}

// QUORVEL_VERSION has to be a string literal, because it is joined to its neighbours when the
// program is compiled.
QString VersionText() { return QStringLiteral("quorvel " QUORVEL_VERSION "\n"); }

TParseResult ParseCommandLine(const QStringList& arguments)
{
    // Options are added by hand: Qt's own help option would also offer --help-all and
    // Qt's options, which this program does not take.
    QCommandLineParser parser;
    // Reads `-seed 5` as `--seed 5` instead of as the one-letter options s, e, e and d.
    // OptionTakenAsValue tries both spellings because of this, and would need changing along with
    // the mode.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(seed);
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("CODE"));
    parser.addOption(language);
    const TAssignmentOptions assignment;
    assignment.addTo(parser);

    // `--verify`, and `--import` below, take no value of their own: their files arrive as
    // positional arguments, which is how one option can be followed by several names.
    const QCommandLineOption verify(QStringLiteral("verify"));
    parser.addOption(verify);
    const QCommandLineOption classBook(QStringLiteral("class-book"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption import(QStringLiteral("import"));
    const QCommandLineOption summary(QStringLiteral("summary"));
    for (const QCommandLineOption* o : {&classBook, &import, &summary})
        parser.addOption(*o);

    TParseResult result;
    // Works on the raw arguments ahead of the parser, which would take "--help" as the seed in
    // `--seed --help`. A new option with a value has to be added to this list as well, or it goes
    // without the check.
    result.Error =
        OptionTakenAsValue(arguments, {&seed, &language, &assignment.Count, &assignment.Circuits, &assignment.Code,
                                       &assignment.Worksheet, &assignment.Answers, &classBook});
    if (!result.Error.isEmpty())
        return result;
    if (!parser.parse(arguments)) {
        result.Error = ParseErrorText(parser, arguments);
        return result;
    }
    TCommandLine options;
    // One of the three is enough to enter, so that `--summary` or `--import` without a class book
    // is answered with what is missing instead of being ignored.
    if (parser.isSet(classBook) || parser.isSet(import) || parser.isSet(summary)) {
        result.Error = ReadClassBookOptions(parser, classBook, import, summary, options);
        if (!result.Error.isEmpty())
            return result;
        // `--verify` is tested here because its own branch below is not reached once a class-book
        // option is set.
        for (const QCommandLineOption* other : {&verify, &seed, &assignment.Make, &assignment.Code})
            if (parser.isSet(*other)) {
                result.Error = TCommandLine::tr("The options '--class-book' and '%1' cannot be used together.")
                                   .arg(Dashed(*other));
                return result;
            }
    } else if (parser.isSet(verify)) {
        options.Verify = parser.positionalArguments();
        if (options.Verify.isEmpty()) {
            result.Error = TCommandLine::tr("The option '--verify' needs at least one record file.");
            return result;
        }
        for (const QCommandLineOption* other : {&seed, &assignment.Make, &assignment.Code})
            if (parser.isSet(*other)) {
                result.Error =
                    TCommandLine::tr("The options '--verify' and '%1' cannot be used together.").arg(Dashed(*other));
                return result;
            }
    } else if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        // The class-book and `--verify` branches deal with positional arguments themselves; the
        // remaining commands take none, so the first one found is refused.
        result.Error = TCommandLine::tr("Unexpected argument '%1'.").arg(extra.first());
        return result;
    }
    // `--help` does not cut the parse short: `--help --seed x` is still refused for its seed,
    // since the options are handed over only at the end.
    options.Help = parser.isSet(help);
    options.Version = parser.isSet(version);
    if (parser.isSet(seed)) {
        const QStringList values = parser.values(seed);
        if (values.size() > 1) {
            result.Error = TCommandLine::tr("The option '--seed' was given more than once.");
            return result;
        }
        options.Seed = SeedOf(values.first());
        if (!options.Seed) {
            result.Error = TCommandLine::tr("Invalid seed '%1': a whole number from 0 to "
                                            "18446744073709551615 is expected.")
                               .arg(WithControlPictures(values.first()));
            return result;
        }
    }
    // The order of these two calls and the seed above matters. ReadAssignmentOptions looks at
    // options.Seed, both to demand it and to refuse it, and ReadSheetOptions looks at the
    // Assignment that this call stores.
    result.Error = ReadAssignmentOptions(parser, assignment, seed, options);
    if (result.Error.isEmpty())
        result.Error = ReadSheetOptions(parser, assignment, options);
    if (!result.Error.isEmpty())
        return result;
    if (parser.isSet(language)) {
        // result.Error is known to be empty here, so it can be passed directly, and anything in it
        // afterwards comes from this option being repeated.
        const QString code = OnlyValue(parser, language, result.Error);
        if (!result.Error.isEmpty())
            return result;
        if (!IsLanguage(code)) {
            result.Error = TCommandLine::tr("Unknown language '%1': one of %2 is expected.")
                               .arg(WithControlPictures(code), LanguageCodes());
            return result;
        }
        options.Language = code;
    }
    // The one place where Options gets a value. The earlier returns leave it empty, and that is
    // how EndsBeforeStart and HandleCommandLine recognise a refused command line.
    result.Options = options;
    return result;
}

bool EndsBeforeStart(const TParseResult& parsed)
{
    // Has to agree with the cases in HandleCommandLine. A command handled there but left out here
    // would never reach it, and one listed only here would end with status 0 and nothing done,
    // because main falls back on 0. Worksheets are left out on purpose: main writes them later,
    // under a QGuiApplication.
    return !parsed.Options || parsed.Options->Help || parsed.Options->Version || parsed.Options->MakeAssignment ||
           !parsed.Options->Verify.isEmpty() || !parsed.Options->ClassBook.isEmpty();
}

std::optional<int> HandleCommandLine(const TParseResult& parsed)
{
    if (!parsed.Options) {
        // Qt's messages quote the option as typed: no control character reaches the terminal.
        Print(stderr, QStringLiteral("quorvel: %1\n").arg(WithControlPictures(parsed.Error)) + UsageText());
        return 2;
    }
    // The order of these tests decides when several are given: help wins over the version, and
    // both win over making a code, verifying and the class book, which then do not run.
    if (parsed.Options->Help)
        return PrintResult(UsageText());
    if (parsed.Options->Version)
        return PrintResult(VersionText());
    if (const auto& made = parsed.Options->MakeAssignment)
        return PrintResult(QString::fromStdString(rlc::EncodeAssignment(*made)) + QLatin1Char('\n'));
    if (!parsed.Options->Verify.isEmpty())
        return VerifyRecordFiles(parsed.Options->Verify);
    if (!parsed.Options->ClassBook.isEmpty())
        return RunClassBook(*parsed.Options);
    return std::nullopt;
}
