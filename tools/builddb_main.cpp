// nurivox-builddb: makes a program folder (DIC.DAT, settings, workgroup file).
#include "fail.h"
#include "programfolder.h"

#include "import/textimport.h"
#include "platform/db/connection.h"
#include "startup/folderlock.h"
#include "startup/schema.h"

#include "platform/error/log.h"
#include "platform/version/version.h"
#include "ui/eventlines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

using nurivox::tools::BuildOptions;

namespace {

// Writes the escaped message and the first line of the help text to stderr, then exits with 2.
// Help and version exit with 0 and failed runs in main return 1, so a script can tell a bad
// command line from a failed build.
[[noreturn]] void usageError(const QCommandLineParser& parser, const QString& message)
{
    // Values from the command line are escaped as the reader's event lines are: one line, whatever they hold.
    std::fprintf(stderr, "nurivox-builddb: %s; %s\n", qPrintable(nurivox::EscapedEventText(message)),
        qPrintable(parser.helpText().section(u'\n', 0, 0)));
    std::exit(2);
}

// What a run does: make or refresh a folder, or add a text to one, or take one away.
struct Command {
    // Always filled, because --import and --remove-text also name their folder through outDir.
    BuildOptions build;
    // Set only when --import was given and its companion options passed the checks in
    // importRequest.
    std::optional<nurivox::TextImport> import;
    // Empty when the run removes no text; main uses that emptiness to pick its branch.
    QString removeText;
};

// The text to import that --import names, checked against the options that go
// with it (--name, --type, --language, --direction, --font, in that order);
// nothing without --import, when none of those may be given.
std::optional<nurivox::TextImport> importRequest(
    const QCommandLineParser& parser, const QCommandLineOption& import, const std::array<QCommandLineOption, 5>& with)
{
    // The structured binding depends on the order of the array that parseArguments passes in;
    // reordering either side swaps the options silently.
    const auto& [name, type, language, direction, font] = with;
    if (!parser.isSet(import)) {
        // Any companion option given without --import is a usage error, so it can never be ignored
        // without notice.
        if (std::any_of(with.cbegin(), with.cend(), [&parser](const QCommandLineOption& o) { return parser.isSet(o); }))
            usageError(parser, QStringLiteral("--name, --type, --language, --direction and --font go with --import"));
        return std::nullopt;
    }
    nurivox::TextImport request;
    request.file = parser.value(import);
    request.name = parser.value(name);
    request.language = parser.value(language);
    request.direction = parser.value(direction);
    request.font = parser.value(font);
    // Direction and font may stay empty. Name and language must have values, so "--name" with an
    // empty value is rejected as well.
    if (request.name.isEmpty() || request.language.isEmpty() || !parser.isSet(type))
        usageError(parser, QStringLiteral("--import needs --name, --type and --language"));
    // Only the two exact lowercase words are accepted; anything else ends the run with the value
    // quoted back.
    if (parser.value(type) == QLatin1String("translation"))
        request.type = nurivox::TextImport::Type::Translation;
    else if (parser.value(type) == QLatin1String("commentary"))
        request.type = nurivox::TextImport::Type::Commentary;
    else
        usageError(parser, QStringLiteral("--type takes translation or commentary, not %1").arg(parser.value(type)));
    return request;
}

Command parseArguments(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes or refreshes a Nurivox program folder: DIC.DAT, the settings, the workgroup file, "
                       "the five list pages and, with --voices, the sample recitation; or adds a translation or "
                       "commentary to one (--import), or takes one away (--remove-text)."));
    // With this mode "-out DIR" reads the same as "--out DIR", and single-letter bundling is off.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A plain option rather than addHelpOption, so the help text is printed below with this
    // program's own exit.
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
    const QCommandLineOption import(QStringLiteral("import"),
        QStringLiteral("Adds FILE (surah|ayah|text lines, or CSV or TSV with surah, ayah and text columns) to the folder as a "
                       "translation or commentary; needs --name, --type and --language."),
        QStringLiteral("FILE"));
    const QCommandLineOption name(
        QStringLiteral("name"), QStringLiteral("The imported text's name in the reader's lists."), QStringLiteral("NAME"));
    const QCommandLineOption type(
        QStringLiteral("type"), QStringLiteral("What the imported text is."), QStringLiteral("translation|commentary"));
    const QCommandLineOption language(
        QStringLiteral("language"), QStringLiteral("The imported text's language code (en, ur, ar, fr-CA)."), QStringLiteral("CODE"));
    const QCommandLineOption direction(QStringLiteral("direction"),
        QStringLiteral("The imported text's direction (default: from its language)."), QStringLiteral("rtl|ltr"));
    const QCommandLineOption font(
        QStringLiteral("font"), QStringLiteral("The font the imported text is shown in."), QStringLiteral("FAMILY"));
    const QCommandLineOption removeText(QStringLiteral("remove-text"),
        QStringLiteral("Takes an imported text away from the folder, with its rows."), QStringLiteral("NAME"));
    parser.addOptions(
        {help, version, out, content, npm, corpus, settings, voices, reciters, import, name, type, language, direction, font, removeText});

    // When the parser knows the offending option, the message names it; otherwise it uses the
    // parser's own error text.
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        usageError(parser, unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown argument --%1").arg(unknown.first()));
    }
    // Help and version are handled before the --out check, so both work without a folder.
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("nurivox-builddb %s\n", qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    // The program takes no bare arguments; the first stray one is named in the error.
    if (!parser.positionalArguments().isEmpty())
        usageError(parser, QStringLiteral("unknown argument %1").arg(parser.positionalArguments().first()));
    Command command;
    BuildOptions& options = command.build;
    options.outDir = parser.value(out);
    options.contentSql = parser.value(content);
    options.npmDir = parser.value(npm);
    options.corpusDir = parser.value(corpus);
    options.settingsFile = parser.value(settings);
    options.voices = parser.isSet(voices);
    options.recitersFile = parser.value(reciters);
    // Required in every mode, since importing and removing change the folder that --out names.
    if (options.outDir.isEmpty())
        usageError(parser, QStringLiteral("--out is required"));
    if (!options.contentSql.isEmpty() && !options.npmDir.isEmpty())
        usageError(parser, QStringLiteral("--content and --npm exclude each other"));
    // Counts only --content, --npm, --voices and --corpus as building options.
    const bool building = !options.contentSql.isEmpty() || !options.npmDir.isEmpty() || options.voices || !options.corpusDir.isEmpty();
    if (parser.isSet(import) || parser.isSet(removeText)) {
        if (building)
            usageError(parser, QStringLiteral("--import and --remove-text change a folder made before, and take no content options"));
        if (parser.isSet(import) && parser.isSet(removeText))
            usageError(parser, QStringLiteral("--import and --remove-text exclude each other"));
    }
    // Called even without --import, so that it can reject companion options that were given on
    // their own.
    command.import = importRequest(parser, import, {name, type, language, direction, font});
    command.removeText = parser.value(removeText);
    return command;
}

// The database of a folder made before, which --import and --remove-text change.
QString madeDatabase(const Command& command)
{
    // The folder must already hold its database file. Checking this before taking the lock keeps
    // HeldFolder from creating a folder just to lock it.
    const QString database = QDir(command.build.outDir).filePath(QLatin1String(nurivox::schema::DatabaseFileName));
    if (!QFileInfo(database).isFile())
        throw nurivox::Error(nurivox::Error::Kind::File,
            QStringLiteral("%1 has no %2: make the folder first")
                .arg(QDir::toNativeSeparators(command.build.outDir), nurivox::schema::DatabaseFileName));
    return database;
}

// --import or --remove-text: a text added to, or taken from, a folder made before.
void changeTexts(const Command& command, const QString& database)
{
    // Opened for writing, because an import adds rows and a removal deletes them.
    nurivox::db::Connection connection(database, nurivox::db::Connection::Mode::ReadWrite);
    if (command.import) {
        const nurivox::ImportReport report = nurivox::ImportText(connection, *command.import);
        std::printf("%s\n", qPrintable(nurivox::ImportReportText(report, command.import->name)));
    } else {
        nurivox::RemoveImportedText(connection, command.removeText);
        // Prints the trimmed name, the form in which the name is echoed back to the user.
        std::printf("removed %s\n", qPrintable(command.removeText.trimmed()));
    }
}

// The folder's lock, held while this run writes the folder: a window, nurivox-cli
// or another build on it would read rows half changed, or lose them. A new folder
// is made to hold it, and taken away again when the build fails in it.
class HeldFolder {
public:
    // Members are built in declaration order, so the folder exists, when it can be created, before
    // m_lock is constructed in it. m_made is true only when the folder was absent and mkpath
    // succeeded.
    explicit HeldFolder(const QString& folder)
        : m_folder(folder), m_made(!QFileInfo(folder).exists() && QDir().mkpath(folder)), m_lock(folder)
    {
        // Waits up to FolderLockWait for the lock. The outcome decides whether the run goes on,
        // goes on with a note, or stops.
        switch (m_lock.TakeWithin(nurivox::FolderLockWait())) {
        case nurivox::FolderLock::Outcome::Held:
            // Another holder kept the lock past the wait: the run fails with the in-use message
            // instead of writing beside it.
            throw nurivox::Error(nurivox::Error::Kind::File, nurivox::FolderInUseMessage(folder));
        case nurivox::FolderLock::Outcome::TakenOver:
            // The lock was taken over; its note goes to stderr, escaped like every other message,
            // and the run goes on.
            std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(nurivox::EscapedEventText(m_lock.note())));
            break;
        case nurivox::FolderLock::Outcome::Taken:
        case nurivox::FolderLock::Outcome::Unavailable:
            break; // no lock in a folder no one can write: the run's own writes say why
        }
    }
    // Releases the lock first, then tries to remove the folder it made. QDir::rmdir removes only
    // an empty directory.
    ~HeldFolder()
    {
        m_lock.Release();
        if (m_made)
            QDir().rmdir(m_folder); // only when nothing was built in it
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

private:
    QString m_folder;
    bool m_made;
    nurivox::FolderLock m_lock;
};

} // namespace

// The version is set before the arguments are parsed, so --version can print it. Parsing stays
// outside the try block because usage errors exit on their own with status 2.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(nurivox::VersionText));
    const Command command = parseArguments(app.arguments());
    try {
        if (command.import || !command.removeText.isEmpty()) {
            // A folder not made yet is named as such, not made for its lock.
            const QString database = madeDatabase(command);
            // In this branch the database path is already known to exist, so the lock only guards
            // the text change.
            const HeldFolder held(command.build.outDir);
            changeTexts(command, database);
            return 0;
        }
        // The lock is held for the whole build. An exception unwinds the try block, which destroys
        // held, releasing the lock, before the handler prints.
        const HeldFolder held(command.build.outDir);
        nurivox::tools::buildProgramFolder(command.build);
    } catch (...) {
        // Every failure, whatever its type, is reduced to one escaped stderr line and exit status
        // 1.
        std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(nurivox::EscapedEventText(nurivox::describeCurrentException())));
        return 1;
    }
    return 0;
}
