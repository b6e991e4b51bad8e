#include "commandline.h"

#include <QCommandLineParser>

#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// A typed value quoted in the one error line: a line break in it must not start another.
QString OnOneLine(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
    return text;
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
    const auto [end, ec] = std::from_chars(digits.constData(), digits.constData() + digits.size(), seed);
    if (ec != std::errc() || end != digits.constData() + digits.size())
        return std::nullopt;
    return seed;
}

} // namespace

QString UsageText()
{
    return QStringLiteral(
        "Usage: quorvel [options]\n"
        "Exercises on the resonance of series and parallel RLC circuits.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  --version      Show the version and exit.\n"
        "  --seed N       Draw the exercises from seed N (0 to 18446744073709551615).\n");
}

QString VersionText() { return QStringLiteral("quorvel " QUORVEL_VERSION "\n"); }

TParseResult ParseCommandLine(const QStringList& arguments)
{
    // Options are added by hand: Qt's own help option would also offer --help-all and
    // Qt's options, which this program does not take.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(seed);

    TParseResult result;
    if (!parser.parse(arguments)) {
        result.Error = parser.errorText();
        return result;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        result.Error = QStringLiteral("Unexpected argument '%1'.").arg(extra.first());
        return result;
    }
    TCommandLine options;
    options.Help = parser.isSet(help);
    options.Version = parser.isSet(version);
    if (parser.isSet(seed)) {
        const QStringList values = parser.values(seed);
        if (values.size() > 1) {
            result.Error = QStringLiteral("The option '--seed' was given more than once.");
            return result;
        }
        options.Seed = SeedOf(values.first());
        if (!options.Seed) {
            result.Error = QStringLiteral("Invalid seed '%1': a whole number from 0 to "
                                          "18446744073709551615 is expected.")
                               .arg(OnOneLine(values.first()));
            return result;
        }
    }
    result.Options = options;
    return result;
}

std::optional<int> HandleCommandLine(const TParseResult& parsed)
{
    if (!parsed.Options) {
        Print(stderr, QStringLiteral("quorvel: %1\n").arg(parsed.Error) + UsageText());
        return 2;
    }
    if (parsed.Options->Help) {
        Print(stdout, UsageText());
        return 0;
    }
    if (parsed.Options->Version) {
        Print(stdout, VersionText());
        return 0;
    }
    return std::nullopt;
}
