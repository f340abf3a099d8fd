#include "resultpage.h"

#include "ayahrow.h"
#include "pageframe.h"

#include "platform/db/criteria.h"
#include "platform/db/quoting.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "queries/selectionquery.h"
#include "text/arabicforms.h"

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

// The searched word marked in bold red where it stands in a text, in the
// text's own letters and letter case (never the word as typed in their
// place). Made once per word rather than once per row.
class Marker {
public:
    // Every place of word in text, letter case aside.
    QString markExact(const QString& text, const QString& word)
    {
        use(word);
        return m_finder->wrapEach(text, m_open, m_close);
    }

    // As markExact; and a word in the Arabic script is found in an Arabic
    // text's search form (without its diacritics, tatweel and alef forms,
    // as the whole-Quran search finds it there), and the letters it stands
    // on in the text are marked with their marks.
    QString markSearched(const QString& text, const QString& word)
    {
        use(word);
        if (!m_wordIsArabic || std::none_of(text.begin(), text.end(), [](QChar c) { return text::IsArabicScript(c.unicode()); }))
            return m_finder->wrapEach(text, m_open, m_close);
        const text::FoldedText folded = text::ArabicSearchFormWithPlaces(text);
        QString result;
        qsizetype copied = 0;
        for (qsizetype at = m_foldedFinder->indexIn(folded.text, 0); at >= 0;
             at = m_foldedFinder->indexIn(folded.text, at + m_foldedFinder->size())) {
            const qsizetype start = folded.from[static_cast<size_t>(at)];
            qsizetype end = folded.from[static_cast<size_t>(at + m_foldedFinder->size() - 1)] + 1;
            while (end < text.size() && text::IsDroppedArabic(text[end]))
                ++end; // the last letter's own marks
            if (start < copied)
                continue;
            result.append(QStringView(text).sliced(copied, start - copied))
                .append(m_open)
                .append(QStringView(text).sliced(start, end - start))
                .append(m_close);
            copied = end;
        }
        if (result.isNull())
            return text;
        return result.append(QStringView(text).sliced(copied));
    }

private:
    void use(const QString& word)
    {
        if (m_finder && word == m_word)
            return;
        m_word = word;
        m_finder.emplace(word);
        m_wordIsArabic = std::any_of(word.begin(), word.end(), [](QChar c) { return text::IsArabicScript(c.unicode()); });
        m_foldedFinder.emplace(text::ArabicSearchFormWithPlaces(word).text);
    }

    const QString m_open = QStringLiteral("<B><FONT COLOR=\"red\">");
    const QString m_close = QStringLiteral("</FONT></B>");
    QString m_word;
    bool m_wordIsArabic = false;
    std::optional<runtime::NoCaseFinder> m_finder;
    std::optional<runtime::NoCaseFinder> m_foldedFinder;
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

// Marks the matched word of a word, root or lemma page in one result row: the two
// Arabic masters through the word index's own spelling of each matched word,
// every other master through the filter value itself.
QString wordIndexMarking(
    CommandKind kind, const QString& filterValue, db::Recordset& words, Marker& marker, const db::Recordset& row, const ResultColumns& col)
{
    const QString column = kind == CommandKind::Word ? QStringLiteral("WORD")
        : kind == CommandKind::Lemma                 ? QStringLiteral("Lemma")
                                                     : QStringLiteral("RootWord");
    db::FilterReset reset(words);
    words.MoveFirst();
    words.Filter(
        db::Condition::Equals(column, filterValue) && db::Condition::Equals(QStringLiteral("AyahRef"), row.Field(col.ayahRef).toString()));
    QString text;
    if (words.RecordCount() > 0) {
        text = row.Field(col.data).toString();
        const QString master = row.Field(col.masterSysTerm).toString().toUpper();
        for (; !words.Eof(); words.MoveNext()) {
            if (master == QLatin1String("TESSARVOLIN"))
                text = marker.markExact(text, words.Field(QStringLiteral("Word_RU")).toString());
            else if (master == QLatin1String("TESSARVENDA"))
                text = marker.markExact(text, words.Field(QStringLiteral("Word_IP")).toString());
            else
                text = marker.markExact(text, filterValue);
        }
    }
    return text;
}

// Appends one result row to a page: its text marked by the filter behind
// the page, the ayah's label in slot 0, the row's table and cell. Every step
// that fails is skipped (see attempt).
class RowWriter {
public:
    RowWriter(const db::Recordset& rows, CommandKind filterKind, const QString& filterValue, db::Recordset& words)
        : m_col(rows), m_kind(filterKind), m_value(filterValue), m_words(words)
    {
    }
    const ResultColumns& columns() const { return m_col; }

    // The row's Data is Null: it writes nothing.
    bool dataIsNull(const db::Recordset& rs) const
    {
        bool isNull = false;
        attempt("read Data", [&] { isNull = rs.Field(m_col.data).isNull(); });
        return isNull;
    }

    // The row's display slot, or -1 when it cannot be read.
    qint16 slot(const db::Recordset& rs) const
    {
        qint16 n = -1;
        attempt("row slot", [&] { n = runtime::ToInt16(rs.Field(m_col.slot).toDouble()); });
        return n;
    }

    void write(QString& page, const db::Recordset& rs, bool isFirst)
    {
        QString text;
        attempt("mark text", [&] {
            switch (m_kind) {
            case CommandKind::Root:
            case CommandKind::Lemma:
            case CommandKind::Word:
                text = wordIndexMarking(m_kind, m_value, m_words, m_marker, rs, m_col);
                break;
            case CommandKind::Search:
                text = m_marker.markSearched(rs.Field(m_col.data).toString(), m_value);
                break;
            default:
                text = rs.Field(m_col.data).toString();
                break;
            }
        });
        attempt("unmarked text", [&] {
            if (runtime::IsBlank(text))
                text = rs.Field(m_col.data).toString();
        });
        QString label;
        attempt("ayah label", [&] {
            const db::Value& slot = rs.Field(m_col.slot);
            if (!slot.isNull() && slot.toDouble() == 0)
                label = QStringLiteral(" {") + rs.Field(m_col.surahNo).toString() + QStringLiteral(":") + rs.Field(m_col.ayahNo).toString()
                    + QStringLiteral("}");
        });
        QString cls;
        attempt("row class", [&] { cls = QStringLiteral("CSS") + rs.Field(m_col.slot).toString(); });
        attempt("ayah row", [&] {
            // Every field is read before anything is appended, so a
            // failing one leaves no half row.
            const QString detailId = rs.Field(m_col.detailId).toString();
            const QString ayahRef = rs.Field(m_col.ayahRef).toString();
            const qint16 slot = runtime::ToInt16(rs.Field(m_col.slot).toDouble());
            AppendAyahRow(page, detailId, label.isEmpty() ? text : text + label, ayahRef, cls, slot, isFirst);
        });
    }

private:
    ResultColumns m_col;
    CommandKind m_kind;
    QString m_value;
    db::Recordset& m_words;
    Marker m_marker;
};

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

// The first ayahs of a long page, made from a statement of their own before
// the page's rows are all read: the page's head and the rows of the first
// ayahs of the list, which are the page's first rows, marked as the page
// will be. Empty when the list is short (the page itself is quick) or the
// rows cannot be read.
QString firstScreen(
    SelectionContext& context, const QString& head, const QString& ayahRefs, CommandKind filterKind, const QString& filterValue)
{
    QStringList first;
    bool longer = false;
    for (const QStringView ref : QStringView(ayahRefs).split(u',')) {
        const QString key = ref.toString();
        if (!first.isEmpty() && first.last() == key)
            continue;
        if (first.size() == FirstScreenAyahs) {
            longer = true;
            break;
        }
        first << key;
    }
    if (!longer)
        return {};
    QString page;
    attempt("first screen", [&] {
        db::Recordset rs;
        rs.Open(AyahListStatement(context.selectedMasterIds, first.join(u',')), context.connection);
        RowWriter writer(rs, filterKind, filterValue, context.page.WordRecordset);
        QString body;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (!writer.dataIsNull(rs))
                writer.write(body, rs, body.isEmpty());
        }
        if (!body.isEmpty())
            page = head + body;
    });
    return page;
}

} // namespace

namespace {

// "  <words>: \r\n   <hits>/<shown>", the words in the reader's language.
TranslatedText countsCaption(const TranslatedText& words, qint64 hitCount, qint64 shownCount)
{
    return QStringLiteral("  ") + words + QStringLiteral(" ") + CrLf + QStringLiteral("   ") + QString::number(hitCount)
        + QStringLiteral("/") + QString::number(shownCount);
}

} // namespace

TranslatedText ResultCaption(qint64 hitCount, qint64 shownCount)
{
    return countsCaption(TranslatedText::translate("ResultPage", "Search Result(s):"), hitCount, shownCount);
}

TranslatedText StoppedCaption(qint64 hitCount, qint64 shownCount)
{
    return countsCaption(TranslatedText::translate("ResultPage", "Page stopped:"), hitCount, shownCount);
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
    attempt("label: please wait", [&] { events.Caption(QStringLiteral(" ") + TranslatedText::translate("ResultPage", "Please wait...")); });
    qint64 hitCount = 0;
    qint64 shownCount = 0;
    qint64 ayahsRendered = 0;
    QString statement;
    QString ayahRefs;
    attempt("selection statement", [&] { statement = BuildSelectionQuery(context, command, value, hitCount, &ayahRefs); });
    // A row command draws the page on show again, hit count and all (not its
    // number of rows, which the masters switched on change).
    if (command.kind == CommandKind::Row)
        hitCount = shown.HitCount;
    if (events.Superseded())
        throw Error(Error::Kind::Interrupted, QStringLiteral("a newer command came before the rows were read"));
    // A long page's first screen goes to the view before its rows are all read.
    bool firstAyahsShown = false;
    if (events.WantsFirstAyahs() && !ayahRefs.isEmpty()) {
        const bool keepsFilter = command.kind == CommandKind::Row;
        const QString start = firstScreen(
            context, page, ayahRefs, keepsFilter ? shown.LastFilterKind : command.kind, keepsFilter ? shown.LastFilterValue : value);
        if (!start.isEmpty()) {
            firstAyahsShown = true;
            events.FirstAyahs(start);
        }
    }

    db::Recordset& rs = shown.ResultRecordset;
    attempt("open result rows", [&] { OpenResultRows(context, command.kind, statement, ayahRefs); });
    // From here on these rows are the page on show, whatever comes.
    shown.HitCount = hitCount;
    int rows = 0;
    attempt("count result rows", [&] { rows = rs.RecordCount(); });

    if (rows >= 1) {
        attempt("first row", [&] { rs.MoveFirst(); });
        attempt("filter slot 0", [&] { rs.Filter(db::Condition::Equals(QStringLiteral("SortOrderUser"), QStringLiteral("0"))); });
        attempt("count slot-0 rows", [&] { shownCount = rs.RecordCount(); });
        attempt("remove slot filter", [&] { rs.Filter(QString()); });
        attempt("first row again", [&] { rs.MoveFirst(); });

        noteLastFilter(shown, ResultColumns(rs), command, value);
        RowWriter writer(rs, shown.LastFilterKind, shown.LastFilterValue, shown.WordRecordset);
        // From here on the rows are the page on show: a newer command that
        // stops a read still to come (the word rows) ends the page as
        // superseded, not as failed.
        try {
            while (!rs.Eof()) {
                if (events.Superseded()) {
                    result.superseded = true;
                    break;
                }
                if (!writer.dataIsNull(rs)) {
                    if (writer.slot(rs) == 0) {
                        // The view shows the first screen while the rest is made.
                        if (!firstAyahsShown && !bodyIsEmpty() && (ayahsRendered >= FirstScreenAyahs || page.size() >= PieceSize)) {
                            firstAyahsShown = true;
                            if (events.WantsFirstAyahs())
                                events.FirstAyahs(page);
                        }
                        ++ayahsRendered;
                    }
                    writer.write(page, rs, bodyIsEmpty());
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
        } catch (const Error& e) {
            if (e.kind() != Error::Kind::Interrupted)
                throw;
            result.superseded = true;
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
