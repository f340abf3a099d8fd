/*
 * Reads and writes the content database: surah names and ayah places from the MD_ tables, and
 * shown texts and voices from AP_Master_TAB and AP_Detail_TAB. Surah names, surah labels and
 * whether mushaf places are known are read once and kept in members; everything else is queried
 * again on each call. A list of ids held as text is split by db::WholeNumbers and bound through
 * db::Placeholders, with the values in the order the statement's ? marks take them. Saving and
 * removing a voice each run inside a db::Transaction that is committed only after every statement
 * has run.
 */
#include "contentstore.h"

#include "platform/db/insertstatement.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <algorithm>

namespace nurivox {

using db::Value;

namespace {

// The field is read as a double and cut to an int, so a whole number stored as integer or as real
// gives the same value.
int wholeField(const db::Recordset& rows, int column)
{
    return static_cast<int>(rows.Field(column).toDouble());
}

// The subquery of the voice type's MasterTypeID, its term bound as the next value.
const QString VoiceType = QStringLiteral("(SELECT MasterTypeID FROM AP_TypesMaster_TAB WHERE SysTerm = ?)");

} // namespace

// Read on the first call and kept. The list is in SurahNo order; a table with no rows leaves it
// empty, so it is read again next time.
const QList<SurahName>& ContentStore::SurahNames()
{
    if (m_surahNames.isEmpty()) {
        db::Recordset rows;
        rows.Open(QStringLiteral("SELECT SurahNo, Surah, TotalAyahs FROM MD_Surah_TAB ORDER BY SurahNo"), connection());
        for (; !rows.Eof(); rows.MoveNext())
            m_surahNames.append({wholeField(rows, 0), rows.Field(1).toString(), wholeField(rows, 2)});
    }
    return m_surahNames;
}

// Searches the cached list; a number no surah has gives an empty name.
QString ContentStore::NameOfSurah(int surah)
{
    const QList<SurahName>& names = SurahNames();
    const auto named = std::find_if(names.begin(), names.end(), [surah](const SurahName& s) { return s.number == surah; });
    return named == names.end() ? QString() : named->name;
}

// Maps a table id to (surah, ayah). An id with no row throws BadValue naming the id as it was
// given.
std::pair<int, int> ContentStore::PlaceOf(const QString& ayahRef)
{
    const QString number = runtime::WholeNumberText(ayahRef.trimmed(), "AyahRef");
    db::Recordset ayah;
    ayah.Open(
        QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE AyahRef = ?"), connection(), {Value::integer(number.toLongLong())});
    if (ayah.Eof())
        throw Error(Error::Kind::BadValue, QStringLiteral("the Quran has no ayah %1").arg(ayahRef));
    return {wholeField(ayah, 0), wholeField(ayah, 1)};
}

// The reverse of PlaceOf, giving 0 when the surah has no such ayah.
qint16 ContentStore::AyahRefAt(int surah, int ayah)
{
    db::Recordset row;
    row.Open(QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = ? AND AyahNo = ?"), connection(),
        {Value::integer(surah), Value::integer(ayah)});
    return row.Eof() ? qint16(0) : runtime::ToInt16(row.Field(0).toDouble());
}

// ids is a text list of master ids. Of those the user has switched on, the lowest MasterID is
// returned, and with row only one sitting in that SortOrderUser. The result is empty when ids
// holds no number or none of them fits.
QString ContentStore::ChosenMaster(const QString& ids, std::optional<int> row)
{
    QList<Value> values = db::WholeNumbers(ids);
    if (values.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE MasterID IN (%1) AND UserSelection <> 0")
                      .arg(db::Placeholders(values.size()));
    if (row) {
        sql += QStringLiteral(" AND SortOrderUser = ?");
        values << Value::integer(*row);
    }
    const std::optional<qint64> chosen = db::FirstNumber(sql + QStringLiteral(" ORDER BY MasterID"), connection(), values);
    return chosen ? QString::number(*chosen) : QString();
}

// Switches off and unplaces the masters of ids that sit in any of rows. The master ids are bound
// before the rows, matching the two IN lists in order, and nothing runs when either list is empty.
void ContentStore::EmptyRows(const QString& ids, const QList<int>& rows)
{
    const QList<Value> masters = db::WholeNumbers(ids);
    if (masters.isEmpty() || rows.isEmpty())
        return;
    QList<Value> values = masters;
    for (const int row : rows)
        values << Value::integer(row);
    connection().Execute(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False, SortOrderUser = 0 WHERE MasterID IN (%1) AND "
                                        "SortOrderUser IN (%2)")
                             .arg(db::Placeholders(masters.size()), db::Placeholders(rows.size())),
        values);
}

// The answer is worked out on the first call and kept in m_mushafPlaces. Callers of
// FirstAyahOfPage and AyahsOfPage, which join the table unchecked, ask this first.
bool ContentStore::KnowsMushafPlaces()
{
    // A folder made before the mushaf's divisions were known has no table of them,
    // and a content made from a script may know none.
    if (!m_mushafPlaces) {
        // A false here is kept, and the row test below is skipped.
        m_mushafPlaces = db::HasTable(connection(), QStringLiteral("MD_AyahPlace_TAB"));
        if (*m_mushafPlaces) {
            // A content made from a script may have the table and no rows in it.
            m_mushafPlaces
                = db::FirstNumber(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM MD_AyahPlace_TAB LIMIT 1)"), connection()).value_or(0)
                > 0;
        }
    }
    return *m_mushafPlaces;
}

// The ayah with the lowest AyahRef on the page, or nullopt for a page that has none.
std::optional<std::pair<int, int>> ContentStore::FirstAyahOfPage(int page)
{
    db::Recordset first;
    first.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef WHERE "
                              "p.PageNo = ? ORDER BY p.AyahRef LIMIT 1"),
        connection(), {Value::integer(page)});
    if (first.Eof())
        return std::nullopt;
    return std::pair {wholeField(first, 0), wholeField(first, 1)};
}

// In surah and ayah order; a page with no places gives an empty list.
QList<std::pair<int, int>> ContentStore::AyahsOfPage(int page)
{
    QList<std::pair<int, int>> ayahs;
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef WHERE "
                             "p.PageNo = ? ORDER BY a.SurahNo, a.AyahNo"),
        connection(), {Value::integer(page)});
    for (; !rows.Eof(); rows.MoveNext())
        ayahs.append({wholeField(rows, 0), wholeField(rows, 1)});
    return ayahs;
}

// Reads ParahNo from the ayah table itself, so it needs no mushaf places.
QList<std::pair<int, int>> ContentStore::AyahsOfPara(int para)
{
    QList<std::pair<int, int>> ayahs;
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE ParahNo = ? ORDER BY SurahNo, AyahNo"), connection(),
        {Value::integer(para)});
    for (; !rows.Eof(); rows.MoveNext())
        ayahs.append({wholeField(rows, 0), wholeField(rows, 1)});
    return ayahs;
}

// One entry per ayah that has a place row, in Quran order, or none at all when no places are
// known.
QList<ContentStore::AyahPage> ContentStore::PagesOfAyahs()
{
    QList<AyahPage> pages;
    if (!KnowsMushafPlaces())
        return pages;
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo, p.PageNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef "
                             "ORDER BY a.SurahNo, a.AyahNo"),
        connection());
    for (; !rows.Eof(); rows.MoveNext())
        pages.append({wholeField(rows, 0), wholeField(rows, 1), wholeField(rows, 2)});
    return pages;
}

// Surah, ayah, para and page of one ayah, or nullopt for an unknown id. The page column is the
// literal 0 when places are unknown, so the query never names a missing table.
std::optional<ContentStore::AyahWhereabouts> ContentStore::WhereaboutsOf(qint64 ayahRef)
{
    // A folder made before the mushaf's pages were known has no table of them to join.
    const QString page
        = KnowsMushafPlaces() ? QStringLiteral("(SELECT PageNo FROM MD_AyahPlace_TAB p WHERE p.AyahRef = a.AyahRef)") : QStringLiteral("0");
    db::Recordset row;
    row.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo, a.ParahNo, %1 FROM MD_Ayah_TAB a WHERE a.AyahRef = ?").arg(page), connection(),
        {Value::integer(ayahRef)});
    if (row.Eof())
        return std::nullopt;
    return AyahWhereabouts {wholeField(row, 0), wholeField(row, 1), wholeField(row, 2), wholeField(row, 3)};
}

// The same search on this store's own connection.
QList<ContentStore::UnshownFind> ContentStore::FoundOnlyInUnshownTexts(const QString& keyword, const QString& shownIds)
{
    return FoundOnlyInUnshownTexts(connection(), keyword, shownIds);
}

// For each Matan, Tafseer or Translation master not in shownIds, this counts the distinct ayahs
// where the keyword occurs in it but in no shown text of the same ayah. The keyword is wrapped in
// % on both sides. Its values go three type terms, the shown ids, two patterns, the shown ids
// again and two patterns, following the ? marks since %1 fills both IN lists. The result is empty
// for no shown ids or an empty keyword.
QList<ContentStore::UnshownFind> ContentStore::FoundOnlyInUnshownTexts(
    db::Connection& connection, const QString& keyword, const QString& shownIds)
{
    const QList<Value> shown = db::WholeNumbers(shownIds);
    if (shown.isEmpty() || keyword.isEmpty())
        return {};
    const Value pattern = Value::text(QStringLiteral("%") + keyword + QStringLiteral("%"));
    QList<Value> values {Value::text(schema::Matan), Value::text(schema::Tafseer), Value::text(schema::Translation)};
    values << shown << pattern << pattern << shown << pattern << pattern;
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT m.Master, COUNT(DISTINCT d.AyahRef) FROM AP_Detail_TAB d JOIN AP_Master_TAB m ON m.MasterID = "
                             "d.MasterID JOIN AP_TypesMaster_TAB t ON t.MasterTypeID = m.MasterTypeID WHERE t.SysTerm IN (?, ?, ?) AND "
                             "d.MasterID NOT IN (%1) AND (d.Data LIKE ? OR d.DataSearchable LIKE ?) AND d.AyahRef NOT IN (SELECT "
                             "s.AyahRef FROM AP_Detail_TAB s WHERE s.MasterID IN (%1) AND (s.Data LIKE ? OR s.DataSearchable LIKE ?)) "
                             "GROUP BY m.MasterID ORDER BY m.MasterID")
                  .arg(db::Placeholders(shown.size())),
        connection, values);
    QList<UnshownFind> found;
    for (; !rows.Eof(); rows.MoveNext())
        found.append({rows.Field(0).toString(), static_cast<qint64>(rows.Field(1).toDouble())});
    return found;
}

std::optional<qint64> ContentStore::VoiceMasterOf(const QString& stored)
{
    // A voice is known by its stored Data and by being of the voice type.
    return db::FirstNumber(QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE Data = ? AND MasterTypeID = %1").arg(VoiceType),
        connection(), {Value::text(stored), Value::text(schema::Voice)});
}

// Any master, of whatever type, whose Data equals data; nullopt when none does.
std::optional<QString> ContentStore::MasterNameOf(const QString& data)
{
    db::Recordset master;
    master.Open(QStringLiteral("SELECT Master FROM AP_Master_TAB WHERE Data = ?"), connection(), {Value::text(data)});
    if (master.Eof())
        return std::nullopt;
    return master.Field(0).toString();
}

// Adds a voice, or rebuilds one already there, with one detail row per ayah in AyahRef order,
// whose file and position come from fileOf(surah, ayah). A new voice takes the slot after the
// highest voice slot (0 when there is none, as the -1 default plus one), and MAX(MasterID) + 1 as
// its id. Example: with menuSize 20 and slots 0 to 19 taken, the next slot is 20 and is refused.
qint64 ContentStore::SaveVoiceMaster(const QString& name, const QString& stored, int menuSize, const VoiceFileOf& fileOf)
{
    db::Connection& db = connection();
    const Value voice = Value::text(schema::Voice);
    const auto number
        = [&db](const QString& sql, const QList<Value>& values = {}) { return db::FirstNumber(sql, db, values).value_or(-1); };
    // Looked up before the transaction, and it decides between adding and rebuilding.
    qint64 id = VoiceMasterOf(stored).value_or(-1);
    db::Transaction transaction(db);
    if (id < 0) {
        const qint64 slot
            = number(QStringLiteral("SELECT MAX(SortOrderUser) FROM AP_Master_TAB WHERE MasterTypeID = %1").arg(VoiceType), {voice}) + 1;
        // Thrown before Commit, so nothing of this voice is kept.
        if (slot >= menuSize)
            throw Error(Error::Kind::BadValue, QStringLiteral("the Voice menu has room for %1 voices, and has them").arg(menuSize));
        id = number(QStringLiteral("SELECT MAX(MasterID) FROM AP_Master_TAB")) + 1;
        db::InsertStatement master(db,
            QStringLiteral("INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, Data, "
                           "UserSelection, DefaultSelection, SortOrderUser, SortOrderDef) VALUES (?, %1, ?, ?, ?, 0, 0, ?, ?)")
                .arg(VoiceType));
        master.Run({Value::integer(id), voice, Value::text(name), Value::text(name), Value::text(stored), Value::integer(slot),
            Value::integer(slot)});
    } else {
        // More of the reciter came: its rows are made again from what its folder holds now.
        db.Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = ?"), {Value::integer(id)});
    }
    // Detail ids go on from the table's highest, one per ayah.
    qint64 detail = number(QStringLiteral("SELECT MAX(DetailID) FROM AP_Detail_TAB")) + 1;
    db::InsertStatement rows(
        db, QStringLiteral("INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos) VALUES (?, ?, ?, ?, ?)"));
    db::Recordset ayahs;
    ayahs.Open(QStringLiteral("SELECT AyahRef, SurahNo, AyahNo FROM MD_Ayah_TAB ORDER BY AyahRef"), db);
    for (; !ayahs.Eof(); ayahs.MoveNext()) {
        const VoiceFile file = fileOf(wholeField(ayahs, 1), wholeField(ayahs, 2));
        // An empty position is stored as a null value, not as an empty text.
        rows.Run({Value::integer(detail++), Value::integer(static_cast<qint64>(ayahs.Field(0).toDouble())), Value::integer(id),
            Value::text(file.name), file.position.isEmpty() ? Value() : Value::text(file.position)});
    }
    transaction.Commit();
    return id;
}

void ContentStore::RemoveMaster(qint64 masterId)
{
    db::Connection& db = connection();
    db::Transaction transaction(db);
    // The details go first, then the master, and both in one transaction.
    db.Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = ?"), {Value::integer(masterId)});
    db.Execute(QStringLiteral("DELETE FROM AP_Master_TAB WHERE MasterID = ?"), {Value::integer(masterId)});
    transaction.Commit();
}

ImportReport ContentStore::AddImportedText(const TextImport& request)
{
    // This and the next two only pass this store's connection to the import functions.
    return nurivox::ImportText(connection(), request);
}

QStringList ContentStore::NamesOfImportedTexts()
{
    return ImportedTextNames(connection());
}

void ContentStore::DropImportedText(const QString& name)
{
    nurivox::RemoveImportedText(connection(), name);
}

// Gives the result page its labels. "surahs" holds, per surah in SurahNo order, its Latin name,
// its number of ayahs and its Arabic name, read once. "rows" has four places indexed by
// SortOrderUser, each null or an object with "lang" and "dir" where they are known.
QJsonObject ContentStore::PageLabelData()
{
    db::Connection& db = connection();
    if (m_surahLabels.isEmpty()) {
        db::Recordset surahs;
        surahs.Open(QStringLiteral("SELECT Surah, TotalAyahs FROM MD_Surah_TAB ORDER BY SurahNo"), db);
        for (; !surahs.Eof(); surahs.MoveNext()) {
            // "البقرة - Al-Baqarah": its Latin name, its number of ayahs, its Arabic name.
            const QString name = surahs.Field(0).toString();
            // The last " - " divides the name; a name without one fills both the Latin and the
            // Arabic place.
            const qsizetype dash = name.lastIndexOf(QLatin1String(" - "));
            m_surahLabels.append(
                QJsonArray {dash < 0 ? name : name.mid(dash + 3), wholeField(surahs, 1), dash < 0 ? name : name.left(dash)});
        }
    }
    const QMap<qint64, QString> languages = MasterLanguages(db);
    // Four rows: a shown text whose SortOrderUser is outside 0 to 3 is left out.
    QJsonArray rows {QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()};
    db::Recordset shown;
    shown.Open(QStringLiteral("SELECT m.MasterID, m.SortOrderUser, m.TextDirection FROM AP_Master_TAB m JOIN AP_TypesMaster_TAB t "
                              "ON t.MasterTypeID = m.MasterTypeID WHERE m.UserSelection = True AND t.SysTerm IN (?, ?, ?)"),
        db, {Value::text(schema::Matan), Value::text(schema::Translation), Value::text(schema::Tafseer)});
    for (; !shown.Eof(); shown.MoveNext()) {
        const int row = wholeField(shown, 1);
        if (row < 0 || row >= rows.size())
            continue;
        QJsonObject about;
        const QString language = languages.value(static_cast<qint64>(shown.Field(0).toDouble()));
        if (!language.isEmpty())
            about.insert(QStringLiteral("lang"), language);
        // Any direction but rtl or ltr, in any case, is left out of the object.
        const QString direction = shown.Field(2).toString().toLower();
        if (direction == QLatin1String("rtl") || direction == QLatin1String("ltr"))
            about.insert(QStringLiteral("dir"), direction);
        // Two shown texts on one row leave the last one read.
        rows[row] = about;
    }
    return QJsonObject {{QStringLiteral("surahs"), m_surahLabels}, {QStringLiteral("rows"), rows}};
}

// Of the masters listed in the catalogue's SelectedMasterIds, the text with the lowest
// SortOrderUser for the ayah; empty when none is selected or none has the ayah.
QString ContentStore::FirstShownText(int surah, int ayah)
{
    const QList<Value> masters = db::WholeNumbers(m_catalogue.SelectedMasterIds);
    if (masters.isEmpty())
        return {};
    db::Recordset text;
    text.Open(QStringLiteral("SELECT d.Data FROM MD_Ayah_TAB a JOIN AP_Detail_TAB d ON d.AyahRef = a.AyahRef JOIN AP_Master_TAB m ON "
                             "m.MasterID = d.MasterID WHERE a.SurahNo = ? AND a.AyahNo = ? AND d.MasterID IN (%1) ORDER BY "
                             "m.SortOrderUser LIMIT 1")
                  .arg(db::Placeholders(masters.size())),
        connection(), QList<Value> {Value::integer(surah), Value::integer(ayah)} + masters);
    return text.Eof() ? QString() : text.Field(0).toString();
}

// Every selected master's text of the ayah with its direction, in row order; empty when no master
// is selected.
QList<ContentStore::ShownText> ContentStore::ShownTexts(qint64 ayahRef)
{
    const QList<Value> masters = db::WholeNumbers(m_catalogue.SelectedMasterIds);
    QList<ShownText> texts;
    if (masters.isEmpty())
        return texts;
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT d.Data, m.TextDirection FROM AP_Detail_TAB d INNER JOIN AP_Master_TAB m ON m.MasterID = d.MasterID "
                             "WHERE d.AyahRef = ? AND d.MasterID IN (%1) ORDER BY m.SortOrderUser")
                  .arg(db::Placeholders(masters.size())),
        connection(), QList<Value> {Value::integer(ayahRef)} + masters);
    for (; !rows.Eof(); rows.MoveNext())
        texts.append({rows.Field(0).toString(), rows.Field(1).toString()});
    return texts;
}

// The refusal shared by the steps that need mushaf pages when KnowsMushafPlaces is false.
QString NoMushafPlacesMessage()
{
    return QStringLiteral("this program folder's content knows no mushaf pages, hizb quarters or rukus (a folder made by an older "
                          "nurivox-builddb, or from a content without them)");
}

} // namespace nurivox
