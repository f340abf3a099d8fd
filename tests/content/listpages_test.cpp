/*
 * Checks the HTML list pages in a content folder against the DIC.DAT database in that same folder.
 * options() pulls value and caption pairs out of one select element with a regular expression.
 * distinct() reads the first column of a query into strings. expectOneEntryPerValue() compares the
 * two as sorted lists once the empty first entry is set aside. checkPages() runs these checks on
 * both the small fixture folder and the demo folder, and the other tests look at the captions
 * themselves: their order, how numbers read in a right-to-left list, and where each division of
 * the mushaf begins.
 */
#include "testfolder.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nurivox::db;

namespace {

// The options of one list: value and caption, entry 0 included.
QList<QPair<QString, QString>> options(const QString& page, const QString& id)
{
    // The closing tag is searched for from the select's own opening tag, so the options of a later
    // select are never picked up.
    const qsizetype start = page.indexOf(QStringLiteral("<select id=\"%1\"").arg(id));
    const qsizetype end = page.indexOf(QStringLiteral("</select>"), start);
    QList<QPair<QString, QString>> entries;
    // A missing select gives an empty list rather than an error, so callers decide with ASSERT
    // whether that is fatal.
    if (start < 0 || end < 0)
        return entries;
    // Only options written exactly as value then caption, with no other attributes and no markup
    // in the caption, are matched. An option written any other way is skipped without notice.
    static const QRegularExpression option(QStringLiteral("<option value=\"([^\"]*)\">([^<]*)</option>"));
    auto it = option.globalMatch(page.mid(start, end - start));
    while (it.hasNext()) {
        const auto m = it.next();
        entries << qMakePair(m.captured(1), m.captured(2));
    }
    return entries;
}

// Rows come back in whatever order the query yields, so callers must sort before comparing.
QStringList distinct(Connection& c, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, c);
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext())
        values << rs.Field(0).toString();
    return values;
}

// values is taken by copy because it is sorted here. Both sides are compared as sorted lists, so
// order on the page does not matter. Because DISTINCT yields each value once, a value the page
// lists twice still makes the lists differ.
void expectOneEntryPerValue(const QString& page, const QString& id, const QString& command, QStringList values)
{
    auto entries = options(page, id);
    ASSERT_FALSE(entries.isEmpty()) << id.toStdString();
    // Entry 0 carries an empty value so that picking it sends nothing. It is removed before
    // comparing so it is not matched against a database value.
    EXPECT_EQ(entries.first().first, QString()) << "entry 0 sends nothing";
    entries.removeFirst();
    QStringList listed;
    for (const auto& e : entries)
        listed << e.first;
    listed.sort();
    values.sort();
    EXPECT_EQ(listed, values) << id.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(id)));
    // Each list must call choose() with its own command name, for example choose('Surah', this)
    // for cmbSurah.
    EXPECT_TRUE(page.contains(QStringLiteral("choose('%1', this)").arg(command))) << id.toStdString();
}

// Every page must declare UTF-8 and build its navigation as "__name = value", the same form the
// command tests send, for example "__Surah = 1".
void checkPages(const QString& folder)
{
    Connection c(QDir(folder).filePath(QStringLiteral("DIC.DAT")));
    // The lambda uses EXPECT rather than ASSERT, so a missing page yields an empty string and the
    // later checks fail one by one instead of stopping the test.
    const auto read = [&](const char* name) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    };
    const QString surah = read("WebSurah.Htm");
    const QString word = read("WebWord.Htm");
    const QString subject = read("WebSubject.Htm");
    const QString search = read("WebSearch.Htm");
    for (const QString& page : {surah, word, subject, search}) {
        EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        EXPECT_TRUE(page.contains(QStringLiteral("window.location.href = encodeURIComponent('__' + name + ' = ' + value)")));
    }
    // Only the surah and word pages are expected to be right-to-left.
    EXPECT_TRUE(surah.contains(QStringLiteral("dir=\"rtl\"")));
    EXPECT_TRUE(word.contains(QStringLiteral("dir=\"rtl\"")));
    expectOneEntryPerValue(surah, QStringLiteral("cmbSurah"), QStringLiteral("Surah"),
        distinct(c, QStringLiteral("SELECT DISTINCT SurahNo FROM MD_Ayah_TAB")));
    expectOneEntryPerValue(surah, QStringLiteral("cmbParah"), QStringLiteral("Parah"),
        distinct(c, QStringLiteral("SELECT DISTINCT ParahNo FROM MD_Ayah_TAB")));
    // Empty roots are left out of the query because the page offers no entry for them.
    expectOneEntryPerValue(surah, QStringLiteral("cmbRoot"), QStringLiteral("Root"),
        distinct(c, QStringLiteral("SELECT DISTINCT RootWord FROM RF_Word_TAB WHERE RootWord <> ''")));
    expectOneEntryPerValue(word, QStringLiteral("cmbWord"), QStringLiteral("Word"),
        distinct(c, QStringLiteral("SELECT DISTINCT Word FROM RF_Word_TAB WHERE Word <> ''")));
    expectOneEntryPerValue(subject, QStringLiteral("cmbSubject"), QStringLiteral("Subject"),
        distinct(c, QStringLiteral("SELECT DISTINCT SubjectID FROM RF_Subject_TAB")));
    EXPECT_TRUE(search.contains(QStringLiteral("<input id=\"T1\"")));
    EXPECT_TRUE(search.contains(QStringLiteral("<option value=\"quran\">in the whole Quran</option>")));
    EXPECT_TRUE(search.contains(QStringLiteral("<option value=\"page\">in this page</option>")));
}

TEST(ListPages, FixtureFolderListsItsOwnContent)
{
    TestFolder folder;
    checkPages(folder.path());
    QFile f(folder.file(QStringLiteral("WebSurah.Htm")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    const auto surahs = options(page, QStringLiteral("cmbSurah"));
    // The count of three is the empty entry 0 plus the fixture's two surahs.
    ASSERT_EQ(surahs.size(), 3);
    // A left-to-right mark on each side of "1." keeps the number ahead of the name in a
    // right-to-left list.
    EXPECT_EQ(surahs[1].second, QStringLiteral("\u200E1.\u200E Al-Fatiha")) << "the number reads first in the right-to-left list";
}

TEST(ListPages, DemoFolderListsEveryValueSortedInArabicOrder)
{
    checkPages(QStringLiteral(NURIVOX_DEMO_DIR));
    QFile f(QStringLiteral(NURIVOX_DEMO_DIR "/WebWord.Htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto words = options(QString::fromUtf8(f.readAll()), QStringLiteral("cmbWord"));
    // Indexing starts at 1 because entry 0 is the empty choice.
    ASSERT_GT(words.size(), 100);
    // Arabic order starts with alef-initial words and ends with yeh-initial ones.
    EXPECT_TRUE(words[1].second.startsWith(QChar(0x0621)) || words[1].second.startsWith(QChar(0x0622))
        || words[1].second.startsWith(QChar(0x0623)) || words[1].second.startsWith(QChar(0x0627)))
        << words[1].second.toStdString();
    // U+064A is yeh, the last letter in Arabic order.
    EXPECT_TRUE(words.last().second.startsWith(QChar(0x064A))) << words.last().second.toStdString();
}

// The mushaf's divisions, each with where it begins; a surah and a para name their first page.
TEST(ListPages, DemoFolderListsTheMushafsPagesHizbQuartersAndRukus)
{
    const auto read = [](const char* name) {
        QFile f(QDir(QStringLiteral(NURIVOX_DEMO_DIR)).filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    };
    const QString mushaf = read("WebPage.Htm");
    // count excludes entry 0, but at indexes the list including entry 0. So entries[50] is the
    // 50th page, and entries[2] is the second hizb entry, the quarter value "2".
    struct Division {
        const char* id;
        const char* command;
        int count;
        const char* first;
        const char* last;
        const char* pick;
        qsizetype at;
        const char* value; // of the entry picked
    };
    // "Hizb 1" is the whole hizb ("1-4"), "Hizb 1 ¼" the quarter that begins at its mark.
    for (const Division& d : {Division {"cmbPage", "Page", 604, "Page 1 · 1:1", "Page 604 · 112:1", "Page 50 · 3:1", 50, "50"},
             Division {"cmbHizb", "Hizb", 240, "Hizb 1 · 1:1", "Hizb 60 ¾ · 100:9", "Hizb 1 ¼ · 2:26", 2, "2"},
             Division {"cmbRuku", "Ruku", 556, "Ruku 1 · 1:1", "Ruku 556 · 114:1", "Ruku 2 · 2:1", 2, "2"}}) {
        SCOPED_TRACE(d.id);
        const auto entries = options(mushaf, QLatin1String(d.id));
        // For example the hizb list holds 60 hizbs times 4 quarters, which is 240 entries, plus
        // entry 0.
        ASSERT_EQ(entries.size(), d.count + 1);
        EXPECT_EQ(entries[1].second, QString::fromUtf8(d.first));
        EXPECT_EQ(entries.last().second, QString::fromUtf8(d.last));
        EXPECT_EQ(entries[d.at].second, QString::fromUtf8(d.pick));
        EXPECT_EQ(entries[d.at].first, QLatin1String(d.value));
        EXPECT_TRUE(mushaf.contains(QStringLiteral("choose('%1', this)").arg(QLatin1String(d.command))));
    }
    const auto hizbs = options(mushaf, QStringLiteral("cmbHizb"));
    // A whole hizb's value is the range of its four quarters. For hizb 60 that is "237-240",
    // placed four entries before the end and followed by its three quarters.
    EXPECT_EQ(hizbs[1].first, QStringLiteral("1-4"));
    EXPECT_EQ(hizbs[hizbs.size() - 4].first, QStringLiteral("237-240"));
    EXPECT_EQ(hizbs[hizbs.size() - 4].second, QStringLiteral("Hizb 60 · 87:1"));
    const QString surah = read("WebSurah.Htm");
    // Surah 3 begins on page 50, which agrees with the "Page 50 · 3:1" entry checked above.
    EXPECT_TRUE(options(surah, QStringLiteral("cmbSurah"))[3].second.endsWith(QStringLiteral(" · p. 50")))
        << options(surah, QStringLiteral("cmbSurah"))[3].second.toStdString();
    EXPECT_EQ(options(surah, QStringLiteral("cmbParah"))[30].second, QStringLiteral("Para 30 · p. 582"));
}

} // namespace
