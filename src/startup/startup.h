#pragma once

#include "catalogue.h"
#include "credentials.h"
#include "options.h"

#include "platform/db/criteria.h"
#include "platform/db/value.h"

#include <QString>

#include <memory>

namespace nurivox {

// Opens DIC.DAT in the program folder, after checking the settings file's
// user and password against the workgroup file and its database password
// against the hash kept in the database. Throws Error (File, Credentials or
// Database); nothing is written to the database before every check passed.
std::unique_ptr<db::Connection> OpenDatabase(const QString& appFolder);

// The data steps of the reader's start: record the program folder, open the
// database, open the masters catalogue and reset every master's selection to
// its default. The catalogue keeps the rows read before the reset; the main
// window's set-up reads it again.
void Main(Options& options, Catalogue& catalogue, const QString& programFolder);

// The field fieldName of the first row whose keyField equals keyValue, over
// the rows the record set's filter lets through; the record set stays on that
// row. Throws Error(NoCurrentRow) when no row has the key.
db::Value LookupField(db::Recordset& rs, const QString& keyField, const QString& keyValue, const QString& fieldName);

} // namespace nurivox
