#include "selectionquery.h"

#include "keylist.h"

#include "platform/db/quoting.h"
#include "platform/db/value.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace nurivox {

namespace {

// The numeric conversion: the leading number of the text, written back as
// plain decimal. Statements write it unquoted, so it must be whole.
QString numericValue(const QString& value, const char* what)
{
    const double n = runtime::LeadingNumber(value);
    if (n != std::trunc(n))
        throw Error(Error::Kind::BadValue, QStringLiteral("the %1 '%2' is not a whole number").arg(QLatin1String(what), value));
    return db::formatNumber(n);
}

void openMatches(SelectionContext& context, const QString& statement, qint64& count, QString& ayahRefs, const QList<db::Value>& values = {})
{
    db::Recordset& matches = context.page.MatchRecordset;
    matches.Open(statement, context.connection, values);
    ayahRefs = BuildKeyList(matches, NoValue, NoValue);
    count = matches.RecordCount();
}

// The pieces of a keyword the index can look up: the runs between its LIKE
// wildcards (% and _) that are three characters or more, hold a letter or a
// digit (blanks and punctuation alone have no trigram worth looking up), and
// have only characters whose letter case the index folds as the reader's LIKE
// does (ASCII) or that have no case at all (the Arabic script and its
// presentation forms, digits, blanks and punctuation of ASCII). A row the
// keyword matches holds every such run, so the index may stand in for them;
// a keyword without one is searched plainly.
QStringList indexablePieces(const QString& keyword)
{
    QStringList pieces;
    for (const QString& piece : keyword.split(QRegularExpression(QStringLiteral("[%_]")), Qt::SkipEmptyParts)) {
        if (piece.size() < 3 || !std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        for (const QChar c : piece) {
            const char16_t u = c.unicode();
            const bool ascii = u >= 0x20 && u < 0x7F;
            const bool arabic = (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
                || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
            if (!ascii && !arabic)
                return {}; // a piece the index folds otherwise: the keyword is searched plainly
        }
        pieces << piece;
    }
    return pieces;
}

// The rows worth testing for a keyword: those whose text holds its trigrams.
QString searchPrefilter(db::Connection& connection, bool useIndex, const QString& keyword)
{
    if (!useIndex)
        return {};
    const QStringList pieces = indexablePieces(keyword);
    if (pieces.isEmpty() || !db::HasTable(connection, QLatin1String(schema::SearchIndexTable)))
        return {};
    QStringList phrases;
    for (QString phrase : pieces)
        phrases << QStringLiteral("\"") + phrase.replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"");
    return QStringLiteral(" AND (AP_Detail_TAB.DetailID IN (SELECT rowid FROM %1 WHERE %1 MATCH '%2'))")
        .arg(QLatin1String(schema::SearchIndexTable), db::escapeQuotes(phrases.join(QStringLiteral(" AND "))));
}

// The fixed pieces of every result statement around its condition.
QString ResultStatement(const QString& condition)
{
    return QStringLiteral("SELECT AP_Detail_TAB.*, MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.Master, "
                          "AP_TypesMaster_TAB.MasterType as MasterType, AP_Master_TAB.MasterID as MasterID, "
                          "AP_TypesMaster_TAB.MasterTypeID as MasterTypeID, MD_Ayah_TAB.ParahNo AS ParahNo, AP_Master_TAB.SortOrderUser, "
                          "AP_Master_TAB.SysTerm AS SysTerm_Master ,AP_TypesMaster_TAB.SysTerm AS SysTerm_MasterTypeID ")
        + QStringLiteral(" FROM ((MD_Ayah_TAB INNER JOIN AP_Detail_TAB ON MD_Ayah_TAB.AyahRef = AP_Detail_TAB.AyahRef) INNER JOIN "
                         "AP_Master_TAB ON AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID) INNER JOIN AP_TypesMaster_TAB ON "
                         "AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID")
        + QStringLiteral(" ") + condition + QStringLiteral(" ")
        + QStringLiteral(" ORDER BY MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.SortOrderUser") + QStringLiteral(";");
}

// The condition over a list of AyahRefs shared by most kinds.
QString AyahListCondition(const QString& selectedMasterIds, const QString& ayahRefs)
{
    return QStringLiteral(" WHERE ((AP_Detail_TAB.AyahRef IN (") + ayahRefs + QStringLiteral(")) AND (AP_Master_TAB.MasterID IN (")
        + selectedMasterIds + QStringLiteral(")))");
}

// The word-index rows of a list of ayahs.
QString WordRowsStatement(const QString& ayahRefs)
{
    return QStringLiteral("SELECT DISTINCT AyahRef, Word, Word_RU, Word_IP, RootWord FROM RF_Word_TAB WHERE (RF_Word_TAB.AyahRef IN (")
        + ayahRefs + QStringLiteral("))");
}

// The word-index rows of the words of a lemma (bound as the one value) in a
// list of ayahs, with the lemma, for the marking of a lemma page. The two
// tables are inserted from the same corpus words, so within an ayah a word's
// spelling in the Uthmani row pairs them. Only the lemma's own words are
// paired: pairing every word of the name of God's 1,821 ayahs took some
// fifteen times longer.
QString LemmaWordRowsStatement(const QString& ayahRefs)
{
    return QStringLiteral("SELECT DISTINCT s.AyahRef AS AyahRef, w.Word AS Word, w.Word_RU AS Word_RU, w.Word_IP AS Word_IP, "
                          "w.RootWord AS RootWord, s.Lemma AS Lemma FROM MD_WordStudy_TAB AS s INNER JOIN RF_Word_TAB AS w "
                          "ON w.AyahRef = s.AyahRef AND w.Word_RU = s.Written WHERE s.Lemma = ? AND (s.AyahRef IN (")
        + ayahRefs + QStringLiteral("))");
}

// "1,2,3" as numbers; nullopt when a piece is not a whole number.
std::optional<QSet<qint64>> idSet(const QString& ids)
{
    QSet<qint64> set;
    for (const QStringView piece : QStringView(ids).split(u',')) {
        bool ok = false;
        set.insert(piece.toLongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    return set;
}

// Each master's slot in the catalogue as it stands now.
QHash<qint64, db::Value> currentSlots(const db::ResultData& catalogue)
{
    QHash<qint64, db::Value> slotsNow;
    const int id = catalogue.columnIndex(QStringLiteral("MasterID"));
    const int slot = catalogue.columnIndex(QStringLiteral("SortOrderUser"));
    if (id < 0 || slot < 0)
        throw Error(Error::Kind::MissingField, QStringLiteral("the catalogue has no MasterID or SortOrderUser"));
    for (const std::vector<db::Value>& row : catalogue.rows) {
        if (row[id].type() == db::Value::Type::Integer)
            slotsNow.insert(row[id].toInteger(), row[slot]);
    }
    return slotsNow;
}

// A row's place in the result statement's order, when every part of it is a
// stored whole number (the only case compared here as the engine does).
using SortKey = std::tuple<qint64, qint64, qint64>;

struct ResultOrder {
    int surah, ayah, slot;

    std::optional<SortKey> of(const std::vector<db::Value>& row) const
    {
        for (const int column : {surah, ayah, slot}) {
            if (row[column].type() != db::Value::Type::Integer)
                return std::nullopt;
        }
        return SortKey {row[surah].toInteger(), row[ayah].toInteger(), row[slot].toInteger()};
    }
};

// The rows of data that are kept, with the rows added, in the result
// statement's order; nullopt when a row has no whole-number place in it or
// two rows share a place. kept(row) tells the rows of data that stay.
template <typename Kept>
std::optional<std::vector<std::vector<db::Value>>> mergedInOrder(
    db::ResultData& data, db::ResultData& added, const ResultOrder& order, Kept kept)
{
    std::vector<std::vector<db::Value>> merged;
    merged.reserve(data.rows.size() + added.rows.size());
    std::optional<SortKey> last;
    const auto take = [&](std::vector<db::Value>& row, const SortKey& key) {
        if (last && !(*last < key))
            return false;
        last = key;
        merged.push_back(std::move(row));
        return true;
    };
    auto next = added.rows.begin();
    for (auto& row : data.rows) {
        if (!kept(row))
            continue;
        const auto key = order.of(row);
        if (!key)
            return std::nullopt;
        for (; next != added.rows.end(); ++next) {
            const auto addedKey = order.of(*next);
            if (!addedKey)
                return std::nullopt;
            if (!(*addedKey < *key))
                break;
            if (!take(*next, *addedKey))
                return std::nullopt;
        }
        if (!take(row, *key))
            return std::nullopt;
    }
    for (; next != added.rows.end(); ++next) {
        const auto addedKey = order.of(*next);
        if (!addedKey || !take(*next, *addedKey))
            return std::nullopt;
    }
    return merged;
}

// The word rows of ayahRefs for the page to come. The word index never
// changes while the reader runs, and only word and root pages read these
// rows, so they are read when first needed, or are the rows the page on show
// read (previous, by previousStatement) when they are the same.
void openWordRows(
    SelectionContext& context, const QString& ayahRefs, const QString* lemma, db::Recordset& previous, const QString& previousStatement)
{
    ShownPage& page = context.page;
    // A lemma page's statement is told apart by its lemma as well. Without
    // ayahs it has no words to mark, and a content without the word study
    // could not read them.
    const QString words = lemma ? LemmaWordRowsStatement(ayahRefs) + u'\n' + *lemma : WordRowsStatement(ayahRefs);
    if (context.options.ReuseShownRows && words == previousStatement)
        page.WordRecordset = std::move(previous);
    else if (!lemma)
        page.WordRecordset.OpenWhenUsed(words, context.connection);
    else if (ayahRefs != QLatin1String("0"))
        page.WordRecordset.Open(LemmaWordRowsStatement(ayahRefs), context.connection, {db::Value::text(*lemma)});
    page.WordRecordsetStatement = words;
}

// After a row command, the rows the result statement would read, made from
// the rows on show: those of every master still switched on in the slot they
// were read with stay, and only the masters switched on or moved since are
// read. Only the master catalogue changes while the reader runs, so the rows
// kept are what the statement would give for them. nullopt when the rows on
// show cannot serve, or when the merged order would not be the statement's
// alone (two rows with the same surah, ayah and slot, whose order the engine
// leaves open); the rows on show are then gone, and the caller runs the
// statement.
std::optional<db::ResultData> rowsRereadForChangedMasters(SelectionContext& context, const QString& shownWith, const QString& ayahRefs)
{
    db::Recordset& shown = context.page.ResultRecordset;
    if (!context.options.ReuseShownRows || shownWith.isEmpty() || shown.FieldCount() == 0)
        return std::nullopt;
    for (const char* name : {"MasterID", "SurahNo", "AyahNo", "SortOrderUser"}) {
        if (!shown.HasField(QLatin1String(name)))
            return std::nullopt;
    }
    const int masterColumn = shown.FieldIndex(QStringLiteral("MasterID"));
    const ResultOrder order {shown.FieldIndex(QStringLiteral("SurahNo")), shown.FieldIndex(QStringLiteral("AyahNo")),
        shown.FieldIndex(QStringLiteral("SortOrderUser"))};
    const auto before = idSet(shownWith);
    const auto now = idSet(context.selectedMasterIds);
    if (!before || !now)
        return std::nullopt;
    db::ResultData data = shown.TakeRows();
    const QHash<qint64, db::Value> slotsNow = currentSlots(context.masters);
    QSet<qint64> reread;
    for (const qint64 id : *now) {
        if (!before->contains(id))
            reread.insert(id);
    }
    for (const auto& row : data.rows) {
        if (row[masterColumn].type() != db::Value::Type::Integer)
            return std::nullopt;
        const qint64 id = row[masterColumn].toInteger();
        if (now->contains(id) && !(row[order.slot] == slotsNow.value(id)))
            reread.insert(id);
    }

    db::ResultData added;
    if (!reread.isEmpty()) {
        QStringList ids;
        for (const qint64 id : reread)
            ids << QString::number(id);
        db::Recordset fresh;
        fresh.Open(ResultStatement(QStringLiteral(" WHERE ((AP_Detail_TAB.AyahRef IN (") + ayahRefs
                       + QStringLiteral(")) AND (AP_Master_TAB.MasterID IN (") + ids.join(u',') + QStringLiteral(")))")),
            context.connection);
        added = fresh.TakeRows();
        if (added.names != data.names)
            return std::nullopt;
    }

    auto merged = mergedInOrder(data, added, order, [&](const std::vector<db::Value>& row) {
        const qint64 id = row[masterColumn].toInteger();
        return now->contains(id) && !reread.contains(id);
    });
    if (!merged)
        return std::nullopt;
    data.rows = std::move(*merged);
    return data;
}

} // namespace

QString AyahListStatement(const QString& selectedMasterIds, const QString& ayahRefs)
{
    return ResultStatement(AyahListCondition(selectedMasterIds, ayahRefs));
}

void OpenResultRows(SelectionContext& context, CommandKind kind, const QString& statement, const QString& ayahRefs)
{
    ShownPage& page = context.page;
    // Until the new rows are in, no rows are on show: a failure leaves none.
    const QString shownWith = std::exchange(page.ResultSelectedMasterIds, QString());
    try {
        std::optional<db::ResultData> kept;
        if (kind == CommandKind::Row && !statement.isEmpty())
            kept = rowsRereadForChangedMasters(context, shownWith, ayahRefs);
        if (kept) {
            page.ResultRecordset.Open(std::move(*kept));
        } else {
            page.ResultRecordset = db::Recordset();
            page.ResultRecordset.Open(statement, context.connection);
        }
    } catch (...) {
        page.ResultRecordset = db::Recordset();
        throw;
    }
    page.ResultSelectedMasterIds = context.selectedMasterIds;
}

QString WholeQuranFirstStep(db::Connection& connection, bool useIndex, const QString& keyword)
{
    const QString quoted = db::escapeQuotes(keyword);
    return QStringLiteral("SELECT DISTINCT AP_Detail_TAB.AyahRef FROM AP_Detail_TAB INNER JOIN (AP_Master_TAB INNER JOIN "
                          "AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID) ON "
                          "AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID WHERE ((AP_TypesMaster_TAB.SysTerm IN (")
        + schema::TermList({schema::Matan, schema::Tafseer, schema::Translation}) + QStringLiteral(")) AND (AP_Detail_TAB.Data LIKE '%")
        + quoted + QStringLiteral("%' OR AP_Detail_TAB.DataSearchable LIKE '%") + quoted + QStringLiteral("%')")
        + searchPrefilter(connection, useIndex, keyword) + QStringLiteral(") ORDER By AP_Detail_TAB.AyahRef");
}

namespace {
// The test of a mushaf division's number: "= 9"; a run of hizb quarters
// "9-12" (a whole hizb, as the list offers it) is "BETWEEN 9 AND 12".
QString divisionTest(CommandKind kind, const QString& value)
{
    const qsizetype dash = value.indexOf(u'-', 1);
    if (kind != CommandKind::HizbQuarter || dash < 0)
        return QStringLiteral("= ") + runtime::WholeNumberText(value, "mushaf division");
    return QStringLiteral("BETWEEN %1 AND %2")
        .arg(runtime::WholeNumberText(value.left(dash).trimmed(), "hizb quarter"),
            runtime::WholeNumberText(value.mid(dash + 1).trimmed(), "hizb quarter"));
}
} // namespace

QString BuildSelectionQuery(SelectionContext& context, const Command& command, QString& value, qint64& count, QString* ayahRefsRead)
{
    ShownPage& page = context.page;
    page.MatchRecordset = db::Recordset();
    // The word rows of the page on show serve again when the new page reads
    // the same ayahs (a row command): the word index never changes.
    db::Recordset previousWords = std::move(page.WordRecordset);
    const QString previousWordsStatement = std::exchange(page.WordRecordsetStatement, QString());
    page.WordRecordset = db::Recordset();

    QString condition;
    QString ayahRefs;
    bool openWords = false;
    // A row command shows a lemma page again with its marking.
    const bool lemmaWords
        = command.kind == CommandKind::Lemma || (command.kind == CommandKind::Row && page.LastFilterKind == CommandKind::Lemma);
    const auto masterCondition
        = [&] { return QStringLiteral(") AND (AP_Master_TAB.MasterID IN (") + context.selectedMasterIds + QStringLiteral(")))"); };
    switch (command.kind) {
    case CommandKind::Surah:
        condition = QStringLiteral(" WHERE ((MD_Ayah_TAB.SurahNo = ") + runtime::WholeNumberText(value, "surah number") + masterCondition();
        break;
    case CommandKind::Parah:
        condition = QStringLiteral(" WHERE ((MD_Ayah_TAB.ParahNo = ") + numericValue(value, "para number") + masterCondition();
        break;
    case CommandKind::Page:
    case CommandKind::HizbQuarter:
    case CommandKind::Ruku: {
        // The mushaf's divisions are runs of ayahs, as a para is.
        const char* column = command.kind == CommandKind::Page ? "PageNo" : command.kind == CommandKind::Ruku ? "RukuNo" : "HizbQuarterNo";
        condition = QStringLiteral(" WHERE ((MD_Ayah_TAB.AyahRef IN (SELECT AyahRef FROM MD_AyahPlace_TAB WHERE %1 %2)")
                        .arg(QLatin1String(column), divisionTest(command.kind, value))
            + masterCondition();
        break;
    }
    case CommandKind::Word:
    case CommandKind::Root: {
        const QString column = command.kind == CommandKind::Word ? QStringLiteral("Word") : QStringLiteral("RootWord");
        openMatches(context,
            QStringLiteral("SELECT AyahRef FROM RF_Word_TAB WHERE ") + column + QStringLiteral(" = '") + db::escapeQuotes(value)
                + QStringLiteral("' ORDER By AyahRef"),
            count, ayahRefs);
        condition = AyahListCondition(context.selectedMasterIds, ayahRefs);
        openWords = true;
        break;
    }
    case CommandKind::Lemma:
        // A folder built without the corpus has no lemmas: no ayah holds one.
        if (db::HasTable(context.connection, QLatin1String(schema::WordStudyTable))) {
            openMatches(context, QStringLiteral("SELECT AyahRef FROM MD_WordStudy_TAB WHERE Lemma = ? ORDER BY AyahRef"), count, ayahRefs,
                {db::Value::text(value)});
        } else {
            ayahRefs = QStringLiteral("0");
            count = 0;
        }
        condition = AyahListCondition(context.selectedMasterIds, ayahRefs);
        openWords = true;
        break;
    case CommandKind::Subject:
        openMatches(context,
            QStringLiteral("SELECT AyahRef FROM RF_Subject_TAB WHERE SubjectID = ") + numericValue(value, "subject")
                + QStringLiteral(" ORDER By AyahRef"),
            count, ayahRefs);
        condition = AyahListCondition(context.selectedMasterIds, ayahRefs);
        break;
    case CommandKind::Search: {
        const qsizetype star = value.indexOf(u'*');
        if (star >= 0) {
            value = value.left(star) + value.mid(star + 1);
            openMatches(context, WholeQuranFirstStep(context.connection, context.options.UseSearchIndex, value), count, ayahRefs);
        } else {
            ayahRefs = BuildKeyList(page.ResultRecordset, value, NoValue);
            count = ayahRefs == QLatin1String("0") ? 0 : ayahRefs.count(u',') + 1;
        }
        condition = AyahListCondition(context.selectedMasterIds, ayahRefs);
        openWords = true;
        break;
    }
    case CommandKind::Row:
        ayahRefs = BuildKeyList(page.ResultRecordset, NoValue, QStringLiteral("AyahRef"));
        condition = AyahListCondition(context.selectedMasterIds, ayahRefs);
        count = page.ResultRecordset.RecordCount();
        openWords = true;
        break;
    case CommandKind::Voice:
    case CommandKind::SetVoiceFolder:
    case CommandKind::Other:
        break;
    }
    if (openWords)
        openWordRows(context, ayahRefs, lemmaWords ? (command.kind == CommandKind::Lemma ? &value : &page.LastFilterValue) : nullptr,
            previousWords, previousWordsStatement);
    if (ayahRefsRead)
        *ayahRefsRead = ayahRefs;
    return ResultStatement(condition);
}

} // namespace nurivox
