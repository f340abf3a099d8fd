// The builder's content script reader: any bytes are either refused with the
// line they stand on or run statement by statement into the schema.
#include "programfolder.h"

#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "startup/schema.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString script;
    try {
        script = nurivox::tools::ContentScriptText(bytes, QStringLiteral("fuzz.sql"));
    } catch (const nurivox::Error&) {
        return 0;
    }
    nurivox::db::Connection c(QStringLiteral(":memory:"), nurivox::db::Connection::Mode::ReadWriteCreate);
    c.Execute(nurivox::schema::createStatements());
    try {
        c.ExecuteScript(script);
    } catch (const nurivox::Error&) {
    }
    return 0;
}
