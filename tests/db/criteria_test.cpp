/*
 * Tests that Recordset filtering keeps exactly the rows a criterion matches, both from criteria
 * text and from Condition objects built in code, and that bad criteria throw BadCriteria errors
 * instead of returning no rows. Most tests open MastersQuery on a fresh in-memory fixture, call
 * Filter or Find, then walk the rows with MoveFirst, Eof and MoveNext and collect column 0, which
 * is MasterID. The last test builds a 500-row table and checks that the filtered rows match a
 * plain SQL WHERE over the same ORDER BY, row for row.
 */
#include "dbfixture.h"

#include "platform/db/criteria.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox::db;
using nurivox::Error;

namespace {

// One parameter: a criteria text and the MasterID values, in MastersQuery order, that it must let
// through; an empty list means no row matches.
struct FilterCase {
    const char* criteria;
    QList<qint64> ids;
};

// gtest calls this to print a parameter, so a failing case is named by its criteria text rather
// than by raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.criteria;
}

class FilterTest : public ::testing::TestWithParam<FilterCase> { };

TEST_P(FilterTest, LetsThroughExactlyTheMatchingRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(MastersQuery, *db);
    rs.Filter(QString::fromUtf8(GetParam().criteria));
    QList<qint64> ids;
    // The loop starts with MoveFirst after Filter, so it does not depend on where the filter left
    // the cursor.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        ids << static_cast<qint64>(rs.Field(0).toDouble());
    EXPECT_EQ(ids, GetParam().ids);
    // RecordCount must follow the filter. Row 7 has UserSelection false, so the 'True' case counts
    // 4, not the 5 rows of the query.
    EXPECT_EQ(rs.RecordCount(), GetParam().ids.size());
}

// The forms the reader writes, and the typing rules behind them.
INSTANTIATE_TEST_SUITE_P(Forms, FilterTest,
    ::testing::Values(FilterCase {"(SortOrderUser='0')", {5, 7, 9}}, FilterCase {"UserSelection = 'True'", {5, 6, 8, 9}},
        FilterCase {"UserSelection='false'", {7}},
        FilterCase {"(SysTerm_MasterTypeID='TAFSEER' OR SysTerm_MasterTypeID='TRANSLATION')", {6, 7, 8}},
        FilterCase {"(SysTerm_MasterTypeID='VOICE' AND UserSelection ='True')", {9}},
        FilterCase {"(Master ='english') AND (MasterID=6)", {6}}, FilterCase {"(Master ='english') AND (MasterID=7)", {}},
        FilterCase {"MasterID='5'", {5}}, FilterCase {"MasterID=' 8 '", {8}}, FilterCase {"Weight='1.5'", {5}},
        FilterCase {"Master='Qari''s notes'", {7}}, FilterCase {"masterid <> '5' AND sortorderuser = '0'", {7, 9}},
        // AND binds tighter than OR.
        FilterCase {"MasterID=5 OR MasterID=6 AND UserSelection='False'", {5}},
        // Null meets no comparison, not even "not equal".
        FilterCase {"Data = ''", {6}}, FilterCase {"Data <> 'x'", {6, 8, 9}}));

// The reader's own filters are bound values, never text parsed back: a value
// with quotes, parentheses or the word OR is compared as it stands, by the
// same typing rules as a quoted literal.
TEST(BoundConditions, CompareValuesAsTheyStandAndLetThroughWhatTheTextWould)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(MastersQuery, *db);
    // Each call filters the same recordset again. The results show a new Filter replaces the old
    // one rather than narrowing it: 73 lets through 7, which the UserSelection filter at 72 had
    // dropped.
    const auto ids = [&](const Condition& condition) {
        rs.Filter(condition);
        QList<qint64> found;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            found << static_cast<qint64>(rs.Field(0).toDouble());
        return found;
    };
    // Builds an equality on the alias that MastersQuery gives to the joined T.SysTerm column.
    const auto type = [](const char* term) { return Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), QString::fromUtf8(term)); };
    EXPECT_EQ(ids(Condition::Equals(QStringLiteral("UserSelection"), QStringLiteral("True"))), (QList<qint64> {5, 6, 8, 9}));
    // || and && combine two Conditions into one, as OR and AND do in the text form.
    EXPECT_EQ(ids(type("TAFSEER") || type("TRANSLATION")), (QList<qint64> {6, 7, 8}));
    EXPECT_EQ(ids(type("VOICE") && Condition::Equals(QStringLiteral("UserSelection"), QStringLiteral("True"))), QList<qint64> {9});
    // An integer value compared with the integer column gives the same row as the quoted text '8'.
    EXPECT_EQ(ids(Condition::Equals(QStringLiteral("MasterID"), 8)), QList<qint64> {8});
    // A bound value is written with a single apostrophe; only the text form doubles it, as in
    // 'Qari''s notes'.
    EXPECT_EQ(ids(Condition::Equals(QStringLiteral("Master"), QStringLiteral("Qari's notes"))), QList<qint64> {7});
    EXPECT_EQ(ids(Condition::Equals(QStringLiteral("Master"), QStringLiteral("x') OR (MasterID='5"))), QList<qint64> {})
        << "a value is never read as criteria";
    // An empty result still counts as filtered, so IsFiltered does not mean "some rows were
    // dropped".
    EXPECT_TRUE(rs.IsFiltered());
    // describe renders the condition back as criteria text: the apostrophe is doubled and the AND
    // is wrapped in parentheses.
    EXPECT_EQ((type("VOICE") && Condition::Equals(QStringLiteral("Master"), QStringLiteral("Qari's"))).describe(),
        QStringLiteral("(SysTerm_MasterTypeID = 'VOICE' AND Master = 'Qari''s')"));

    // An empty criteria text removes the filter.
    rs.Filter(QString());
    EXPECT_FALSE(rs.IsFiltered());
    // Find starts from the current row, here the first after clearing, and moves forward to the
    // row with id 7.
    rs.Find(Condition::Equals(QStringLiteral("masterid"), 7));
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("7")) << "names ignore letter case";
    // An unknown column in a bound condition is the same BadCriteria error as in the text form.
    EXPECT_EQ(thrownKind([&] { rs.Filter(Condition::Equals(QStringLiteral("NoSuch"), QStringLiteral("1"))); }), Error::Kind::BadCriteria);
}

TEST(FilterErrors, UnknownColumnsAndBadTextAreErrorsNeverNoRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(MastersQuery, *db);
    // In order: unknown column, no value, unclosed parenthesis, unclosed quote, no operator,
    // trailing AND, leading AND, trailing words, and a value beginning with #.
    for (const char* bad : {"NoSuch='1'", "MasterID=", "(MasterID='5'", "MasterID='5", "MasterID '5'", "MasterID='5' AND",
             "AND MasterID='5'", "MasterID='5' junk", "MasterID=#5"}) {
        try {
            rs.Filter(QString::fromUtf8(bad));
            // ADD_FAILURE, not FAIL, so the loop goes on to check the remaining texts after one
            // fails.
            ADD_FAILURE() << bad << " gave no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadCriteria) << bad;
        }
    }
    // Nesting as deep as anyone writes is read; thousands of parentheses are refused.
    rs.Filter(QString(64, u'(') + QStringLiteral("MasterID='5'") + QString(64, u')'));
    // 64 levels of nesting are read normally, and the single row with MasterID 5 comes through.
    EXPECT_EQ(rs.RecordCount(), 1);
    // 4000 levels are refused as BadCriteria, so nesting has a limit somewhere between 64 and
    // 4000.
    EXPECT_EQ(thrownKind([&] { rs.Filter(QString(4000, u'(') + QStringLiteral("MasterID='5'") + QString(4000, u')')); }),
        Error::Kind::BadCriteria);
    // A value that cannot be compared with the column's type is no silent miss either.
    EXPECT_THROW(rs.Filter(QStringLiteral("MasterID='abc'")), Error);
    // For the yes/no column, 'maybe' is neither true nor false and throws.
    EXPECT_THROW(rs.Filter(QStringLiteral("UserSelection='maybe'")), Error);
    // Find checks column names just as Filter does.
    EXPECT_THROW(rs.Find(QStringLiteral("Nope='1'")), Error);
}

TEST(FilterErrors, AnUnknownColumnFailsEvenWithoutRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    // WHERE 0 returns no rows but keeps the columns, so a name can be checked against them with no
    // data present.
    rs.Open(QStringLiteral("SELECT * FROM M WHERE 0"), *db);
    EXPECT_THROW(rs.Filter(QStringLiteral("Nope='1'")), Error);
    // A valid criterion on no rows simply gives zero rows.
    rs.Filter(QStringLiteral("MasterID='1'"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

} // namespace

namespace {

// Filters over many rows answer equalities through a column index; the rows
// that come through and their order must be those of a plain scan.
TEST(IndexedFilter, GivesTheRowsOfAPlainScanInOrder)
{
    // A fresh in-memory database, separate from the masters fixture.
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    // Row i gets AyahRef i % 37, Word 'Abc', 'abc' or NULL as i % 3 is 0, 1 or 2, Flag i % 2 and
    // Weight i / 4. For example, row 49 gets AyahRef 12, Word 'abc', Flag 1 and Weight 12.25, so
    // it passes the first case below.
    db.Execute(QStringLiteral(
        "CREATE TABLE W (AyahRef INTEGER, Word TEXT, Flag YESNO, Weight REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO W SELECT i % 37, CASE i % 3 WHEN 0 THEN 'Abc' WHEN 1 THEN 'abc' ELSE NULL END, i % 2, i / 4.0 FROM n;"));
    // A criteria text and a SQL WHERE that must select the same rows. lower() shows that text
    // equality in criteria ignores letter case.
    struct Case {
        const char* criteria;
        const char* where;
    };
    // The last case compares an integer column with 12.5. It must match no row (WHERE 0) rather
    // than throw.
    for (const Case& c : {Case {"(WORD ='ABC') AND (AyahRef=12)", "lower(Word) = 'abc' AND AyahRef = 12"},
             Case {"AyahRef='12' AND Flag='True'", "AyahRef = 12 AND Flag = 1"},
             Case {"Word='abc' OR AyahRef=3", "lower(Word) = 'abc' OR AyahRef = 3"},
             Case {"Weight='2.5' AND AyahRef=10", "Weight = 2.5 AND AyahRef = 10"}, Case {"AyahRef=12.5", "0"}}) {
        Recordset rs;
        // rowid comes first so column 0 is the row's identity. Sorting by Word DESC rather than by
        // rowid means the filter must keep statement order, not the order of any index.
        rs.Open(QStringLiteral("SELECT rowid AS R, * FROM W ORDER BY Word DESC, rowid"), db);
        rs.Filter(QString::fromUtf8(c.criteria));
        QStringList got;
        // No MoveFirst here: a filter already leaves the cursor on its first row.
        for (; !rs.Eof(); rs.MoveNext())
            got << rs.Field(0).toString();
        Recordset plain;
        // The reference rows come from SQLite itself, with the same ORDER BY.
        plain.Open(QStringLiteral("SELECT rowid FROM W WHERE %1 ORDER BY Word DESC, rowid").arg(QLatin1String(c.where)), db);
        QStringList expected;
        for (; !plain.Eof(); plain.MoveNext())
            expected << plain.Field(0).toString();
        EXPECT_EQ(got, expected) << c.criteria;
    }
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM W"), db);
    // The bad term throws even when it is joined by AND to a term that could narrow the rows
    // first.
    EXPECT_THROW(rs.Filter(QStringLiteral("AyahRef='x' AND Word='abc'")), Error) << "a non-number against numbers stays an error";
}

} // namespace
