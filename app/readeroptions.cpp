/*
 * Parses the command line shared by the window and nurivox-cli into ReaderOptions. The window flag
 * decides which options exist: --steps, --no-sandbox and --language are added only for the window,
 * and the rest are added for both. Help and version print to stdout and exit 0, and each usage
 * error prints one escaped line to stderr and exits 2, so a caller only ever gets options whose
 * values passed the checks. ResolveProgramFolder comes afterwards and replaces the folder only
 * when --folder was not given.
 */
#include "readeroptions.h"

#include "command/step.h"
#include "platform/version/version.h"
#include "startup/userfolder.h"
#include "ui/eventlines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// The list of steps under the options: the steps' own lines come from the
// table they are decoded by.
QString stepForms()
{
    // The help's step list is fixed text around StepHelp(), printed after Qt's own option help.
    return QStringLiteral("\n"
                          "Steps, performed in order after the start-up has shown surah 1 (and, in a folder that keeps\n"
                          "where the reader was left, that place):\n")
        + nurivox::StepHelp()
        + QStringLiteral("Every event is printed as one line: label:, message:, page:, play:, menu:, chooser:,\n"
                         "search-box:, clipboard:, bookmark:, position:, download:, memorise:, scheduled:, due:,\n"
                         "order: and error:.\n");
}

[[noreturn]] void usageError(const QCommandLineParser& parser, const QString& message)
{
    // Only the first line of the help text is kept, the "Usage: ..." line, so an error stays one
    // line.
    const QString usage = parser.helpText().section(u'\n', 0, 0);
    // The values in the message come from the command line: escaped as the
    // event lines are, so that none can make a line of its own.
    std::fprintf(stderr, "error: %s; %s\n", qPrintable(nurivox::EscapedEventText(message)), qPrintable(usage));
    std::exit(2);
}

} // namespace

ReaderOptions ParseReaderOptions(const QStringList& args, bool window)
{
    QCoreApplication::setApplicationVersion(QLatin1String(nurivox::VersionText));
    QCommandLineParser parser;
    parser.setApplicationDescription(window ? QStringLiteral("Nurivox, a reader of the Quran.")
                                            : QStringLiteral("Runs the Nurivox reader's start-up and commands without windows."));
    // A single dash with a word is read as a long option, so -folder works as --folder does.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Shows the version and exits."));
    const QCommandLineOption folder(QStringLiteral("folder"),
        QStringLiteral("The program folder (default: the folder of the executable, or for an installed reader "
                       "$XDG_DATA_HOME/Nurivox, made from the installed content)."),
        QStringLiteral("DIR"));
    const QCommandLineOption steps(
        QStringLiteral("steps"), QStringLiteral("Performs the STEPs in the window, prints its events, then closes."));
    const QCommandLineOption answer(
        QStringLiteral("answer"), QStringLiteral("The answer to Yes/No questions (default: no)."), QStringLiteral("yes|no"));
    const QCommandLineOption choose(QStringLiteral("choose"),
        QStringLiteral("An answer of the folder chooser, in order; CANCEL when none is left."), QStringLiteral("PATH|CANCEL"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(folder);
    const QCommandLineOption noSandbox(
        QStringLiteral("no-sandbox"), QStringLiteral("Runs the browser engine without its sandbox, which it needs to run as root."));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("The window's language for this run (default: the one chosen in its menu, else the desktop's)."),
        QStringLiteral("en|ar|ur"));
    // Options not added here are unknown to nurivox-cli, so --steps given to it ends in "unknown
    // option --steps".
    if (window) {
        parser.addOption(steps);
        parser.addOption(noSandbox);
        parser.addOption(language);
    }
    const QCommandLineOption reciters(QStringLiteral("reciters"),
        QStringLiteral("The reciter catalogue (default: Reciters.json in the program folder)."), QStringLiteral("FILE"));
    parser.addOption(answer);
    parser.addOption(choose);
    parser.addOption(reciters);
    const QCommandLineOption today(QStringLiteral("today"),
        QStringLiteral("The day the run takes as today, for what is due and graded (default: the real date)."),
        QStringLiteral("YYYY-MM-DD"));
    parser.addOption(today);
    parser.addPositionalArgument(QStringLiteral("STEP"), QStringLiteral("A step, see below."), QStringLiteral("[STEP]..."));

    // Parsing fails on an unknown option or a missing value; an unknown one is named with its
    // first name, and any other failure is reported in Qt's own text.
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        usageError(parser, unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown option --%1").arg(unknown.first()));
    }
    // Help and version are checked before any value, so --help with a bad --answer still prints
    // the help.
    if (parser.isSet(help)) {
        std::printf("%s%s", qPrintable(parser.helpText()), qPrintable(stepForms()));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }

    ReaderOptions options;
    options.folderGiven = parser.isSet(folder);
    // Without --folder the executable's folder is only a placeholder, which ResolveProgramFolder
    // may replace.
    options.folder = options.folderGiven ? parser.value(folder) : QCoreApplication::applicationDirPath();
    options.steps = window && parser.isSet(steps);
    options.noSandbox = window && parser.isSet(noSandbox);
    if (window && parser.isSet(language)) {
        options.language = parser.value(language);
        // The match is exact and case-sensitive: "EN" is refused.
        if (options.language != QLatin1String("en") && options.language != QLatin1String("ar") && options.language != QLatin1String("ur"))
            usageError(parser, QStringLiteral("--language takes en, ar or ur, not %1").arg(options.language));
    }
    if (parser.isSet(answer)) {
        options.answer = parser.value(answer);
        if (options.answer != QLatin1String("yes") && options.answer != QLatin1String("no"))
            usageError(parser, QStringLiteral("--answer takes yes or no, not %1").arg(options.answer));
    }
    // Every --choose is kept in the order given: "--choose A --choose CANCEL" yields A, then
    // CANCEL.
    options.choices = parser.values(choose);
    // Empty when --reciters is not given.
    options.reciters = parser.value(reciters);
    options.stepList = parser.positionalArguments();
    if (parser.isSet(today)) {
        // Exactly the ISO form: a date read loosely could be another day than the one meant.
        static const QRegularExpression iso(QRegularExpression::anchoredPattern(QStringLiteral("\\d{4}-\\d{2}-\\d{2}")));
        const QString day = parser.value(today);
        // The pattern refuses loose forms such as a one-digit month, and a well-formed but
        // impossible day, such as month 13, passes the pattern but gives an invalid QDate; both
        // end in the same usage error.
        options.today = iso.match(day).hasMatch() ? QDate::fromString(day, Qt::ISODate) : QDate();
        if (!options.today.isValid())
            usageError(parser, QStringLiteral("--today takes a date YYYY-MM-DD, not %1").arg(day));
    }
    // In the window, steps without --steps are refused by naming the first one, and nurivox-cli
    // always takes its positional arguments as steps.
    if (window && !options.steps && !options.stepList.isEmpty())
        usageError(parser, QStringLiteral("steps need --steps: %1").arg(options.stepList.first()));
    return options;
}

QString ResolveProgramFolder(ReaderOptions& options)
{
    // With --folder the folder is left as given and there is no note.
    if (options.folderGiven)
        return {};
    // The executable's folder and the installed content's path decide the folder; the choice's
    // note is handed back for the caller to print.
    const nurivox::ProgramFolderChoice choice
        = nurivox::DefaultProgramFolder(QCoreApplication::applicationDirPath(), QStringLiteral(NURIVOX_INSTALLED_CONTENT));
    options.folder = choice.folder;
    return choice.note;
}
