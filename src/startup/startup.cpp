#include "startup.h"

#include "schema.h"

#include "platform/error/error.h"
#include "platform/error/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace nurivox {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The reader writes its pages into the folder and the user's choices into the
// database; without either it cannot work, so it says so before anything else.
void requireWritable(const QString& folder, const QString& databasePath)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".nurivox-write-test-XXXXXX")));
    if (!probe.open())
        throw Error(Error::Kind::File,
            QStringLiteral("the reader needs to write into its program folder %1, which is read-only").arg(native(folder)));
    QFile database(databasePath);
    if (!database.open(QIODevice::ReadWrite))
        throw Error(Error::Kind::File,
            QStringLiteral("the reader needs to write to the database %1, which is read-only").arg(native(databasePath)));
}

} // namespace

std::unique_ptr<db::Connection> OpenDatabase(const QString& appFolder)
{
    // A folder that is not there is named as such, not by the first file
    // that would lie in it.
    const QFileInfo folderInfo(appFolder);
    if (!folderInfo.exists())
        throw Error(Error::Kind::File, QStringLiteral("the program folder %1 does not exist").arg(native(appFolder)));
    if (!folderInfo.isDir())
        throw Error(Error::Kind::File, QStringLiteral("the program folder %1 is a file, not a folder").arg(native(appFolder)));
    const QDir folder(appFolder);
    const DatabaseSettings settings = readDatabaseSettings(folder.filePath(QLatin1String(schema::SettingsFileName)));

    const QString databasePath = folder.filePath(QLatin1String(schema::DatabaseFileName));
    if (!QFileInfo(databasePath).isFile())
        throw Error(Error::Kind::File, QStringLiteral("the database %1 is missing").arg(native(databasePath)));

    requireWritable(appFolder, databasePath);

    const QString workgroupPath = workgroupFilePath(settings, appFolder);
    const std::optional<QString> userHash = readWorkgroupHash(workgroupPath, settings.userId);
    if (!userHash)
        throw Error(Error::Kind::Credentials,
            QStringLiteral("the user %1 is not in the workgroup file %2").arg(settings.userId, native(workgroupPath)));
    // The two checks are slow on purpose (Argon2id); their time is logged
    // apart so that the rest of the start-up can be measured without them.
    QElapsedTimer checks;
    checks.start();
    qint64 checking = 0;
    const auto timed = [&](const QString& hash, const QString& password) {
        checks.restart();
        const bool ok = verifyPassword(hash, password);
        checking += checks.nsecsElapsed();
        return ok;
    };
    if (!timed(*userHash, settings.password))
        throw Error(Error::Kind::Credentials, QStringLiteral("the password of user %1 is wrong").arg(settings.userId));

    auto connection = std::make_unique<db::Connection>(databasePath);
    db::Recordset lock;
    try {
        lock.Open(QStringLiteral("SELECT DatabasePasswordHash FROM %1").arg(QLatin1String(schema::PasswordTable)), *connection);
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::Busy)
            throw;
        throw Error(Error::Kind::Database, QStringLiteral("%1 is not a Nurivox database").arg(native(databasePath)));
    }
    if (lock.Eof() || !timed(lock.Field(0).toString(), settings.databasePassword))
        throw Error(Error::Kind::Credentials, QStringLiteral("the database password of %1 is wrong").arg(native(databasePath)));
    qCInfo(lcStartup, "credential checks: %.3f ms", checking / 1e6);
    return connection;
}

void Main(Options& options, Catalogue& catalogue, const QString& programFolder)
{
    options.AppFolder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    catalogue.MastersRecordset = db::Recordset();
    catalogue.MainConnection = OpenDatabase(options.AppFolder);
    catalogue.MastersRecordset.Open(schema::MastersStatement, *catalogue.MainConnection);
    catalogue.MainConnection->Execute(schema::ResetSelectionStatement);
}

db::Value LookupField(db::Recordset& rs, const QString& keyField, const QString& keyValue, const QString& fieldName)
{
    rs.MoveFirst();
    rs.Find(db::Condition::Equals(keyField, keyValue));
    if (rs.Eof())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("no row has %1 = %2").arg(keyField, keyValue));
    return rs.Field(fieldName);
}

} // namespace nurivox
