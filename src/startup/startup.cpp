#include "startup.h"

#include "schema.h"
#include "switchover.h"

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

Error notOurs(const QString& databasePath)
{
    return Error(Error::Kind::Database, QStringLiteral("%1 is not a Nurivox database").arg(native(databasePath)));
}

Error damagedDatabase(const QString& databasePath, const QString& why)
{
    return Error(Error::Kind::Damaged, QStringLiteral("the database %1 is damaged (%2)").arg(native(databasePath), why));
}

// The engine reads the pages a cut-off file no longer has as zeros and may
// not notice at once, so the size the file's header gives is compared with
// the file's own before anything is read. A file whose header is blank is
// damaged too: a file that was never a database does not start with zeros.
void requireWholeFile(const QString& databasePath)
{
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return; // the engine names what is wrong
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        throw damagedDatabase(databasePath, QStringLiteral("it is empty"));
    if (header.count('\0') == header.size())
        throw damagedDatabase(databasePath, QStringLiteral("its first page is blank"));
    if (!header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        throw notOurs(databasePath);
    if (header.size() < 100)
        throw damagedDatabase(databasePath, QStringLiteral("it is cut off: %1 bytes").arg(header.size()));
    const auto at = [&header](int offset, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(header[offset + i]);
        return value;
    };
    const quint32 pageSize = at(16, 2) == 1 ? 65536 : at(16, 2);
    const quint32 pages = at(28, 4);
    // The page count in the header is kept only while the change counter and
    // the version-valid-for number agree.
    if (pages == 0 || at(24, 4) != at(92, 4))
        return;
    if (quint64(pages) * pageSize > quint64(file.size()))
        throw damagedDatabase(
            databasePath, QStringLiteral("it is cut off: %1 bytes of %2").arg(file.size()).arg(quint64(pages) * pageSize));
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
    // A refresh of the folder that was stopped after it committed is finished first.
    if (FinishSwitchOver(appFolder))
        qCInfo(lcStartup, "finished the refresh of %s", qPrintable(native(appFolder)));
    const QDir folder(appFolder);
    const DatabaseSettings settings = readDatabaseSettings(folder.filePath(QLatin1String(schema::SettingsFileName)));

    const QString databasePath = folder.filePath(QLatin1String(schema::DatabaseFileName));
    RequireRegularFile(databasePath, QStringLiteral("database"));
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
    if (const std::optional<QString> why = PasswordHashBeyondBounds(*userHash))
        throw Error(Error::Kind::Credentials,
            QStringLiteral("the password hash of user %1 in the workgroup file %2 is refused: %3")
                .arg(settings.userId, native(workgroupPath), *why));
    if (!timed(*userHash, settings.password))
        throw Error(Error::Kind::Credentials, QStringLiteral("the password of user %1 is wrong").arg(settings.userId));

    requireWholeFile(databasePath);
    auto connection = std::make_unique<db::Connection>(databasePath);
    db::Recordset lock;
    try {
        lock.Open(QStringLiteral("SELECT DatabasePasswordHash FROM %1").arg(QLatin1String(schema::PasswordTable)), *connection);
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::Busy)
            throw;
        // The engine's own words come after the file it names.
        if (e.kind() == Error::Kind::Damaged)
            throw damagedDatabase(databasePath, e.message().mid(e.message().lastIndexOf(QLatin1String(": ")) + 2));
        throw notOurs(databasePath);
    }
    const QString databaseHash = lock.Eof() ? QString() : lock.Field(0).toString();
    if (const std::optional<QString> why = PasswordHashBeyondBounds(databaseHash))
        throw Error(
            Error::Kind::Credentials, QStringLiteral("the database password hash in %1 is refused: %2").arg(native(databasePath), *why));
    if (lock.Eof() || !timed(databaseHash, settings.databasePassword))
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
