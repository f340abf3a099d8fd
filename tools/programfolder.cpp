#include "programfolder.h"

#include "democontent.h"
#include "fail.h"
#include "listpages.h"

#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/file/replacingfile.h"
#include "startup/credentials.h"
#include "startup/schema.h"
#include "startup/switchover.h"
#include "startup/userfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>

namespace nurivox::tools {

namespace {

// The lock a build holds in its staging folder while it runs.
constexpr auto StagingLockName = "builder.lock";

QByteArray readFile(const QString& path, const char* what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the %1 %2: %3").arg(QLatin1String(what), QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

// DIC.DAT is built under a temporary name and renamed over the old file, so a
// failed build never leaves a half-made database behind. The list pages are
// made from the new database before it replaces the old one.
void buildDatabase(
    const QString& databasePath, const QString& previousDatabase, const BuildOptions& options, const DatabaseSettings& settings)
{
    const QString building = databasePath + QStringLiteral(".building");
    QFile::remove(building);
    try {
        db::Connection connection(building, db::Connection::Mode::ReadWriteCreate);
        connection.Execute(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
        connection.Execute(QStringLiteral("BEGIN;") + schema::createStatements());
        if (!options.contentSql.isEmpty()) {
            const QString script = ContentScriptText(readFile(options.contentSql, "content script"), options.contentSql);
            try {
                connection.ExecuteScript(script);
            } catch (const Error& e) {
                fail(QStringLiteral("the content script %1 fails on %2").arg(QDir::toNativeSeparators(options.contentSql), e.message()));
            }
        } else if (!options.npmDir.isEmpty()) {
            DemoSources sources;
            sources.npmDir = options.npmDir;
            sources.corpusDir = options.corpusDir;
            sources.subjectsFile = QStringLiteral(":/demo/subjects.txt");
            sources.programDir = QFileInfo(databasePath).absolutePath();
            sources.voices = options.voices;
            for (const QString& notice : loadDemoContent(connection, sources))
                std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(notice));
        }
        connection.Execute(schema::SearchIndexStatements);
        connection.Execute(QStringLiteral("INSERT INTO %1 (DatabasePasswordHash) VALUES (?)").arg(QLatin1String(schema::PasswordTable)),
            {db::Value::text(hashPassword(settings.databasePassword))});
        connection.Execute(QStringLiteral("COMMIT;"));
        // The folders the user gave the recitations are theirs; the rest of the old database is content, made anew.
        if (const QString lost = KeepRecitationFolders(connection, previousDatabase); !lost.isEmpty())
            std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(lost));
        // Statistics let the planner start a surah page from the surah's ayahs
        // rather than from every row of each master.
        connection.Execute(QStringLiteral("ANALYZE;"));
        writeListPages(connection, QFileInfo(databasePath).absolutePath());
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    // Built without syncs for speed: synced once, whole, before it takes its name.
    if (const QString reason = file::PutInPlace(building, databasePath); !reason.isEmpty()) {
        QFile::remove(building);
        fail(QStringLiteral("cannot replace %1: %2").arg(QDir::toNativeSeparators(databasePath), reason));
    }
}

// Staging folders of builds that were killed are removed; one whose build
// still runs holds its lock and is left alone.
void removeStaleStaging(const QFileInfo& outInfo)
{
    const QDir parent(outInfo.absolutePath());
    // Compared as text: the folder's name may hold wildcard characters.
    const QString prefix = StagingPrefix(outInfo);
    for (const QString& name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!name.startsWith(prefix))
            continue;
        QDir dir(parent.filePath(name));
        {
            QLockFile lock(dir.filePath(QLatin1String(StagingLockName)));
            lock.setStaleLockTime(0);
            if (!lock.tryLock(0))
                continue;
        }
        qCInfo(lcTools, "removing %s, left by a build that was stopped", qPrintable(QDir::toNativeSeparators(dir.path())));
        dir.removeRecursively();
    }
}

// The catalogue of reciters the build was given, checked and staged.
void stageReciterCatalogue(const QString& recitersFile, const QDir& stage)
{
    QFile catalogue(recitersFile);
    if (!catalogue.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the reciter catalogue %1: %2")
                 .arg(QDir::toNativeSeparators(recitersFile), catalogue.errorString()));
    const QByteArray text = catalogue.readAll();
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.object().value(QStringLiteral("reciters")).isArray())
        fail(QStringLiteral("the reciter catalogue %1 is no JSON object with a \"reciters\" list")
                 .arg(QDir::toNativeSeparators(recitersFile)));
    file::ReplacingFile installed(stage.filePath(QStringLiteral("Reciters.json")));
    installed.write(text);
    if (const QString reason = installed.tryCommit(); !reason.isEmpty())
        fail(QStringLiteral("cannot write Reciters.json: %1").arg(reason));
}

// Moves what the staging folder holds into the program folder. The set of
// database, settings and workgroup file (staged as set, going to targets)
// goes in under pending names and is committed at once; the rest (list
// pages, sample voices) matches any set and goes straight into place. A
// workgroup file outside the folder was staged under its pending name and
// has no place in set.
void moveIntoPlace(const QDir& stage, const QString& outPath, const QStringList& set, const QStringList& targets,
    const std::function<void(const QString&)>& beforeSwitchStep)
{
    if (!QDir().mkpath(outPath))
        fail(QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(outPath)));
    const auto step = [&beforeSwitchStep](const QString& name) {
        if (beforeSwitchStep)
            beforeSwitchStep(name);
    };
    const auto move = [](const QString& from, const QString& to) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (const QString reason = file::PutInPlace(from, to); !reason.isEmpty())
            fail(QStringLiteral("cannot move %1 into place: %2").arg(QDir::toNativeSeparators(to), reason));
    };
    QStringList staged;
    for (QDirIterator files(stage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        staged << files.next();
    staged.sort();
    for (const QString& file : std::as_const(staged)) {
        const QString relative = stage.relativeFilePath(file);
        if (set.contains(file) || relative == QLatin1String(StagingLockName))
            continue;
        step(QStringLiteral("move ") + relative);
        move(file, QDir(outPath).filePath(relative));
    }
    static const char* const pendingSteps[] = {"pending database", "pending settings", "pending workgroup"};
    for (int i = 0; i < set.size(); ++i) {
        if (set[i].isEmpty())
            continue;
        step(QLatin1String(pendingSteps[i]));
        move(set[i], targets[i] + QLatin1String(PendingSuffix));
    }
    step(QStringLiteral("commit"));
    writePrivateFile(
        QDir(outPath).filePath(QLatin1String(SwitchOverMarker)), QByteArrayLiteral("a refresh of this folder is being put in place\n"));
    FinishSwitchOver(outPath, true, beforeSwitchStep);
}

} // namespace

QString ContentScriptText(const QByteArray& bytes, const QString& path)
{
    const QString where = QDir::toNativeSeparators(path);
    int line = 1;
    for (const QByteArray& text : bytes.split('\n')) {
        if (text.contains('\0'))
            fail(QStringLiteral("the content script %1 holds a NUL byte on line %2").arg(where).arg(line));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(text);
        Q_UNUSED(decoded);
        if (utf8.hasError())
            fail(QStringLiteral("the content script %1 is not UTF-8 text on line %2").arg(where).arg(line));
        ++line;
    }
    return QString::fromUtf8(bytes);
}

void buildProgramFolder(const BuildOptions& options)
{
    if (options.npmDir.isEmpty() && (!options.corpusDir.isEmpty() || options.voices))
        fail(QStringLiteral("--corpus and --voices add to the demo content and need --npm"));

    const QString settingsSource = options.settingsFile.isEmpty() ? QStringLiteral(":/demo/Nurivox.ini") : options.settingsFile;
    if (!QFileInfo::exists(settingsSource))
        fail(QStringLiteral("the settings file %1 is missing").arg(QDir::toNativeSeparators(settingsSource)));
    const DatabaseSettings settings = readDatabaseSettings(settingsSource);
    const QByteArray settingsText = readFile(settingsSource, "settings file");

    // Everything is made in a staging folder beside the program folder and
    // moved into place only once all of it succeeded: a failure leaves an
    // existing folder as it was and makes no new one.
    const QString outPath = QDir::cleanPath(QFileInfo(options.outDir).absoluteFilePath());
    const QFileInfo outInfo(outPath);
    if (!QDir().mkpath(outInfo.absolutePath()))
        fail(QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(outInfo.absolutePath())));
    // What an earlier refresh left: finished if it had committed, else thrown away.
    if (outInfo.isDir())
        FinishSwitchOver(outPath, true, options.beforeSwitchStep);
    removeStaleStaging(outInfo);
    const QString databaseTarget = QDir(outPath).filePath(QLatin1String(schema::DatabaseFileName));
    const QString settingsTarget = QDir(outPath).filePath(QLatin1String(schema::SettingsFileName));
    const QString workgroup = workgroupFilePath(settings, outPath);
    for (const QString& target : {databaseTarget, settingsTarget, workgroup})
        QFile::remove(target + QLatin1String(PendingSuffix));

    QTemporaryDir staging(QDir(outInfo.absolutePath()).filePath(StagingPrefix(outInfo) + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
        fail(QStringLiteral("cannot make a staging folder beside %1: %2").arg(QDir::toNativeSeparators(outPath), staging.errorString()));
    const QDir stage(staging.path());
    // Held while this build lives, so that another build knows the folder is in use.
    QLockFile building(stage.filePath(QLatin1String(StagingLockName)));
    building.setStaleLockTime(0);
    if (!building.tryLock(0))
        fail(QStringLiteral("cannot lock the staging folder %1").arg(QDir::toNativeSeparators(stage.path())));

    buildDatabase(stage.filePath(QLatin1String(schema::DatabaseFileName)), databaseTarget, options, settings);
    writePrivateFile(stage.filePath(QLatin1String(schema::SettingsFileName)), settingsText);
    if (!options.recitersFile.isEmpty() && !QFileInfo::exists(QDir(outPath).filePath(QStringLiteral("Reciters.json"))))
        stageReciterCatalogue(options.recitersFile, stage);
    // The workgroup file lies in the folder unless the settings put it elsewhere.
    const QString inFolder = QDir(outPath).relativeFilePath(workgroup);
    const bool workgroupInside = !inFolder.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(inFolder);
    const QString stagedWorkgroup = workgroupInside ? stage.filePath(inFolder) : workgroup + QLatin1String(PendingSuffix);
    writeWorkgroupFile(stagedWorkgroup, settings.userId, hashPassword(settings.password));

    const QStringList set {stage.filePath(QLatin1String(schema::DatabaseFileName)), stage.filePath(QLatin1String(schema::SettingsFileName)),
        workgroupInside ? stage.filePath(inFolder) : QString()};
    moveIntoPlace(stage, outPath, set, {databaseTarget, settingsTarget, workgroup}, options.beforeSwitchStep);
}

QString StagingPrefix(const QFileInfo& outInfo)
{
    return QStringLiteral(".") + outInfo.fileName() + QStringLiteral(".staging-");
}

} // namespace nurivox::tools
