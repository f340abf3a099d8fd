#pragma once

#include "platform/error/error.h"

#include <QString>

struct sqlite3;

namespace nurivox::db {

// The error for the engine's last failure on db. Damage, a full disk, a
// read-only file and another program's lock are their own kinds, named with
// the database file, so that no caller takes them for an empty result.
Error EngineError(sqlite3* db, const QString& what);

} // namespace nurivox::db
