/*
 * Turns the engine's last failure on a connection into an Error whose kind callers can test. A
 * command stopped for a newer one, a lock held by another program and an unusable file each get
 * their own kind, and the last two name the database file. Anything else becomes a Database error
 * with the caller's description and the engine's message.
 */
#include "engineerror.h"

#include <sqlite3.h>

#include <QDir>

namespace nurivox::db {

Error EngineError(sqlite3* db, const QString& what)
{
    // With no handle there is no message to read; the engine leaves the handle null only when it
    // could not allocate one.
    if (!db)
        return Error(Error::Kind::Database, QStringLiteral("%1: out of memory").arg(what));
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const char* name = sqlite3_db_filename(db, "main");
    const QString file = name && *name ? QDir::toNativeSeparators(QString::fromUtf8(name)) : QStringLiteral("(in memory)");
    // Masking with 0xFF turns an extended result code into its primary code, so SQLITE_IOERR_READ,
    // for example, falls under SQLITE_IOERR.
    switch (sqlite3_errcode(db) & 0xFF) {
    case SQLITE_INTERRUPT:
        return Error(Error::Kind::Interrupted, QStringLiteral("%1: stopped for a newer command").arg(what));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(Error::Kind::Busy, QStringLiteral("the database %1 is in use by another program (%2)").arg(file, message));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
        return Error(Error::Kind::Damaged, QStringLiteral("the database %1 cannot be used: %2").arg(file, message));
    default:
        return Error(Error::Kind::Database, QStringLiteral("%1: %2").arg(what, message));
    }
}

} // namespace nurivox::db
