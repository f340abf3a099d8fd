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
    // Repeats mostly follow each other (the rows of one ayah), so a value
    // equal to the last one listed is passed over before it is even written.
    const db::Value* last = nullptr;
    const auto appendOnce = [&](const db::Value& value) {
        if (last && value == *last)
            return;
        const QString key = value.toString();
        if (listed.contains(key))
            return;
        listed.insert(key);
        append(key);
        last = &value;
    };
    if (rs.RecordCount() > 0) {
        const bool keywordMode = keyword != NoValue;
        const bool firstColumn = !keywordMode && fieldName == NoValue;
        // Each column is looked up when first read (a missing one throws there).
        int data = -1, searchable = -1, ayahRef = -1, field = -1;
        const auto column = [&](int& index, const QString& name) -> const db::Value& {
            if (index < 0)
                index = rs.FieldIndex(name);
            return rs.Field(index);
        };
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (keywordMode) {
                const db::Value& text = column(data, QStringLiteral("Data"));
                if (text.isNull())
                    continue;
                const QString rowText = text.toString() + u',' + column(searchable, QStringLiteral("DataSearchable")).toString();
                if (!rowText.contains(keyword, Qt::CaseSensitive))
                    continue;
                appendOnce(column(ayahRef, QStringLiteral("AyahRef")));
            } else if (firstColumn) {
                append(rs.Field(0).toString());
            } else {
                appendOnce(column(field, fieldName));
            }
        }
    }
    return any ? list : QStringLiteral("0");
}

} // namespace nurivox
