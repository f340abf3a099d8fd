/*
 * Turns a download range text into the (surah, ayah) pairs it covers by building one SQL condition
 * and reading the ayah table ordered by AyahRef. "all" matches every row. Any other text must
 * match the pattern, its bounds are checked against the last number its kind allows, and the
 * bounds go in as bound parameters. Text that fits no form, goes out of bounds or selects no row
 * is refused with an Error of kind BadValue.
 */
#include "downloadrange.h"

#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <QRegularExpression>

namespace nurivox::download {

namespace {

// Throws and never returns; the message quotes the range exactly as the caller gave it, before
// trimming.
[[noreturn]] void refuse(const QString& range, const QString& why)
{
    throw Error(Error::Kind::BadValue, QStringLiteral("the range \"%1\" %2").arg(range, why));
}

} // namespace

QList<std::pair<int, int>> AyahsOfRange(const QString& range, db::Connection& connection)
{
    // Anchored, so the whole trimmed text must match: an optional kind, a first number, an
    // optional second. Four digits at most keep toInt far from overflow, and "para:0" fits the
    // form but fails the bound check below.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:(para|page):)?([0-9]{1,4})(?:-([0-9]{1,4}))?")));
    QString condition;
    QList<db::Value> bounds;
    // Compared before trimming, so " all " trims to "all", which then fails the pattern and is
    // refused.
    if (range == QLatin1String("all")) {
        condition = QStringLiteral("1 = 1");
    } else {
        const QRegularExpressionMatch m = form.match(range.trimmed());
        if (!m.hasMatch())
            refuse(range, QStringLiteral("is none of 1, 1-3, para:30, page:1-3 or all"));
        const int from = m.captured(2).toInt();
        const int to = m.captured(3).isEmpty() ? from : m.captured(3).toInt();
        const QString kind = m.captured(1);
        // Example: "para:29-30" passes (30 ≤ 30), "5-3" fails because to < from, and "115" fails
        // because it is above 114.
        const int last = kind == QLatin1String("para") ? 30 : kind == QLatin1String("page") ? 604 : 114;
        if (from < 1 || to < from || to > last)
            refuse(range, QStringLiteral("goes outside 1 to %1").arg(last));
        if (kind == QLatin1String("para"))
            condition = QStringLiteral("ParahNo BETWEEN ? AND ?");
        else if (kind == QLatin1String("page"))
            condition = QStringLiteral("AyahRef IN (SELECT AyahRef FROM MD_AyahPlace_TAB WHERE PageNo BETWEEN ? AND ?)");
        else
            condition = QStringLiteral("SurahNo BETWEEN ? AND ?");
        bounds = {db::Value::integer(from), db::Value::integer(to)};
    }
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE %1 ORDER BY AyahRef").arg(condition), connection, bounds);
    QList<std::pair<int, int>> ayahs;
    for (; !rows.Eof(); rows.MoveNext())
        ayahs.append({static_cast<int>(rows.Field(0).toDouble()), static_cast<int>(rows.Field(1).toDouble())});
    // A range inside its bounds can still select nothing when the table holds fewer ayahs, so an
    // empty result is refused rather than returned.
    if (ayahs.isEmpty())
        refuse(range, QStringLiteral("holds no ayah of this program folder's content"));
    return ayahs;
}

} // namespace nurivox::download
