// The filter and find criteria parser over a small catalogue: any text is
// either a filter or Error, never a crash, and a removed filter shows every row.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// One connection and recordset serve the whole run; every input filters or finds on the same five
// rows, so whatever one input leaves behind is seen by the next.
std::unique_ptr<nurivox::db::Connection> g_db;
nurivox::db::Recordset* g_rows = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The rows hold NULL, empty and quoted text, YESNO flags and NULL weights, so criteria meet
    // each kind of value the parser may compare.
    g_db = std::make_unique<nurivox::db::Connection>(QStringLiteral(":memory:"), nurivox::db::Connection::Mode::ReadWriteCreate);
    g_db->Execute(QStringLiteral(R"SQL(
CREATE TABLE M (MasterID INTEGER PRIMARY KEY, Master TEXT, Data TEXT, UserSelection YESNO, SortOrderUser INTEGER, Weight REAL);
INSERT INTO M VALUES (5, 'Arabic', NULL, 1, 0, 1.5), (6, 'English', '', 1, 1, 2), (7, 'Qari''s notes', 'x', 0, 0, NULL),
                     (8, 'Commentary', 'c', 1, 2, 0.25), (9, 'Reciter', '/media/a', 1, 0, NULL);
)SQL"));
    g_rows = new nurivox::db::Recordset;
    g_rows->Open(QStringLiteral("SELECT * FROM M ORDER BY MasterID"), *g_db);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte only picks the operation; the criteria are the remaining bytes read as UTF-8.
    const QString criteria = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    nurivox::db::Recordset& rows = *g_rows;
    try {
        // An odd first byte filters; an even one finds from the first row, passing the byte's top
        // three bits (0 to 7) as Find's second argument.
        if (data[0] & 1) {
            rows.Filter(criteria);
            int seen = 0;
            for (; !rows.Eof(); rows.MoveNext())
                ++seen;
            // The rows walked from where Filter leaves the cursor must match the count the
            // recordset reports.
            if (seen != rows.RecordCount())
                std::abort();
        } else {
            rows.MoveFirst();
            rows.Find(criteria, data[0] >> 5);
        }
    } catch (const nurivox::Error&) {
    }
    // Run after every input, thrown or not; any count but 5 means the filter survived its removal.
    rows.Filter(QString());
    if (rows.RecordCount() != 5)
        std::abort();
    return 0;
}
