#include "selectionquery.h"

#include "keylist.h"

#include "platform/db/quoting.h"
#include "platform/db/value.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <algorithm>
#include <cmath>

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

void openMatches(AppState& state, const QString& statement, qint64& count, QString& ayahRefs)
{
    state.MatchRecordset.Open(statement, *state.MainConnection);
    ayahRefs = BuildKeyList(state.MatchRecordset, NoValue, NoValue);
    count = state.MatchRecordset.RecordCount();
}

// Keywords the index can stand in for: three characters or more, no LIKE
// wildcard, and only characters whose letter case the index folds as the
// reader's LIKE does (ASCII) or that have no case at all (the Arabic script
// and its presentation forms, digits, blanks and punctuation of ASCII).
bool indexable(const QString& keyword)
{
    if (keyword.size() < 3 || keyword.contains(u'%') || keyword.contains(u'_'))
        return false;
    for (const QChar c : keyword) {
        const char16_t u = c.unicode();
        const bool ascii = u >= 0x20 && u < 0x7F;
        const bool arabic = (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
        if (!ascii && !arabic)
            return false;
    }
    // A keyword of blanks and punctuation alone has no trigram worth looking up.
    return std::any_of(keyword.begin(), keyword.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool hasSearchIndex(db::Connection& connection)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(QLatin1String(schema::SearchIndexTable)),
        connection);
    return !rs.Eof();
}

// The rows worth testing for a keyword: those whose text holds its trigrams.
QString searchPrefilter(AppState& state, const QString& keyword)
{
    if (!state.UseSearchIndex || !indexable(keyword) || !hasSearchIndex(*state.MainConnection))
        return {};
    QString phrase = keyword;
    phrase.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral(" AND (AP_Detail_TAB.DetailID IN (SELECT rowid FROM %1 WHERE %1 MATCH '\"%2\"'))")
        .arg(QLatin1String(schema::SearchIndexTable), db::escapeQuotes(phrase));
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
QString AyahListCondition(const AppState& state, const QString& ayahRefs)
{
    return QStringLiteral(" WHERE ((AP_Detail_TAB.AyahRef IN (") + ayahRefs + QStringLiteral(")) AND (AP_Master_TAB.MasterID IN (")
        + state.SelectedMasterIds + QStringLiteral(")))");
}

// The word-index rows of a list of ayahs.
QString WordRowsStatement(const QString& ayahRefs)
{
    return QStringLiteral("SELECT DISTINCT AyahRef, Word, Word_RU, Word_IP, RootWord FROM RF_Word_TAB WHERE (RF_Word_TAB.AyahRef IN (")
        + ayahRefs + QStringLiteral("))");
}

} // namespace

bool IsSearchKind(const QString& kind)
{
    static const QStringList kinds
        = {QStringLiteral("Search"), QStringLiteral("Search_UR"), QStringLiteral("Search_AR"), QStringLiteral("Search_EN")};
    return kinds.contains(kind);
}

QString WholeQuranFirstStep(AppState& state, const QString& keyword)
{
    const QString quoted = db::escapeQuotes(keyword);
    return QStringLiteral("SELECT DISTINCT AP_Detail_TAB.AyahRef FROM AP_Detail_TAB INNER JOIN (AP_Master_TAB INNER JOIN "
                          "AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID) ON "
                          "AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID WHERE ((AP_TypesMaster_TAB.SysTerm IN (")
        + schema::TermList({schema::Matan, schema::Tafseer, schema::Translation}) + QStringLiteral(")) AND (AP_Detail_TAB.Data LIKE '%")
        + quoted + QStringLiteral("%' OR AP_Detail_TAB.DataSearchable LIKE '%") + quoted + QStringLiteral("%')")
        + searchPrefilter(state, keyword) + QStringLiteral(") ORDER By AP_Detail_TAB.AyahRef");
}

QString BuildSelectionQuery(AppState& state, const QString& kind, QString& value, qint64& count)
{
    state.MatchRecordset = db::Recordset();
    state.WordRecordset = db::Recordset();
    db::Connection& connection = *state.MainConnection;

    QString condition;
    QString ayahRefs;
    bool openWords = false;
    if (kind == QLatin1String("Surah")) {
        condition = QStringLiteral(" WHERE ((MD_Ayah_TAB.SurahNo = ") + runtime::WholeNumberText(value, "surah number")
            + QStringLiteral(") AND (AP_Master_TAB.MasterID IN (") + state.SelectedMasterIds + QStringLiteral(")))");
    } else if (kind == QLatin1String("Parah")) {
        condition = QStringLiteral(" WHERE ((MD_Ayah_TAB.ParahNo = ") + numericValue(value, "para number")
            + QStringLiteral(") AND (AP_Master_TAB.MasterID IN (") + state.SelectedMasterIds + QStringLiteral(")))");
    } else if (kind == QLatin1String("Word") || kind == QLatin1String("Root")) {
        const QString column = kind == QLatin1String("Word") ? QStringLiteral("Word") : QStringLiteral("RootWord");
        openMatches(state,
            QStringLiteral("SELECT AyahRef FROM RF_Word_TAB WHERE ") + column + QStringLiteral(" = '") + db::escapeQuotes(value)
                + QStringLiteral("' ORDER By AyahRef"),
            count, ayahRefs);
        condition = AyahListCondition(state, ayahRefs);
        openWords = true;
    } else if (kind == QLatin1String("Subject")) {
        openMatches(state,
            QStringLiteral("SELECT AyahRef FROM RF_Subject_TAB WHERE SubjectID = ") + numericValue(value, "subject")
                + QStringLiteral(" ORDER By AyahRef"),
            count, ayahRefs);
        condition = AyahListCondition(state, ayahRefs);
    } else if (IsSearchKind(kind)) {
        const qsizetype star = value.indexOf(u'*');
        if (star >= 0) {
            value = value.left(star) + value.mid(star + 1);
            openMatches(state, WholeQuranFirstStep(state, value), count, ayahRefs);
        } else {
            ayahRefs = BuildKeyList(state.ResultRecordset, value, NoValue);
            count = ayahRefs == QLatin1String("0") ? 0 : ayahRefs.count(u',') + 1;
        }
        condition = AyahListCondition(state, ayahRefs);
        openWords = true;
    }

    if (kind.left(3) == QLatin1String("Row")) {
        ayahRefs = BuildKeyList(state.ResultRecordset, NoValue, QStringLiteral("AyahRef"));
        condition = AyahListCondition(state, ayahRefs);
        count = state.ResultRecordset.RecordCount();
        openWords = true;
    }
    // The word index never changes while the reader runs, and only word and
    // root pages read these rows, so they are read when first needed.
    if (openWords)
        state.WordRecordset.OpenWhenUsed(WordRowsStatement(ayahRefs), connection);
    return ResultStatement(condition);
}

} // namespace nurivox
