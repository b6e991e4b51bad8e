#include "commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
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
        "  --version      Show the version and exit.\n");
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
    parser.addOption(help);
    parser.addOption(version);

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
