// nurivox-builddb: makes a program folder (DIC.DAT, settings, workgroup file).
#include "fail.h"
#include "programfolder.h"

#include "platform/error/log.h"
#include "platform/version/version.h"
#include "ui/eventlines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using nurivox::tools::BuildOptions;

namespace {

[[noreturn]] void usageError(const QCommandLineParser& parser, const QString& message)
{
    // Values from the command line are escaped as the reader's event lines are: one line, whatever they hold.
    std::fprintf(stderr, "nurivox-builddb: %s; %s\n", qPrintable(nurivox::EscapedEventText(message)),
        qPrintable(parser.helpText().section(u'\n', 0, 0)));
    std::exit(2);
}

BuildOptions parseArguments(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes or refreshes a Nurivox program folder: DIC.DAT, the settings, the workgroup file, "
                       "the five list pages and, with --voices, the sample recitation."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Shows the version and exits."));
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("The program folder to make or refresh (required)."), QStringLiteral("DIR"));
    const QCommandLineOption content(
        QStringLiteral("content"), QStringLiteral("The content as a script of INSERT statements."), QStringLiteral("FILE.sql"));
    const QCommandLineOption npm(
        QStringLiteral("npm"), QStringLiteral("The demo content from the pinned npm packages installed under DIR."), QStringLiteral("DIR"));
    const QCommandLineOption corpus(
        QStringLiteral("corpus"), QStringLiteral("Adds the corpus files: word index, roots, glosses, subjects."), QStringLiteral("DIR"));
    const QCommandLineOption settings(
        QStringLiteral("settings"), QStringLiteral("The settings to install (default: the demo settings)."), QStringLiteral("FILE"));
    const QCommandLineOption voices(QStringLiteral("voices"), QStringLiteral("Makes the sample recitation audio under DIR/media."));
    const QCommandLineOption reciters(QStringLiteral("reciters"),
        QStringLiteral("Installs the reciter catalogue FILE as DIR/Reciters.json where DIR has none yet."), QStringLiteral("FILE"));
    for (const QCommandLineOption& o : {help, version, out, content, npm, corpus, settings, voices, reciters})
        parser.addOption(o);

    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        usageError(parser, unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown argument --%1").arg(unknown.first()));
    }
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("nurivox-builddb %s\n", qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        usageError(parser, QStringLiteral("unknown argument %1").arg(parser.positionalArguments().first()));
    BuildOptions options;
    options.outDir = parser.value(out);
    options.contentSql = parser.value(content);
    options.npmDir = parser.value(npm);
    options.corpusDir = parser.value(corpus);
    options.settingsFile = parser.value(settings);
    options.voices = parser.isSet(voices);
    options.recitersFile = parser.value(reciters);
    if (options.outDir.isEmpty())
        usageError(parser, QStringLiteral("--out is required"));
    if (!options.contentSql.isEmpty() && !options.npmDir.isEmpty())
        usageError(parser, QStringLiteral("--content and --npm exclude each other"));
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(nurivox::VersionText));
    const BuildOptions options = parseArguments(app.arguments());
    try {
        nurivox::tools::buildProgramFolder(options);
    } catch (...) {
        std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(nurivox::EscapedEventText(nurivox::describeCurrentException())));
        return 1;
    }
    return 0;
}
