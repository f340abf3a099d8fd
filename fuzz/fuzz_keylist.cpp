// Key lists over rows made from the input: always a list that fits IN (...),
// "0" exactly when there is no key, and the keys in the rows' order.
#include "platform/db/connection.h"
#include "platform/db/insertstatement.h"
#include "platform/db/recordset.h"
#include "queries/keylist.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace nurivox;
    db::Connection c(QStringLiteral(":memory:"), db::Connection::Mode::ReadWriteCreate);
    c.Execute(QStringLiteral("CREATE TABLE D (AyahRef INTEGER, Data TEXT, DataSearchable TEXT)"));
    // Each row: one byte for the AyahRef, then Data and DataSearchable up to
    // the next two 0x01 bytes; the first line of the input is the keyword.
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\x01');
    if (fields.isEmpty())
        return 0;
    const QString keyword = QString::fromUtf8(fields[0]);
    QStringList refs;
    {
        db::InsertStatement insert(c, QStringLiteral("INSERT INTO D VALUES (?, ?, ?)"));
        for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
            const QByteArray& first = fields[i];
            const qint64 ref = first.isEmpty() ? 0 : static_cast<unsigned char>(first[0]);
            insert.Run({db::Value::integer(ref), db::Value::text(QString::fromUtf8(first.mid(1))),
                db::Value::text(QString::fromUtf8(fields[i + 1]))});
            refs << QString::number(ref);
        }
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT AyahRef, Data, DataSearchable FROM D ORDER BY rowid"), c);

    const QString all = BuildKeyList(rs);
    if (all != (refs.isEmpty() ? QStringLiteral("0") : refs.join(u',')))
        std::abort();
    for (const QString& list :
        {BuildKeyList(rs, NoValue, QStringLiteral("AyahRef")), BuildKeyList(rs, keyword.isEmpty() ? NoValue : keyword)}) {
        if (list.isEmpty() || list.contains(u' ') || list.startsWith(u',') || list.endsWith(u',') || list.contains(QStringLiteral(",,")))
            std::abort();
        for (const QString& key : list.split(u',')) {
            bool ok = false;
            key.toLongLong(&ok);
            if (!ok)
                std::abort();
        }
    }
    return 0;
}
