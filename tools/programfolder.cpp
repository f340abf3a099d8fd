#include "programfolder.h"

#include "democontent.h"
#include "fail.h"
#include "listpages.h"

#include "platform/db/connection.h"
#include "platform/db/quoting.h"
#include "platform/error/error.h"
#include "startup/credentials.h"
#include "startup/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace nurivox::tools {

namespace {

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
void buildDatabase(const QString& databasePath, const BuildOptions& options, const DatabaseSettings& settings)
{
    const QString building = databasePath + QStringLiteral(".building");
    QFile::remove(building);
    try {
        db::Connection connection(building, db::Connection::Mode::ReadWriteCreate);
        connection.Execute(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
        connection.Execute(QStringLiteral("BEGIN;") + schema::createStatements());
        if (!options.contentSql.isEmpty()) {
            const QString script = QString::fromUtf8(readFile(options.contentSql, "content script"));
            try {
                connection.Execute(script);
            } catch (const Error& e) {
                fail(QStringLiteral("the content script %1 fails: %2").arg(QDir::toNativeSeparators(options.contentSql), e.message()));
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
        connection.Execute(QStringLiteral("INSERT INTO %1 (DatabasePasswordHash) VALUES ('%2');")
                               .arg(QLatin1String(schema::PasswordTable), db::escapeQuotes(hashPassword(settings.databasePassword))));
        connection.Execute(QStringLiteral("COMMIT;"));
        // Statistics let the planner start a surah page from the surah's ayahs
        // rather than from every row of each master.
        connection.Execute(QStringLiteral("ANALYZE;"));
        writeListPages(connection, QFileInfo(databasePath).absolutePath());
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(databasePath).constData()) != 0) {
        QFile::remove(building);
        fail(QStringLiteral("cannot replace %1").arg(QDir::toNativeSeparators(databasePath)));
    }
}

} // namespace

void buildProgramFolder(const BuildOptions& options)
{
    if (options.npmDir.isEmpty() && (!options.corpusDir.isEmpty() || options.voices))
        fail(QStringLiteral("--corpus and --voices add to the demo content and need --npm"));

    const QString settingsSource = options.settingsFile.isEmpty() ? QStringLiteral(":/demo/Nurivox.ini") : options.settingsFile;
    if (!QFileInfo::exists(settingsSource))
        fail(QStringLiteral("the settings file %1 is missing").arg(QDir::toNativeSeparators(settingsSource)));
    const DatabaseSettings settings = readDatabaseSettings(settingsSource);
    const QByteArray settingsText = readFile(settingsSource, "settings file");

    if (!QDir().mkpath(options.outDir))
        fail(QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(options.outDir)));
    const QDir out(QFileInfo(options.outDir).absoluteFilePath());

    buildDatabase(out.filePath(QLatin1String(schema::DatabaseFileName)), options, settings);
    writePrivateFile(out.filePath(QLatin1String(schema::SettingsFileName)), settingsText);
    writeWorkgroupFile(workgroupFilePath(settings, out.absolutePath()), settings.userId, hashPassword(settings.password));
}

} // namespace nurivox::tools
