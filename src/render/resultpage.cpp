#include "resultpage.h"

#include "ayahrow.h"
#include "pageframe.h"

#include "platform/db/criteria.h"
#include "platform/db/quoting.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "queries/selectionquery.h"

#include <optional>

namespace nurivox {

namespace {

// A render always produces a page: each step that can fail goes through
// attempt(), which skips it without a word to the user, leaving what it was
// to set unchanged, and the render goes on with the next step. What it
// skipped is logged under nurivox.render.
template <typename Step>
bool attempt(const char* what, Step&& step)
{
    try {
        step();
        return true;
    } catch (const Error& e) {
        // A damaged or locked database is never shown as an empty page, and
        // a render a newer command stopped goes no further.
        if (e.isEngineFailure() || e.kind() == Error::Kind::Interrupted)
            throw;
        logSwallowed(lcRender(), what, e);
        return false;
    } catch (const std::exception& e) {
        logSwallowed(lcRender(), what, e);
        return false;
    }
}

// The searched word marked, made once per word rather than once per row.
class Marker {
public:
    QString replaceMarked(const QString& text, const QString& word)
    {
        if (!m_replacer || word != m_word) {
            m_word = word;
            m_replacer.emplace(word, MarkupText(word, BoldRed, 0));
        }
        return m_replacer->apply(text);
    }

private:
    QString m_word;
    std::optional<runtime::NoCaseReplacer> m_replacer;
};

// The result row's columns, looked up once per page; -1 for a missing one,
// which makes every step that reads it fail.
struct ResultColumns {
    int data = -1, slot = -1, surahNo = -1, ayahNo = -1, detailId = -1, ayahRef = -1, masterSysTerm = -1;

    explicit ResultColumns(const db::Recordset& rs)
    {
        const auto find = [&](const char* name) { return rs.HasField(QLatin1String(name)) ? rs.FieldIndex(QLatin1String(name)) : -1; };
        data = find("Data");
        slot = find("SortOrderUser");
        surahNo = find("SurahNo");
        ayahNo = find("ayahno");
        detailId = find("DetailID");
        ayahRef = find("AyahRef");
        masterSysTerm = find("SysTerm_Master");
    }
};

// Marks the matched word of a word or root page in one result row: the two
// Arabic masters through the word index's own spelling of each matched word,
// every other master through the filter value itself.
QString wordIndexMarking(const ShownPage& page, db::Recordset& words, Marker& marker, const db::Recordset& row, const ResultColumns& col)
{
    const QString column = page.LastFilterKind == CommandKind::Word ? QStringLiteral("WORD") : QStringLiteral("RootWord");
    db::FilterReset reset(words);
    words.MoveFirst();
    words.Filter(db::Condition::Equals(column, page.LastFilterValue)
        && db::Condition::Equals(QStringLiteral("AyahRef"), row.Field(col.ayahRef).toString()));
    QString text;
    if (words.RecordCount() > 0) {
        text = row.Field(col.data).toString();
        const QString master = row.Field(col.masterSysTerm).toString().toUpper();
        for (; !words.Eof(); words.MoveNext()) {
            if (master == QLatin1String("TESSARVOLIN"))
                text = marker.replaceMarked(text, words.Field(QStringLiteral("Word_RU")).toString());
            else if (master == QLatin1String("TESSARVENDA"))
                text = marker.replaceMarked(text, words.Field(QStringLiteral("Word_IP")).toString());
            else
                text = marker.replaceMarked(text, page.LastFilterValue);
        }
    }
    return text;
}

// The filter whose marking the page carries is written from the first row
// with a non-Null Data on (a row command keeps the one before): a page with
// no such row leaves the last filter as it was.
void noteLastFilter(ShownPage& page, const ResultColumns& col, const Command& command, const QString& value)
{
    if (command.kind == CommandKind::Row)
        return;
    db::Recordset rows = page.ResultRecordset.Clone();
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        bool dataIsNull = false;
        attempt("read Data", [&] { dataIsNull = rows.Field(col.data).isNull(); });
        if (!dataIsNull) {
            page.LastFilterKind = command.kind;
            page.LastFilterValue = value;
            return;
        }
    }
}

// Enough ayahs for the first screen of the view.
constexpr int FirstScreenAyahs = 12;

} // namespace

QString ResultCaption(qint64 hitCount, qint64 shownCount)
{
    return QStringLiteral("  Search Result(s): ") + CrLf + QStringLiteral("   ") + QString::number(hitCount) + QStringLiteral("/")
        + QString::number(shownCount);
}

QString StoppedCaption(qint64 hitCount, qint64 shownCount)
{
    return QStringLiteral("  Page stopped: ") + CrLf + QStringLiteral("   ") + QString::number(hitCount) + QStringLiteral("/")
        + QString::number(shownCount);
}

RenderedPage RenderResultPage(SelectionContext& context, PageEvents& events, const Command& command, QString& value, PageFileWriter* file)
{
    // The body is written straight after the head; a long page is too big to
    // copy, and with a page file it goes there in pieces of this many characters.
    constexpr qsizetype PieceSize = 1 << 18;
    ShownPage& shown = context.page;
    RenderedPage result;
    QString& page = result.text;
    attempt("page head", [&] {
        db::Recordset masters;
        masters.Open(db::ResultData(context.masters.copy()));
        page = BuildPageHead(masters);
    });
    const qsizetype bodyStart = page.size();
    bool written = false; // some of the body is in the file
    const auto bodyIsEmpty = [&] { return !written && page.size() == bodyStart; };
    attempt("label: please wait", [&] { events.Caption(QStringLiteral(" Please wait...")); });
    qint64 hitCount = 0;
    qint64 shownCount = 0;
    qint64 ayahsRendered = 0;
    QString statement;
    QString ayahRefs;
    attempt("selection statement", [&] { statement = BuildSelectionQuery(context, command, value, hitCount, &ayahRefs); });
    if (events.Superseded())
        throw Error(Error::Kind::Interrupted, QStringLiteral("a newer command came before the rows were read"));

    db::Recordset& rs = shown.ResultRecordset;
    attempt("open result rows", [&] { OpenResultRows(context, command.kind, statement, ayahRefs); });
    // From here on these rows are the page on show, whatever comes.
    int rows = 0;
    attempt("count result rows", [&] { rows = rs.RecordCount(); });

    if (rows >= 1) {
        attempt("first row", [&] { rs.MoveFirst(); });
        attempt("filter slot 0", [&] { rs.Filter(db::Condition::Equals(QStringLiteral("SortOrderUser"), QStringLiteral("0"))); });
        attempt("count slot-0 rows", [&] { shownCount = rs.RecordCount(); });
        attempt("remove slot filter", [&] { rs.Filter(QString()); });
        attempt("first row again", [&] { rs.MoveFirst(); });

        const ResultColumns col(rs);
        noteLastFilter(shown, col, command, value);
        Marker marker;
        bool firstAyahsShown = false;
        while (!rs.Eof()) {
            if (events.Superseded()) {
                result.superseded = true;
                break;
            }
            bool dataIsNull = false;
            attempt("read Data", [&] { dataIsNull = rs.Field(col.data).isNull(); });
            if (!dataIsNull) {
                QString text;
                attempt("mark text", [&] {
                    switch (shown.LastFilterKind) {
                    case CommandKind::Root:
                    case CommandKind::Word:
                        text = wordIndexMarking(shown, shown.WordRecordset, marker, rs, col);
                        break;
                    case CommandKind::Search:
                        text = marker.replaceMarked(rs.Field(col.data).toString(), shown.LastFilterValue);
                        break;
                    default:
                        text = rs.Field(col.data).toString();
                        break;
                    }
                });
                attempt("unmarked text", [&] {
                    if (runtime::IsBlank(text))
                        text = rs.Field(col.data).toString();
                });
                QString label;
                attempt("ayah label", [&] {
                    const db::Value& slot = rs.Field(col.slot);
                    if (!slot.isNull() && slot.toDouble() == 0)
                        label = QStringLiteral(" {") + rs.Field(col.surahNo).toString() + QStringLiteral(":")
                            + rs.Field(col.ayahNo).toString() + QStringLiteral("}");
                });
                QString cls;
                attempt("row class", [&] { cls = QStringLiteral("CSS") + rs.Field(col.slot).toString(); });
                attempt("ayah row", [&] {
                    // Every field is read before anything is appended, so a
                    // failing one leaves no half row.
                    const QString detailId = rs.Field(col.detailId).toString();
                    const QString ayahRef = rs.Field(col.ayahRef).toString();
                    const qint16 slot = runtime::ToInt16(rs.Field(col.slot).toDouble());
                    if (slot == 0) {
                        // The view shows the first screen while the rest is made.
                        if (!firstAyahsShown && !bodyIsEmpty() && (ayahsRendered >= FirstScreenAyahs || page.size() >= PieceSize)) {
                            firstAyahsShown = true;
                            events.FirstAyahs(page);
                        }
                        ++ayahsRendered;
                    }
                    AppendAyahRow(page, detailId, label.isEmpty() ? text : text + label, ayahRef, cls, slot, bodyIsEmpty());
                });
                if (file && page.size() >= PieceSize && !bodyIsEmpty() && firstAyahsShown) {
                    file->Write(page);
                    page.resize(0); // keeps its capacity for the next piece
                    written = true;
                }
            }
            if (events.StopHere()) {
                result.stopped = true;
                break;
            }
            rs.MoveNext();
        }
        attempt("table end", [&] { AppendTableEnd(page); });
    }

    if (bodyIsEmpty())
        page.clear();
    else
        page += BuildPageFooter();
    result.ayahsShown = ayahsRendered;
    result.ayahsInAll = shownCount;
    if (result.superseded)
        return result;
    attempt("label: result count",
        [&] { events.Caption(result.stopped ? StoppedCaption(hitCount, ayahsRendered) : ResultCaption(hitCount, shownCount)); });
    return result;
}

} // namespace nurivox
