#include "dbfixture.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

using namespace nurivox::db;

namespace {

struct FilterCase {
    const char* criteria;
    QList<qint64> ids;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.criteria;
}

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, LetsThroughExactlyTheMatchingRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(MastersQuery, *db);
    rs.Filter(QString::fromUtf8(GetParam().criteria));
    QList<qint64> ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        ids << static_cast<qint64>(rs.Field(0).toDouble());
    EXPECT_EQ(ids, GetParam().ids);
    EXPECT_EQ(rs.RecordCount(), GetParam().ids.size());
}

// The forms the reader writes, and the typing rules behind them.
INSTANTIATE_TEST_SUITE_P(Forms, FilterTest, ::testing::Values(
    FilterCase{"(SortOrderUser='0')", {5, 7, 9}},
    FilterCase{"UserSelection = 'True'", {5, 6, 8, 9}},
    FilterCase{"UserSelection='false'", {7}},
    FilterCase{"(SysTerm_MasterTypeID='TAFSEER' OR SysTerm_MasterTypeID='TRANSLATION')", {6, 7, 8}},
    FilterCase{"(SysTerm_MasterTypeID='VOICE' AND UserSelection ='True')", {9}},
    FilterCase{"(Master ='english') AND (MasterID=6)", {6}},
    FilterCase{"(Master ='english') AND (MasterID=7)", {}},
    FilterCase{"MasterID='5'", {5}},
    FilterCase{"MasterID=' 8 '", {8}},
    FilterCase{"Weight='1.5'", {5}},
    FilterCase{"Master='Qari''s notes'", {7}},
    FilterCase{"masterid <> '5' AND sortorderuser = '0'", {7, 9}},
    // AND binds tighter than OR.
    FilterCase{"MasterID=5 OR MasterID=6 AND UserSelection='False'", {5}},
    // Null meets no comparison, not even "not equal".
    FilterCase{"Data = ''", {6}},
    FilterCase{"Data <> 'x'", {6, 8, 9}}));

TEST(FilterErrors, UnknownColumnsAndBadTextAreErrorsNeverNoRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(MastersQuery, *db);
    for (const char* bad : {"NoSuch='1'", "MasterID=", "(MasterID='5'", "MasterID='5", "MasterID '5'",
                            "MasterID='5' AND", "AND MasterID='5'", "MasterID='5' junk", "MasterID=#5"}) {
        try {
            rs.Filter(QString::fromUtf8(bad));
            ADD_FAILURE() << bad << " gave no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::BadCriteria) << bad;
        }
    }
    // A value that cannot be compared with the column's type is no silent miss either.
    EXPECT_THROW(rs.Filter(QStringLiteral("MasterID='abc'")), DbError);
    EXPECT_THROW(rs.Filter(QStringLiteral("UserSelection='maybe'")), DbError);
    EXPECT_THROW(rs.Find(QStringLiteral("Nope='1'")), DbError);
}

TEST(FilterErrors, AnUnknownColumnFailsEvenWithoutRows)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM M WHERE 0"), *db);
    EXPECT_THROW(rs.Filter(QStringLiteral("Nope='1'")), DbError);
    rs.Filter(QStringLiteral("MasterID='1'"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

} // namespace
