/*
 * Builds the reader's HTML list pages from the database. query() turns each two-column SQL result
 * into value and caption entries, list() turns entries into a select element, page() wraps one or
 * more lists in a single-strip document that carries the send() and choose() scripts, and save()
 * writes each finished page into the folder, failing when the write cannot be committed.
 * writeListPages queries surahs, paras, roots, words and subjects, collates the Arabic lists, then
 * writes WebSurah.Htm, WebPage.Htm through writeMushafPage, WebWord.Htm, WebSubject.Htm and
 * WebSearch.Htm through writeSearchPage. A chosen option becomes a navigation to an encoded
 * "__Name = value" address.
 */
#include "listpages.h"

#include "fail.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/file/replacingfile.h"
#include "platform/runtime/runtime.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace nurivox::tools {

namespace {

// One option of a list: value is what choosing it sends, caption is what the list shows.
struct Entry {
    QString value;
    QString caption;
};

// Column 0 of each row becomes the value and column 1 the caption, both as strings, kept in the
// order the query returns them; an empty result gives an empty list.
QList<Entry> query(db::Connection& c, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, c);
    QList<Entry> entries;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        entries << Entry {rs.Field(0).toString(), rs.Field(1).toString()};
    return entries;
}

void sortArabic(QList<Entry>& entries)
{
    // Captions are compared by Arabic collation; where the collator finds two captions equal,
    // plain code-point order breaks the tie, so captions differing only in what the collator
    // ignores still come out in one fixed order.
    QCollator collator {QLocale(QLocale::Arabic)};
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = collator.compare(a.caption, b.caption);
        return c != 0 ? c < 0 : a.caption < b.caption;
    });
}

// Every page is one strip about 40 pixels high: the lists stand side by side.
QString page(const QString& title, const QString& direction, const QString& body)
{
    // One arg() call fills %1 to %4 in a single pass, so a % inside the escaped title or the body
    // is not substituted again; the CSS percent signs ("100%;") are followed by no digit, so arg()
    // leaves them alone. %1 is "ar" only for "rtl" and "en" otherwise, and the body goes in
    // unescaped, so it must already be markup whose text is escaped, as list() produces.
    return QStringLiteral(R"HTML(<!DOCTYPE html>
<html lang="%1" dir="%2">
<head>
<meta charset="utf-8">
<title>%3</title>
<style>
html, body { margin: 0; padding: 0; height: 100%; overflow: hidden; background: #eef5ee; }
body { font: 13px "DejaVu Sans", sans-serif; color: #2f4f4f; }
.bar { display: flex; gap: 6px; align-items: center; height: 100%; padding: 0 6px; box-sizing: border-box; }
select, input, button { height: 26px; font: inherit; box-sizing: border-box; border: 1px solid #9fbf9f; border-radius: 3px; background: white; }
select { flex: 1 1 0; min-width: 0; padding: 0 2px; }
select.arabic { font: 16px Amiri, serif; }
/* Three lists share the surah strip, each by the width of its longest caption. */
#cmbSurah { flex-grow: 4.6; } #cmbParah { flex-grow: 2.6; } #cmbRoot { flex-grow: 2.2; }
/* The mushaf's three lists share what is left of the top row: a narrower face, and each as wide as its longest entry
   ("Page 604 · 112:1") where the row has the room, so that the entry chosen is shown whole. */
#cmbPage, #cmbHizb, #cmbRuku { flex: 1 1 auto; font-stretch: condensed; padding: 0; }
input { flex: 3 1 0; min-width: 0; padding: 0 6px; }
button { flex: 0 0 auto; padding: 0 12px; background: #dcf3dc; cursor: pointer; }
</style>
<script>
// Every choice is a navigation to "__Name = value"; the reader catches it.
// Encoded whole, so that a value holding ?, # or % arrives as written.
function send(name, value) { window.location.href = encodeURIComponent('__' + name + ' = ' + value); }
function choose(name, list) { if (list.selectedIndex > 0) send(name, list.options[list.selectedIndex].value); }
</script>
</head>
<body>
<div class="bar">
%4
</div>
</body>
</html>
)HTML")
        .arg(direction == QLatin1String("rtl") ? QStringLiteral("ar") : QStringLiteral("en"), direction, runtime::HtmlEscaped(title), body);
}

// id and command go into the markup unescaped, and command also inside a single-quoted JavaScript
// string in onchange, so both must be plain identifiers; arabic adds the class that gives the list
// the Arabic face.
QString list(
    const QString& id, const QString& command, const QString& title, const QString& prompt, const QList<Entry>& entries, bool arabic)
{
    // The first option has an empty value and shows the prompt; choose() ignores selectedIndex 0,
    // so picking the prompt again sends nothing.
    QString s = QStringLiteral("<select id=\"%1\" title=\"%2\" onchange=\"choose('%3', this)\"%4>\n<option value=\"\">%5</option>\n")
                    .arg(id, runtime::HtmlEscaped(title), command, arabic ? QStringLiteral(" class=\"arabic\"") : QString(),
                        runtime::HtmlEscaped(prompt));
    // Values and captions are escaped, so a quote or angle bracket from the database cannot end
    // the attribute or the option early.
    for (const Entry& e : entries)
        s += QStringLiteral("<option value=\"%1\">%2</option>\n").arg(runtime::HtmlEscaped(e.value), runtime::HtmlEscaped(e.caption));
    s += QStringLiteral("</select>");
    return s;
}

// The text is written as UTF-8, matching the meta charset of page(); a non-empty reason from
// tryCommit is taken as failure, and the message names only the file, not the folder.
void save(const QString& folder, const QString& name, const QString& text)
{
    file::ReplacingFile f(QDir(folder).filePath(name));
    f.write(text.toUtf8());
    if (const QString reason = f.tryCommit(); !reason.isEmpty())
        fail(QStringLiteral("cannot write %1: %2").arg(name, reason));
}

// The mushaf's pages, hizb quarters and rukus.
void writeMushafPage(db::Connection& c, const QString& folder)
{
    // The mushaf's divisions, each with the surah and ayah it begins at.
    const auto divisions = [&c](const char* column, const QString& caption) {
        // For each value of column the subquery picks the place row with the lowest AyahRef, the
        // division's first ayah, and the join adds its surah and ayah, so page 604 beginning at
        // 112:1 reads "Page 604 · 112:1". column fills all three %1 places and caption is an SQL
        // expression; both are inserted raw, so only literals from this file may be passed.
        return query(c,
            QStringLiteral("SELECT p.%1, %2 || ' · ' || a.SurahNo || ':' || a.AyahNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON "
                           "a.AyahRef = p.AyahRef WHERE p.AyahRef = (SELECT MIN(q.AyahRef) FROM MD_AyahPlace_TAB q WHERE q.%1 = p.%1) "
                           "ORDER BY p.%1")
                .arg(QLatin1String(column), caption));
    };
    // An empty place table gives empty lists, and the page then shows only the three prompts.
    const QList<Entry> pages = divisions("PageNo", QStringLiteral("'Page ' || p.PageNo"));
    // A hizb has four quarters, each named by the mark it begins at: "Hizb 3"
    // (the hizb's own mark), "Hizb 3 ¼", "Hizb 3 ½" and "Hizb 3 ¾". The list
    // says "Hizb 3" for the whole hizb, its four quarters ("9-12"), and each
    // fraction for the quarter that begins at its mark.
    QList<Entry> hizbs = divisions("HizbQuarterNo",
        QStringLiteral("'Hizb ' || ((p.HizbQuarterNo - 1) / 4 + 1) || CASE (p.HizbQuarterNo - 1) % 4 WHEN 1 THEN ' ¼' WHEN 2 THEN "
                       "' ½' WHEN 3 THEN ' ¾' ELSE '' END"));
    // The SQL caption for quarter 10 is traced as (10 - 1) / 4 + 1 = 3 and (10 - 1) % 4 = 1,
    // giving "Hizb 3 ¼"; integer division keeps the hizb number exact.
    for (Entry& hizb : hizbs) {
        const int quarter = hizb.value.toInt();
        // Only the first quarter of each hizb has its value widened; a value toInt cannot read
        // becomes 0, and (0 - 1) % 4 is -1 in C++, so such an entry is left as it is.
        if ((quarter - 1) % 4 == 0)
            hizb.value = QStringLiteral("%1-%2").arg(quarter).arg(quarter + 3);
    }
    const QList<Entry> rukus = divisions("RukuNo", QStringLiteral("'Ruku ' || p.RukuNo"));
    // All three mushaf lists share one left-to-right strip, in the order page, hizb, ruku, which
    // the CSS ids cmbPage, cmbHizb and cmbRuku size.
    save(folder, QStringLiteral("WebPage.Htm"),
        page(QStringLiteral("Mushaf pages, hizb quarters and rukus"), QStringLiteral("ltr"),
            list(QStringLiteral("cmbPage"), QStringLiteral("Page"), QStringLiteral("Read a page of the mushaf (the common Madani print)"),
                QStringLiteral("Page"), pages, false)
                + QLatin1Char('\n')
                + list(QStringLiteral("cmbHizb"), QStringLiteral("Hizb"), QStringLiteral("Read a hizb or a quarter of a hizb"),
                    QStringLiteral("Hizb"), hizbs, false)
                + QLatin1Char('\n')
                + list(QStringLiteral("cmbRuku"), QStringLiteral("Ruku"), QStringLiteral("Read a ruku"), QStringLiteral("Ruku"), rukus,
                    false)));
}

// The search box and where it searches.
void writeSearchPage(const QString& folder)
{
    // The body's script calls send(), which only the head written by page() defines, so this body
    // works only inside page().
    save(folder, QStringLiteral("WebSearch.Htm"),
        page(QStringLiteral("Search"), QStringLiteral("ltr"),
            QStringLiteral(R"HTML(<input id="T1" type="search" dir="auto" placeholder="Search…"
 title="At least 3 letters. A * in the keyword (*mercy) always searches the whole Quran."
 onkeydown="if (event.key === 'Enter') search();">
<select id="cmbScope" style="flex: none" title="Where to search: every text of the whole Quran, or the ayahs of the page on show">
<option value="quran">in the whole Quran</option>
<option value="page">in this page</option>
</select>
<button type="button" title="Search where the list says" onclick="search()">Search</button>
<script>
// The whole Quran is searched by a keyword with a *, the page on show by
// one without: the scope only adds the * the keyword does not hold yet.
function search() {
  var text = document.getElementById('T1').value;
  if (text.trim() === '') return;
  var wholeQuran = document.getElementById('cmbScope').value === 'quran';
  send('Search', wholeQuran && text.indexOf('*') < 0 ? '*' + text : text);
}
</script>)HTML")));
}

} // namespace

// Surahs and paras come from the distinct numbers in MD_Ayah_TAB, so only divisions the content
// holds appear. The page suffix comes from the place row of the division's lowest AyahRef; since '
// · p. ' || NULL is NULL in SQL, COALESCE turns a missing place into an empty suffix, and the LEFT
// JOIN keeps a surah without a catalogue name as its number alone.
void writeListPages(db::Connection& c, const QString& folder)
{
    // Surahs by number with their names where the catalogue has them. In the
    // right-to-left list the point between the number and a right-to-left
    // name took the list's direction and was drawn before the number (".1");
    // left-to-right marks on both sides of "1." make it one left-to-right
    // piece, drawn as "1." at the start of the caption.
    // Where the content knows the mushaf's pages, a surah and a para name the page they begin on.
    QList<Entry> surahs = query(c,
        QStringLiteral(
            "SELECT a.SurahNo, char(8206) || a.SurahNo || '.' || char(8206) || ' ' || COALESCE(s.Surah, '') || COALESCE(' · p. ' || "
            "(SELECT p.PageNo FROM MD_Ayah_TAB f JOIN MD_AyahPlace_TAB p ON p.AyahRef = f.AyahRef WHERE f.SurahNo = a.SurahNo ORDER "
            "BY f.AyahRef LIMIT 1), '') FROM (SELECT DISTINCT SurahNo FROM MD_Ayah_TAB) a LEFT JOIN MD_Surah_TAB s ON s.SurahNo = "
            "a.SurahNo ORDER BY a.SurahNo"));
    // The same page suffix as the surahs; paras have no name table, so the caption is "Para N"
    // with the page where one is known.
    QList<Entry> paras = query(c,
        QStringLiteral("SELECT a.ParahNo, 'Para ' || a.ParahNo || COALESCE(' · p. ' || (SELECT p.PageNo FROM MD_Ayah_TAB f JOIN "
                       "MD_AyahPlace_TAB p ON p.AyahRef = f.AyahRef WHERE f.ParahNo = a.ParahNo ORDER BY f.AyahRef LIMIT 1), '') FROM "
                       "(SELECT DISTINCT ParahNo FROM MD_Ayah_TAB) a ORDER BY a.ParahNo"));
    // Value and caption are both the root, so DISTINCT drops repeated roots; the SQL sets no order
    // because sortArabic orders them next, and content without roots leaves a list holding only
    // its prompt.
    QList<Entry> roots
        = query(c, QStringLiteral("SELECT DISTINCT RootWord, RootWord FROM RF_Word_TAB WHERE RootWord IS NOT NULL AND RootWord <> ''"));
    QList<Entry> words = query(c, QStringLiteral("SELECT DISTINCT Word, Word FROM RF_Word_TAB WHERE Word IS NOT NULL AND Word <> ''"));
    // A subject with no name row is captioned "Subject N"; ORDER BY 2 sorts by that caption in
    // SQL's own order, not by the Arabic collator.
    QList<Entry> subjects = query(c,
        QStringLiteral(
            "SELECT s.SubjectID, COALESCE(n.Subject, 'Subject ' || s.SubjectID) FROM (SELECT DISTINCT SubjectID FROM RF_Subject_TAB) s "
            "LEFT JOIN RF_SubjectName_TAB n ON n.SubjectID = s.SubjectID ORDER BY 2"));
    // Only roots and words are collated; surahs, paras and subjects keep the order their queries
    // give.
    sortArabic(roots);
    sortArabic(words);

    // Of the three lists in this right-to-left strip only the root list is marked arabic; the
    // surah and para captions keep the default face.
    save(folder, QStringLiteral("WebSurah.Htm"),
        page(QStringLiteral("Surah, para and root"), QStringLiteral("rtl"),
            list(
                QStringLiteral("cmbSurah"), QStringLiteral("Surah"), QStringLiteral("Read a surah"), QStringLiteral("Surah"), surahs, false)
                + QLatin1Char('\n')
                + list(QStringLiteral("cmbParah"), QStringLiteral("Parah"), QStringLiteral("Read a para (juz)"), QStringLiteral("Para"),
                    paras, false)
                + QLatin1Char('\n')
                + list(QStringLiteral("cmbRoot"), QStringLiteral("Root"), QStringLiteral("Every ayah with a word of this root"),
                    QStringLiteral("Root"), roots, true)));
    // The mushaf page is written here, so its queries run after the surah page has been saved; a
    // failure in them leaves WebSurah.Htm already written.
    writeMushafPage(c, folder);
    // The word list alone fills its strip and uses the Arabic face.
    save(folder, QStringLiteral("WebWord.Htm"),
        page(QStringLiteral("Words"), QStringLiteral("rtl"),
            list(QStringLiteral("cmbWord"), QStringLiteral("Word"), QStringLiteral("Every ayah with this word"), QStringLiteral("Word"),
                words, true)));
    // The subject page is left-to-right, as its captions and its prompt are English.
    save(folder, QStringLiteral("WebSubject.Htm"),
        page(QStringLiteral("Subjects"), QStringLiteral("ltr"),
            list(QStringLiteral("cmbSubject"), QStringLiteral("Subject"), QStringLiteral("Every ayah on this subject"),
                QStringLiteral("Choose a subject"), subjects, false)));
    // The search page needs no database, so it is written last from fixed markup alone.
    writeSearchPage(folder);
}

} // namespace nurivox::tools
