#include "keylist.h"

#include <QSet>

namespace nurivox {

QString BuildKeyList(db::Recordset& rs, const QString& keyword, const QString& fieldName)
{
    QString list;
    // The rows come in ascending key order (AyahRefs in reading order), so a key
    // that is not a repeat is larger than every key listed so far and its text
    // cannot occur inside the list: "already listed" is an exact key test.
    QSet<QString> listed;
    bool any = false;
    const auto append = [&](const QString& key) {
        if (any)
            list += u',';
        list += key;
        any = true;
    };
    if (rs.RecordCount() > 0) {
        const bool keywordMode = keyword != NoValue;
        const bool firstColumn = !keywordMode && fieldName == NoValue;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (keywordMode) {
                const db::Value& data = rs.Field(QStringLiteral("Data"));
                if (data.isNull())
                    continue;
                const QString rowText = data.toString() + u',' + rs.Field(QStringLiteral("DataSearchable")).toString();
                if (!rowText.contains(keyword, Qt::CaseSensitive))
                    continue;
                const QString key = rs.Field(QStringLiteral("AyahRef")).toString();
                if (!listed.contains(key)) {
                    listed.insert(key);
                    append(key);
                }
            } else if (firstColumn) {
                append(rs.Field(0).toString());
            } else {
                const QString key = rs.Field(fieldName).toString();
                if (!listed.contains(key)) {
                    listed.insert(key);
                    append(key);
                }
            }
        }
    }
    return any ? list : QStringLiteral("0");
}

} // namespace nurivox
