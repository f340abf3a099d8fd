// A reader that remembers: the next start opens where the last run was left,
// with the texts and voice the user chose, unless they asked it not to; a
// fresh folder starts as it always did and keeps nothing.
#include "clirun.h"
#include "programcopy.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "user/userstore.h"

#include <QFile>

#include <gtest/gtest.h>

using nurivox::UserStore;

namespace {

QList<QByteArray> linesOf(const QByteArray& out, const char* kind)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith(kind))
            lines << line;
    return lines;
}

QByteArray run(const ProgramCopy& folder, const QStringList& steps = {})
{
    return runCli(QStringList {QStringLiteral("--folder"), folder.path()} + steps);
}

// The ayah 18:10 (AyahRef 2150) copied with the texts switched on, in their rows' order.
const QString CopyOf1810 = QStringLiteral("copy:2150");

TEST(Resume, ARestartOpensWhereTheReaderWasLeftWithItsTextsAndVoice)
{
    ProgramCopy fresh;
    const QByteArray defaultCopy = linesOf(run(fresh, {CopyOf1810}), "clipboard: ").value(0);
    const QByteArray unmoved = run(fresh, {QStringLiteral("goto:18:10")});
    EXPECT_TRUE(linesOf(unmoved, "position: ").isEmpty()) << "a scripted run keeps nothing in a fresh folder";
    EXPECT_FALSE(UserStore::ExistsIn(fresh.path()));

    ProgramCopy folder;
    // A bookmark makes the store; from then on where the reader is, is kept.
    const QByteArray first = run(folder,
        {QStringLiteral("bookmark:1"), QStringLiteral("_Control.htm__Row1 = 7"), QStringLiteral("__Parah = 30"),
            QStringLiteral("goto:18:10"), CopyOf1810});
    EXPECT_EQ(linesOf(first, "position: "), (QList<QByteArray> {"position: 78:1", "position: 18:10"}));
    const QByteArray chosenCopy = linesOf(first, "clipboard: ").value(0);
    ASSERT_NE(chosenCopy, defaultCopy) << "row 1 shows another text";

    // The start's own page, surah 1, then surah 18 at 18:10, the choice of row 1 made again.
    const QByteArray second = run(folder, {CopyOf1810});
    EXPECT_EQ(linesOf(second, "position: "), QList<QByteArray> {"position: 18:10"});
    EXPECT_TRUE(second.contains("label:   Search Result(s): \\r\\n   0/7\npage: Main.htm\nlabel:  Please wait...\n"
                                "label:   Search Result(s): \\r\\n   0/110\npage: Main.htm\nposition: 18:10\n"))
        << second.constData();
    EXPECT_EQ(linesOf(second, "clipboard: ").value(0), chosenCopy);

    // A search in the page on show keeps the page it searched: surah 18 comes back.
    const QByteArray searched = run(folder, {QStringLiteral("__Search_EN = garden")});
    const QList<QByteArray> positions = linesOf(searched, "position: ");
    ASSERT_EQ(positions.size(), 2) << searched.constData();
    EXPECT_TRUE(positions[1].startsWith("position: 18:")) << positions[1].constData();
    const QByteArray third = run(folder);
    EXPECT_EQ(linesOf(third, "position: "), QList<QByteArray> {positions[1]});
    EXPECT_TRUE(third.endsWith("label:   Search Result(s): \\r\\n   0/110\npage: Main.htm\n" + positions[1] + "\n")) << third.constData();

    // With both options off the start is the described one.
    {
        UserStore store(folder.path());
        store.SetOption(QStringLiteral("resume"), QStringLiteral("0"));
        store.SetOption(QStringLiteral("remember-choices"), QStringLiteral("0"));
    }
    const QByteArray plain = run(folder, {CopyOf1810});
    EXPECT_TRUE(linesOf(plain, "position: ").isEmpty()) << plain.constData();
    EXPECT_EQ(plain.count("page: Main.htm"), 1);
    EXPECT_EQ(linesOf(plain, "clipboard: ").value(0), defaultCopy);
}

TEST(Resume, APlaceOrChoiceTheContentNoLongerHasLeavesTheStartAsItIs)
{
    ProgramCopy folder;
    {
        UserStore store(folder.path());
        store.SavePosition({QStringLiteral("__X = 1"), 2, 5}); // a command the reader does not know
        store.SetOption(QStringLiteral("choices"), QStringLiteral("Row0=999;Row1=abc;Voice=;Bogus=1"));
    }
    const QByteArray out = run(folder);
    EXPECT_EQ(out.count("page: Main.htm"), 1) << out.constData();
    EXPECT_FALSE(out.contains("error")) << out.constData();
    EXPECT_TRUE(linesOf(out, "position: ").isEmpty());
}

TEST(Resume, BackFromASearchInThePageIsThePageItSearchedAndAnotherPageAtTheSameAyahIsKept)
{
    ProgramCopy folder;
    run(folder, {QStringLiteral("bookmark:1")});
    const QByteArray out = run(folder,
        {QStringLiteral("__Parah = 30"), QStringLiteral("__Surah = 2"), QStringLiteral("__Search_EN = mercy"), QStringLiteral("back"),
            QStringLiteral("__Page = 2")});
    const QList<QByteArray> results = linesOf(out, "label:   Search Result(s)");
    ASSERT_EQ(results.size(), 6) << out.constData();
    EXPECT_EQ(results[4], "label:   Search Result(s): \\r\\n   0/286") << "back shows surah 2, the page searched, not para 30";
    // Page 2 begins at 2:1 as surah 2 does: no new line, but the page is what the next start opens.
    EXPECT_EQ(linesOf(out, "position: "), (QList<QByteArray> {"position: 78:1", "position: 2:1", "position: 2:37", "position: 2:1"}));
    EXPECT_EQ(UserStore(folder.path()).LastPosition()->command, QStringLiteral("__Page = 2"));
}

TEST(WhereTheReaderIs, IsThePlaceAPageOpenedAtAndARowsNewTextKeepsIt)
{
    ProgramCopy folder;
    const QByteArray out = run(folder,
        {QStringLiteral("where"), QStringLiteral("goto:36:58"), QStringLiteral("where"), QStringLiteral("zoom:in"),
            QStringLiteral("_Control.htm__Row2 = 7"), QStringLiteral("where"), QStringLiteral("_Control.htm__Row1 = 9"),
            QStringLiteral("where"), QStringLiteral("__Parah = 30"), QStringLiteral("where"), QStringLiteral("__Search_EN = *nomatchatall"),
            QStringLiteral("where"), QStringLiteral("back"), QStringLiteral("where"), QStringLiteral("back"), QStringLiteral("where")});
    EXPECT_EQ(linesOf(out, "top: "),
        (QList<QByteArray> {"top: 1:1", "top: 36:58", "top: 36:58", "top: 36:58", "top: 78:1", "top: none", "top: 78:1", "top: 36:58"}))
        << out.constData();
    // Each row command made the page again, and printed nothing of its own.
    EXPECT_EQ(out.count("page: Main.htm"), 8) << out.constData();
}

TEST(MushafPlaces, AFolderMadeBeforeThemSaysSoAndShowsNoEmptyPage)
{
    ProgramCopy folder;
    nurivox::db::Connection(folder.path() + QStringLiteral("/DIC.DAT")).Execute(QStringLiteral("DROP TABLE MD_AyahPlace_TAB"));
    const QByteArray out = run(folder, {QStringLiteral("__Page = 3"), QStringLiteral("goto:p 3"), QStringLiteral("__Hizb = 1")});
    EXPECT_EQ(out.count("page: Main.htm"), 1) << "only the start's page: " << out.constData();
    EXPECT_EQ(linesOf(out, "error: ").size(), 3);
    EXPECT_TRUE(linesOf(out, "error: ")
                    .value(1)
                    .startsWith("error: \"p 3\" is no place in the Quran: this program folder's content knows "
                                "no mushaf pages"))
        << out.constData();
}

// The store checks ayahs without a content to ask: its surahs and their
// ayahs are those of the demo's content, and nothing past them.
TEST(UserStoreAyahs, AreTheContentsSurahsAndTheirAyahs)
{
    nurivox::db::Connection content(QStringLiteral(NURIVOX_DEMO_DIR "/DIC.DAT"));
    nurivox::db::Statement surahs(content.handle(),
        QStringLiteral(
            "SELECT s.SurahNo, s.TotalAyahs, (SELECT COUNT(*) FROM MD_Ayah_TAB a WHERE a.SurahNo = s.SurahNo) FROM MD_Surah_TAB s "
            "ORDER BY s.SurahNo"));
    int count = 0;
    while (surahs.step()) {
        const int surah = static_cast<int>(surahs.column(0, false).toDouble());
        const int ayahs = static_cast<int>(surahs.column(1, false).toDouble());
        SCOPED_TRACE(surah);
        EXPECT_EQ(static_cast<int>(surahs.column(2, false).toDouble()), ayahs) << "the content's own count";
        EXPECT_EQ(UserStore::AyahsOfSurah(surah), ayahs);
        EXPECT_TRUE(UserStore::NamesAnAyah(surah, ayahs));
        EXPECT_FALSE(UserStore::NamesAnAyah(surah, ayahs + 1));
        EXPECT_FALSE(UserStore::NamesAnAyah(surah, 0));
        ++count;
    }
    EXPECT_EQ(count, 114);
    EXPECT_EQ(UserStore::AyahsOfSurah(0), 0);
    EXPECT_EQ(UserStore::AyahsOfSurah(115), 0);
}

} // namespace
