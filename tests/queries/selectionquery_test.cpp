/*
 * Checks the statements BuildSelectionQuery makes for each command kind against a test folder's
 * database. The fixture starts the program on the folder and loads the switched-on masters. build
 * then takes a fresh snapshot of the masters and wraps the connection, selection, options and page
 * into a SelectionContext. It returns the statement and rewrites value and count in place. Besides
 * the exact SQL, the tests check the hit count, the value as left, the word and match recordsets
 * the builder opens on the page, and where the full-text index may stand in for a whole-Quran
 * search.
 */
#include "testfolder.h"

#include "platform/runtime/runtime.h"
#include "queries/keylist.h"
#include "queries/selectedmasters.h"
#include "queries/selectionquery.h"
#include "startup/startup.h"

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class SelectionQuery : public ::testing::Test {
protected:
    // Main opens the connection and fills the catalogue that LoadSelectedMasters reads, so these
    // two calls must run in this order.
    void SetUp() override
    {
        Main(options, catalogue, folder.path());
        LoadSelectedMasters(catalogue);
    }

    // Opens the page on show as the renderer would.
    void show(const QString& kind, const QString& value)
    {
        // build takes the value by reference and may rewrite it, so the caller's text is copied;
        // the count is discarded.
        QString v = value;
        qint64 count = 0;
        page.ResultRecordset.Open(build(kind, v, count), *catalogue.MainConnection);
    }

    QString build(const QString& kind, QString& value, qint64& count)
    {
        // A new snapshot is taken on every call, so masters changed between builds are seen; the
        // fixture holds it so that what the context refers to stays alive.
        masters = catalogue.Snapshot();
        SelectionContext context {*catalogue.MainConnection, catalogue.SelectedMasterIds, *masters, options, page};
        return BuildSelectionQuery(context, MakeCommand(kind, value), value, count);
    }

    // Follows the options' UseSearchIndex, which the last test relies on to reach the index.
    QString firstStep(const QString& keyword) { return WholeQuranFirstStep(*catalogue.MainConnection, options.UseSearchIndex, keyword); }

    TestFolder folder;
    Options options;
    Catalogue catalogue;
    ShownPage page;
    std::shared_ptr<const db::ResultData> masters;
};

// The head every built statement starts with; only the WHERE clause between it and Order varies.
const QString Frame = QStringLiteral(
    "SELECT AP_Detail_TAB.*, MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.Master, AP_TypesMaster_TAB.MasterType as MasterType, "
    "AP_Master_TAB.MasterID as MasterID, AP_TypesMaster_TAB.MasterTypeID as MasterTypeID, MD_Ayah_TAB.ParahNo AS ParahNo, "
    "AP_Master_TAB.SortOrderUser, AP_Master_TAB.SysTerm AS SysTerm_Master ,AP_TypesMaster_TAB.SysTerm AS SysTerm_MasterTypeID "
    " FROM ((MD_Ayah_TAB INNER JOIN AP_Detail_TAB ON MD_Ayah_TAB.AyahRef = AP_Detail_TAB.AyahRef) INNER JOIN AP_Master_TAB ON "
    "AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID) INNER JOIN AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = "
    "AP_TypesMaster_TAB.MasterTypeID");
const QString Order = QStringLiteral(" ORDER BY MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.SortOrderUser;");

TEST_F(SelectionQuery, SwitchedOnMastersInEngineOrder)
{
    // The default selection, with the IDs joined by commas.
    EXPECT_EQ(catalogue.SelectedMasterIds, QStringLiteral("1,2,3"));
    catalogue.MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False"));
    LoadSelectedMasters(catalogue);
    // With nothing switched on, the list is "0", so "IN (0)" stays valid SQL and matches no
    // master.
    EXPECT_EQ(catalogue.SelectedMasterIds, QStringLiteral("0"));
    EXPECT_EQ(catalogue.MastersRecordset.RecordCount(), 6) << "the catalogue is read again";
}

TEST_F(SelectionQuery, SurahStatementIsExact)
{
    QString value = QStringLiteral("2");
    // 41 is a sentinel: a surah page must leave the count untouched.
    qint64 count = 41;
    EXPECT_EQ(build(QStringLiteral("Surah"), value, count),
        Frame + QStringLiteral("  WHERE ((MD_Ayah_TAB.SurahNo = 2) AND (AP_Master_TAB.MasterID IN (1,2,3))) ") + Order);
    EXPECT_EQ(count, 41) << "a surah page has no hit count";
    EXPECT_FALSE(page.WordRecordset.IsOpen());
    EXPECT_FALSE(page.MatchRecordset.IsOpen());
}

// One command, together with the statement, count and value it must yield.
struct ConditionCase {
    const char* kind;
    const char* value;
    const char* condition; // between the frame and the order
    qint64 count; // -1: left as it was
    // The value as build leaves it, for example with the leading star of a whole-Quran search
    // removed.
    const char* valueAfter;
};

void PrintTo(const ConditionCase& c, std::ostream* os)
{
    *os << c.kind << " = " << c.value;
}

class Conditions : public SelectionQuery, public ::testing::WithParamInterface<ConditionCase> { };

TEST_P(Conditions, FollowTheKind)
{
    // In-page searches and row commands read the page on show, so Surah 1 is shown first.
    show(QStringLiteral("Surah"), QStringLiteral("1")); // the page on show: ayahs 1, 2, 3
    const ConditionCase& c = GetParam();
    QString value = QString::fromUtf8(c.value);
    // Set to -1 so that a count left untouched equals the cases' -1.
    qint64 count = -1;
    const QString statement = build(QString::fromUtf8(c.kind), value, count);
    // One blank stands on each side of the condition, so the Nothing case, whose condition is
    // empty, yields two blanks between frame and order.
    EXPECT_EQ(statement, Frame + QStringLiteral(" ") + QString::fromUtf8(c.condition) + QStringLiteral(" ") + Order);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(value, QString::fromUtf8(c.valueAfter));
    db::Recordset runs; // every statement is valid SQL
    EXPECT_NO_THROW(runs.Open(statement, *catalogue.MainConnection));
}

// Traced from the cases: Parah reads leading digits, so "2x" gives 2 and "x" gives 0; one star is
// removed from a search value, so "*god" and "go*d" both become "god" while "**god" becomes "*god"
// and finds nothing; no hits gives "IN (0)"; Row2 selects ayahs 1 to 3 again and counts their six
// rows.
INSTANTIATE_TEST_SUITE_P(Kinds, Conditions,
    ::testing::Values(ConditionCase {"Parah", "2x", " WHERE ((MD_Ayah_TAB.ParahNo = 2) AND (AP_Master_TAB.MasterID IN (1,2,3)))", -1, "2x"},
        ConditionCase {"Parah", "x", " WHERE ((MD_Ayah_TAB.ParahNo = 0) AND (AP_Master_TAB.MasterID IN (1,2,3)))", -1, "x"},
        ConditionCase {"Word", "الله", " WHERE ((AP_Detail_TAB.AyahRef IN (1,2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 2, "الله"},
        ConditionCase {"Word", "none", " WHERE ((AP_Detail_TAB.AyahRef IN (0)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 0, "none"},
        ConditionCase {"Word", "Qari's", " WHERE ((AP_Detail_TAB.AyahRef IN (0)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 0, "Qari's"},
        ConditionCase {"Root", "حمد", " WHERE ((AP_Detail_TAB.AyahRef IN (2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 1, "حمد"},
        ConditionCase {"Subject", "1 ", " WHERE ((AP_Detail_TAB.AyahRef IN (1,2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 2, "1 "},
        ConditionCase {"Search_EN", "*god", " WHERE ((AP_Detail_TAB.AyahRef IN (1,2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 2, "god"},
        ConditionCase {"Search", "go*d", " WHERE ((AP_Detail_TAB.AyahRef IN (1,2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 2, "god"},
        // whole-Quran search covers masters that are switched off (Russian), in any letter case
        ConditionCase {"Search_AR", "*ИМЯ", " WHERE ((AP_Detail_TAB.AyahRef IN (1)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 1, "ИМЯ"},
        ConditionCase {"Search_UR", "**god", " WHERE ((AP_Detail_TAB.AyahRef IN (0)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 0, "*god"},
        // in-page search: the page on show, letter case counts
        ConditionCase {"Search", "Praise", " WHERE ((AP_Detail_TAB.AyahRef IN (2)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 1, "Praise"},
        ConditionCase {"Search", "the", " WHERE ((AP_Detail_TAB.AyahRef IN (1,3)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 2, "the"},
        ConditionCase {"Search", "PRAISE", " WHERE ((AP_Detail_TAB.AyahRef IN (0)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 0, "PRAISE"},
        // row commands select the page on show again; the count is its rows
        ConditionCase {"Row2", "3", " WHERE ((AP_Detail_TAB.AyahRef IN (1,2,3)) AND (AP_Master_TAB.MasterID IN (1,2,3)))", 6, "3"},
        ConditionCase {"Nothing", "1", "", -1, "1"}));

TEST_F(SelectionQuery, FirstStepsAndWordRows)
{
    // Two index rows for one ayah and one for another: the ayah is listed twice.
    catalogue.MainConnection->Execute(QStringLiteral("INSERT INTO RF_Word_TAB VALUES (1, 'الله', 'ٱللَّهَ', 'الله', 'اله')"));
    QString value = QStringLiteral("الله");
    qint64 count = 0;
    const QString statement = build(QStringLiteral("Word"), value, count);
    // Ayah 1 now has two matching word rows and is listed once per row, so the list is IN (1,1,2)
    // and the count of 3 includes the repeat.
    EXPECT_TRUE(statement.contains(QStringLiteral("AP_Detail_TAB.AyahRef IN (1,1,2)")));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(page.WordRecordset.RecordCount(), 4) << "every distinct word row of ayahs 1 and 2";

    value = QStringLiteral("none");
    build(QStringLiteral("Word"), value, count);
    // A keyword with no hits still opens the word recordset, empty, so the four rows of the last
    // build are gone.
    EXPECT_TRUE(page.WordRecordset.IsOpen());
    EXPECT_EQ(page.WordRecordset.RecordCount(), 0);

    value = QStringLiteral("1");
    build(QStringLiteral("Subject"), value, count);
    // A subject page closes the word recordset and opens MatchRecordset with its two ayahs.
    EXPECT_FALSE(page.WordRecordset.IsOpen()) << "subject pages mark nothing";
    EXPECT_EQ(page.MatchRecordset.RecordCount(), 2);
}

// Surah, Parah and Subject values go into the statement unquoted; anything but a whole number,
// such as "1 OR 1=1" or "1.5", is refused with BadValue, even though a Parah page above reads "2x"
// as 2.
TEST_F(SelectionQuery, ValuesWrittenWithoutQuotesMustBeWholeNumbers)
{
    qint64 count = 0;
    for (const auto& [kind, bad] :
        {std::pair {"Surah", "2x"}, std::pair {"Surah", "1 OR 1=1"}, std::pair {"Parah", "1.5"}, std::pair {"Subject", "2.5"}}) {
        QString value = QString::fromUtf8(bad);
        // thrownKind runs the call and yields the kind of the Error it throws.
        EXPECT_EQ(thrownKind([&] { build(QString::fromUtf8(kind), value, count); }), nurivox::Error::Kind::BadValue) << kind << " " << bad;
    }
}

} // namespace

namespace {

// The index's MATCH appears in the first step only for keywords for which it finds the same rows
// as the plain statement.
TEST_F(SelectionQuery, TheFullTextIndexStandsInOnlyWhereItFindsTheSameRows)
{
    const QString match = QStringLiteral("AP_DetailSearch_FTS MATCH");
    EXPECT_TRUE(firstStep(QStringLiteral("god")).contains(match + QStringLiteral(" '\"god\"'")));
    // The phrase is wrapped in double quotes with the inner ones doubled for the index; the whole
    // is then single-quoted, with the apostrophe doubled for SQL.
    EXPECT_TRUE(firstStep(QStringLiteral("say \"god's\"")).contains(match + QStringLiteral(" '\"say \"\"god''s\"\"\"'")))
        << "quotes doubled for the phrase and for the statement";
    // LIKE wildcards, upper-case Cyrillic, a non-ASCII letter, blanks alone and punctuation alone
    // all keep the plain statement.
    for (const char* plain : {"go%d", "g_d", "ИМЯ", "gö", "  ", "---"})
        EXPECT_FALSE(firstStep(QString::fromUtf8(plain)).contains(match)) << plain;

    // A database without the index (an older DIC.DAT) is searched by the plain statement.
    qint64 count = 0;
    QString value = QStringLiteral("*god");
    // Built while the index exists, to compare with the build made after the table is dropped.
    const QString withIndex = build(QStringLiteral("Search_EN"), value, count);
    catalogue.MainConnection->Execute(QStringLiteral("DROP TABLE AP_DetailSearch_FTS"));
    EXPECT_FALSE(firstStep(QStringLiteral("god")).contains(match));
    // The first build rewrote value to "god", so the star is put back.
    value = QStringLiteral("*god");
    qint64 plainCount = 0;
    // Both routes give the same ayah list, so the finished statements and the counts agree.
    EXPECT_EQ(build(QStringLiteral("Search_EN"), value, plainCount), withIndex);
    EXPECT_EQ(plainCount, count);
    EXPECT_EQ(count, 2);
}

} // namespace
