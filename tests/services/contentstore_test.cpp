/*
 * Tests ContentStore over the mini program folder, opened by Main into an Options and a Catalogue
 * before each test. The store reads and changes the catalogue's main connection, and what it
 * returns as shown follows catalogue.SelectedMasterIds, which tests set directly. Lists of ids and
 * ayah references passed as text that are not plain numbers are refused with Error. count runs a
 * single-number query on the same connection to check the rows a call leaves behind.
 */
#include "testfolder.h"

#include "content/ayahcopy.h"
#include "content/contentstore.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "startup/options.h"
#include "startup/startup.h"
#include "user/bookmarks.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// The mini program folder's content, opened as the reader's start opens it.
class ContentStoreTest : public ::testing::Test {
protected:
    // content is tied to the catalogue that Main fills here, so it is usable only after SetUp.
    void SetUp() override { Main(options, catalogue, folder.path()); }
    // Gives -1 when no number comes back, a value no real count takes.
    qint64 count(const QString& sql) { return db::FirstNumber(sql, *catalogue.MainConnection).value_or(-1); }

    TestFolder folder;
    Options options;
    Catalogue catalogue;
    // Declared after catalogue, so the catalogue already exists when content is built with it.
    ContentStore content {catalogue};
};

} // namespace

TEST_F(ContentStoreTest, NamesSurahsAndAyahsBothWays)
{
    ASSERT_EQ(content.SurahNames().size(), 2);
    EXPECT_EQ(content.NameOfSurah(2), QStringLiteral("Al-Baqara"));
    // A surah the folder lacks gives an empty name, not an error.
    EXPECT_EQ(content.NameOfSurah(3), QString());
    // Blanks around the reference are ignored; reference 5 is surah 2, ayah 2.
    EXPECT_EQ(content.PlaceOf(QStringLiteral(" 5 ")), std::make_pair(2, 2));
    EXPECT_EQ(content.AyahRefAt(1, 3), 3);
    // An ayah the surah lacks gives 0, while an unknown reference passed to PlaceOf throws.
    EXPECT_EQ(content.AyahRefAt(1, 9), 0);
    EXPECT_THROW(content.PlaceOf(QStringLiteral("9")), Error);
    EXPECT_THROW(content.PlaceOf(QStringLiteral("1 OR 1 = 1")), Error);
}

TEST_F(ContentStoreTest, ChosenMastersAndRowsEmptiedAgain)
{
    EXPECT_EQ(content.ChosenMaster(QStringLiteral("1"), std::nullopt), QStringLiteral("1"));
    // From the list 2,3,4, row 2 gives master 3 and row 3 gives none.
    EXPECT_EQ(content.ChosenMaster(QStringLiteral("2,3,4"), 2), QStringLiteral("3"));
    EXPECT_EQ(content.ChosenMaster(QStringLiteral("2,3,4"), 3), QString());
    EXPECT_EQ(content.ChosenMaster(QString(), std::nullopt), QString());
    EXPECT_THROW(content.ChosenMaster(QStringLiteral("2) OR (1"), std::nullopt), Error);
    // After row 2 is emptied it yields nothing, and row 1 gives master 2.
    content.EmptyRows(QStringLiteral("2,3,4"), {2});
    EXPECT_EQ(content.ChosenMaster(QStringLiteral("2,3,4"), 2), QString());
    EXPECT_EQ(content.ChosenMaster(QStringLiteral("2,3,4"), 1), QStringLiteral("2"));
}

TEST_F(ContentStoreTest, AVoiceMasterIsMadeAgainAndRemovedByItsFolderQuotesAndAll)
{
    // The quote in the folder name must survive each statement that stores or looks up the folder.
    const QString folderName = QStringLiteral("reciters/o'neil");
    EXPECT_EQ(content.VoiceMasterOf(folderName), std::nullopt);
    const auto fileOf = [](int surah, int ayah) {
        return ContentStore::VoiceFile {QStringLiteral("%1-%2.mp3").arg(surah).arg(ayah), QString()};
    };
    const qint64 id = content.SaveVoiceMaster(QStringLiteral("O'Neil"), folderName, 20, fileOf);
    EXPECT_EQ(content.VoiceMasterOf(folderName), id);
    EXPECT_EQ(content.MasterNameOf(folderName), QStringLiteral("O'Neil"));
    // Five detail rows, one per file the callback names.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB WHERE MasterID = %1").arg(id)), 5);
    // Saving the same folder again returns the same id and adds no rows.
    EXPECT_EQ(content.SaveVoiceMaster(QStringLiteral("O'Neil"), folderName, 20, fileOf), id) << "the same folder, the same voice";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB WHERE MasterID = %1").arg(id)), 5);
    // Refused with Error, and nothing of it is kept.
    EXPECT_THROW(content.SaveVoiceMaster(QStringLiteral("Another"), QStringLiteral("reciters/b"), 3, fileOf), Error)
        << "the Voice menu's places are taken";
    EXPECT_EQ(content.VoiceMasterOf(QStringLiteral("reciters/b")), std::nullopt) << "nothing is left of a voice refused";
    content.RemoveMaster(id);
    EXPECT_EQ(content.VoiceMasterOf(folderName), std::nullopt);
    // Removing the master also removes its detail rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB WHERE MasterID = %1").arg(id)), 0);
}

TEST_F(ContentStoreTest, TheShownTextsOfAnAyahInTheirRowsOrder)
{
    catalogue.SelectedMasterIds = QStringLiteral("1,2,3");
    const QList<ContentStore::ShownText> texts = content.ShownTexts(1);
    ASSERT_EQ(texts.size(), 3);
    // Texts come in the order of their rows; the second is the English one, written left to right.
    EXPECT_EQ(texts[1].data, QStringLiteral("In the name of God"));
    EXPECT_EQ(texts[1].direction, QStringLiteral("ltr"));
    EXPECT_EQ(content.FirstShownText(2, 2), QStringLiteral("That is the Book"));
    // Id 0 selects no master, giving no texts and an empty first text.
    catalogue.SelectedMasterIds = QStringLiteral("0");
    EXPECT_TRUE(content.ShownTexts(1).isEmpty());
    EXPECT_EQ(content.FirstShownText(1, 1), QString());
}

TEST_F(ContentStoreTest, ACopyGivesEachAyahOnceInQuranOrderWithOneReference)
{
    catalogue.SelectedMasterIds = QStringLiteral("2");
    AyahCopy copy(content);
    // Duplicates and order do not matter: 3,2,3 yields ayahs 2 and 3 once each, under one
    // reference.
    const AyahCopy::Copy made = copy.Make({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(made.plain, QStringLiteral("Praise be to God\n\nThe Merciful\n— Al-Fatiha 1:2-3"));
    EXPECT_EQ(
        copy.Make({QStringLiteral("3"), QStringLiteral("4")}).plain.section(u'\n', -1), QStringLiteral("— Al-Fatiha 1:3 - Al-Baqara 2:1"));
    EXPECT_THROW(copy.Make({}), Error);
}

TEST(BookmarkBeginning, TheFirstWordsAreCutAtABlank)
{
    EXPECT_EQ(BeginningOf(QStringLiteral("  short   text ")), QStringLiteral("short text"));
    // Twenty words of five characters: 100 characters.
    const QString longText = QString(QStringLiteral("word ")).repeated(20);
    const QString beginning = BeginningOf(longText);
    EXPECT_TRUE(beginning.endsWith(u'…'));
    // Cut to at most 61 characters, ellipsis included, at a blank so no space is left before the
    // ellipsis.
    EXPECT_LE(beginning.size(), 61);
    EXPECT_FALSE(beginning.chopped(1).endsWith(u' '));
}

TEST_F(ContentStoreTest, AKeywordFoundOnlyInTextsNotOnShowNamesThoseTextsWithTheirAyahs)
{
    using Find = std::pair<QString, qint64>;
    // Turns each find into its text name and its number of ayahs, for easy comparison.
    const auto found = [&](const char* keyword, const char* shown) {
        QList<Find> finds;
        for (const ContentStore::UnshownFind& f : content.FoundOnlyInUnshownTexts(QString::fromUtf8(keyword), QString::fromLatin1(shown)))
            finds.append({f.text, f.ayahs});
        return finds;
    };
    // Only the Russian text holds the word, in one ayah, and that text is not on show.
    EXPECT_EQ(found("бога", "1,2,3"), (QList<Find> {{QStringLiteral("Russian"), 1}}));
    EXPECT_EQ(found("_", "1,2,3"), QList<Find> {}) << "every ayah the Russian holds, a text on show holds too";
    EXPECT_EQ(found("opening", "1,2"), (QList<Find> {{QStringLiteral("Notes"), 1}})) << "a commentary switched off";
    // Once Notes is on show, the keyword is no longer reported.
    EXPECT_EQ(found("opening", "1,2,3"), QList<Find> {});
    EXPECT_EQ(found("mp3", "1,2,3"), QList<Find> {}) << "a voice is no text";
    EXPECT_EQ(found("o'neil", "1,2,3"), QList<Find> {});
    // A list of shown ids that is not plain numbers throws.
    EXPECT_THROW(found("god", "1) OR (1"), Error);
}
