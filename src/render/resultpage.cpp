#include "resultpage.h"

#include "ayahrow.h"
#include "pageframe.h"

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
        // A damaged or locked database is never shown as an empty page.
        if (e.isEngineFailure())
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
QString wordIndexMarking(AppState& state, Marker& marker, const db::Recordset& row, const ResultColumns& col)
{
    db::Recordset& words = state.WordRecordset;
    const QString column = state.LastFilterKind == QLatin1String("Word") ? QStringLiteral("WORD") : QStringLiteral("RootWord");
    db::FilterReset reset(words);
    words.MoveFirst();
    words.Filter(QStringLiteral("(") + column + QStringLiteral(" ='") + db::escapeQuotes(state.LastFilterValue)
        + QStringLiteral("') AND (AyahRef=") + row.Field(col.ayahRef).toString() + QStringLiteral(")"));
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
                text = marker.replaceMarked(text, state.LastFilterValue);
        }
    }
    return text;
}

} // namespace

QString RenderResultPage(AppState& state, Ui& ui, const QString& kind, QString& value, PageFileWriter* file)
{
    // The body is written straight after the head; a long page is too big to
    // copy, and with a page file it goes there in pieces of this many characters.
    constexpr qsizetype PieceSize = 1 << 18;
    QString page;
    attempt("page head", [&] { page = BuildPageHead(state); });
    const qsizetype bodyStart = page.size();
    bool written = false; // some of the body is in the file
    const auto bodyIsEmpty = [&] { return !written && page.size() == bodyStart; };
    attempt("label: please wait", [&] { ui.SetLabelCaption(QStringLiteral(" Please wait...")); });
    qint64 hitCount = 0;
    qint64 shownCount = 0;
    QString statement;
    QString ayahRefs;
    attempt("selection statement", [&] { statement = BuildSelectionQuery(state, kind, value, hitCount, &ayahRefs); });

    db::Recordset& rs = state.ResultRecordset;
    attempt("open result rows", [&] { OpenResultRows(state, kind, statement, ayahRefs); });
    int rows = 0;
    attempt("count result rows", [&] { rows = rs.RecordCount(); });

    if (rows >= 1) {
        attempt("first row", [&] { rs.MoveFirst(); });
        attempt("filter slot 0", [&] { rs.Filter(QStringLiteral("(SortOrderUser='") + QStringLiteral("0") + QStringLiteral("')")); });
        attempt("count slot-0 rows", [&] { shownCount = rs.RecordCount(); });
        attempt("remove slot filter", [&] { rs.Filter(QString()); });
        attempt("first row again", [&] { rs.MoveFirst(); });

        const bool rowCommand = kind.left(3) == QLatin1String("Row");
        const ResultColumns col(rs);
        Marker marker;
        while (!rs.Eof()) {
            bool dataIsNull = false;
            attempt("read Data", [&] { dataIsNull = rs.Field(col.data).isNull(); });
            if (!dataIsNull) {
                QString text;
                if (!rowCommand) {
                    state.LastFilterValue = value;
                    state.LastFilterKind = kind;
                }
                attempt("mark text", [&] {
                    if (state.LastFilterKind == QLatin1String("Root") || state.LastFilterKind == QLatin1String("Word"))
                        text = wordIndexMarking(state, marker, rs, col);
                    else if (IsSearchKind(state.LastFilterKind))
                        text = marker.replaceMarked(rs.Field(col.data).toString(), state.LastFilterValue);
                    else
                        text = rs.Field(col.data).toString();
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
                    AppendAyahRow(page, detailId, label.isEmpty() ? text : text + label, ayahRef, cls, slot, bodyIsEmpty());
                });
                if (file && page.size() >= PieceSize && !bodyIsEmpty()) {
                    file->Write(page);
                    page.resize(0); // keeps its capacity for the next piece
                    written = true;
                }
            }
            if (state.CancelFlag != 0) {
                const Ui::Answer answer = ui.ShowMessage(QStringLiteral("Application is processing the request, do you want to cancel?"),
                    QStringLiteral(".:: Nurivox ::. Program intruptted..."), Ui::YesNo);
                if (answer == Ui::Answer::Yes) {
                    state.CancelFlag = 0;
                    break;
                }
            }
            rs.MoveNext();
        }
        attempt("table end", [&] { AppendTableEnd(page); });
    }

    if (bodyIsEmpty())
        page.clear();
    else
        page += BuildPageFooter();
    attempt("label: result count", [&] {
        ui.SetLabelCaption(QStringLiteral("  Search Result(s): ") + CrLf + QStringLiteral("   ") + QString::number(hitCount)
            + QStringLiteral("/") + QString::number(shownCount));
    });
    return page;
}

} // namespace nurivox
