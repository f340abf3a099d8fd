#include "dbfixture.h"

#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <gtest/gtest.h>

using namespace nurivox::db;
using nurivox::Error;

namespace {

QList<qint64> walk(Recordset& rs, const QString& field = QStringLiteral("MasterID"))
{
    QList<qint64> ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        ids << static_cast<qint64>(rs.Field(field).toDouble());
    return ids;
}

// Each test gets a fresh database and a recordset already open on MastersQuery. The member
// initialisers run before SetUp, so db exists when Open is called, and rs, declared later, is
// destroyed before db.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override { rs.Open(MastersQuery, *db); }
    std::unique_ptr<Connection> db = makeMastersDb();
    Recordset rs;
};

TEST_F(RecordsetTest, ReadsAllRowsInStatementOrderAndStandsOnTheFirst)
{
    // All five masters rows are read at once, and the cursor starts on the first row.
    EXPECT_EQ(rs.RecordCount(), 5);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field(QStringLiteral("Master")).toString(), QStringLiteral("Arabic"));
    EXPECT_EQ(walk(rs), (QList<qint64> {5, 6, 7, 8, 9}));
    EXPECT_TRUE(rs.Eof());
    // Moving on from Eof throws rather than staying put.
    EXPECT_THROW(rs.MoveNext(), Error);

    Recordset reversed;
    // Appending " DESC" to the query's ORDER BY reverses the walk.
    reversed.Open(MastersQuery + QStringLiteral(" DESC"), *db);
    EXPECT_EQ(walk(reversed), (QList<qint64> {9, 8, 7, 6, 5}));
}

TEST_F(RecordsetTest, EmptyResultIsAtItsEndAtOnce)
{
    Recordset none;
    none.Open(QStringLiteral("SELECT * FROM M WHERE MasterID = 0"), *db);
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_TRUE(none.Eof());
    // Column names are known without rows, in any letter case.
    EXPECT_TRUE(none.HasField(QStringLiteral("masterid")));
    // With no rows there is no current row, so reading a field throws even though the column
    // exists.
    EXPECT_THROW(none.Field(QStringLiteral("masterid")), Error);
}

TEST_F(RecordsetTest, FieldsByNameInAnyCaseOrByIndexZero)
{
    // From id 5 to id 6.
    rs.MoveNext();
    EXPECT_EQ(rs.Field(QStringLiteral("masterid")).toString(), QStringLiteral("6"));
    EXPECT_EQ(rs.Field(QStringLiteral("MASTER")).toString(), QStringLiteral("English"));
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("6"));
    // The alias from the join is matched regardless of letter case too.
    EXPECT_EQ(rs.Field(QStringLiteral("sysTerm_masterTypeID")).toString(), QStringLiteral("TRANSLATION"));
}

TEST_F(RecordsetTest, ValuesKeepTheirKindAndTextForm)
{
    // Row 5: Data Null, yes/no True, real 1.5; row 6: Data empty, real 2.
    const Value& null = rs.Field(QStringLiteral("Data"));
    EXPECT_TRUE(null.isNull());
    // A column declared YESNO reads back as Boolean and prints as True or False.
    EXPECT_EQ(rs.Field(QStringLiteral("UserSelection")).type(), Value::Type::Boolean);
    EXPECT_EQ(rs.Field(QStringLiteral("UserSelection")).toString(), QStringLiteral("True"));
    EXPECT_EQ(rs.Field(QStringLiteral("SortOrderUser")).type(), Value::Type::Integer);
    EXPECT_EQ(rs.Field(QStringLiteral("SortOrderUser")).toString(), QStringLiteral("0"));
    // Reals print without trailing zeros: 1.5 gives "1.5" and 2 gives "2".
    EXPECT_EQ(rs.Field(QStringLiteral("Weight")).toString(), QStringLiteral("1.5"));
    rs.MoveNext();
    const Value& empty = rs.Field(QStringLiteral("Data"));
    // Row 6's empty text is not Null; row 5's Null Data shows the difference.
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.type(), Value::Type::Text);
    EXPECT_EQ(empty.toString(), QString());
    EXPECT_EQ(rs.Field(QStringLiteral("Weight")).toString(), QStringLiteral("2"));
    rs.MoveNext();
    EXPECT_EQ(rs.Field(QStringLiteral("UserSelection")).toString(), QStringLiteral("False"));
}

TEST_F(RecordsetTest, MissingColumnIsItsOwnKindOfError)
{
    try {
        rs.Field(QStringLiteral("NoSuchColumn"));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::MissingField);
        // Besides its kind, the error carries a numeric code, and the test checks it too.
        EXPECT_EQ(e.code(), 3265);
    }
    // Index 42 is beyond the query's eight columns (seven from M plus the alias).
    EXPECT_THROW(rs.Field(42), Error);
    EXPECT_FALSE(rs.HasField(QStringLiteral("NoSuchColumn")));
}

TEST_F(RecordsetTest, ReadingPastTheEndIsAnErrorNotANull)
{
    // Moves off the last row into Eof.
    while (!rs.Eof())
        rs.MoveNext();
    try {
        rs.Field(QStringLiteral("MasterID"));
        FAIL() << "no error";
    } catch (const Error& e) {
        // NoCurrentRow is a separate kind from MissingField, so a caller can tell a bad position
        // from a bad name.
        EXPECT_EQ(e.kind(), Error::Kind::NoCurrentRow);
    }
}

TEST_F(RecordsetTest, CloneHasItsOwnPositionOverTheSameRows)
{
    rs.MoveNext();
    rs.MoveNext();
    // The original stands on id 7 when the clone is made.
    Recordset clone = rs.Clone();
    EXPECT_EQ(clone.RecordCount(), 5);
    // The clone starts on the first row, not on the original's row.
    EXPECT_EQ(clone.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("5"));
    clone.MoveNext();
    EXPECT_EQ(clone.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("6"));
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("7"));
    EXPECT_EQ(walk(clone), (QList<qint64> {5, 6, 7, 8, 9}));
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("7")) << "walking the clone moved the original";
}

TEST_F(RecordsetTest, FilterNarrowsRowsAndEmptyTextRemovesIt)
{
    rs.MoveNext();
    // The cursor was on id 6 before filtering.
    rs.Filter(QStringLiteral("UserSelection = 'True'"));
    EXPECT_EQ(rs.RecordCount(), 4);
    // The filter moves the cursor to its first row, so MoveFirst is not needed.
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("5")) << "a filter moves to its first row";
    EXPECT_EQ(walk(rs), (QList<qint64> {5, 6, 8, 9}));
    rs.Filter(QString());
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(walk(rs), (QList<qint64> {5, 6, 7, 8, 9}));
}

TEST_F(RecordsetTest, FindMovesForwardFromTheCurrentRowOrToTheEnd)
{
    // From id 5, Find stops at 6, the first row that matches.
    rs.Find(QStringLiteral("SysTerm_MasterTypeID='TRANSLATION'"));
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("6"));
    rs.Find(QStringLiteral("SysTerm_MasterTypeID='TRANSLATION'"));
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("6")) << "the current row counts";
    // The second argument 1 starts the search one row past the current one, so 6 is skipped and 7
    // is found.
    rs.Find(QStringLiteral("SysTerm_MasterTypeID='TRANSLATION'"), 1);
    EXPECT_EQ(rs.Field(QStringLiteral("MasterID")).toString(), QStringLiteral("7"));
    // Find never wraps around to the start.
    rs.Find(QStringLiteral("MasterID='5'"));
    EXPECT_TRUE(rs.Eof()) << "5 lies behind the current row";

    // Find looks only at the rows the filter lets through.
    rs.Filter(QStringLiteral("UserSelection = 'True'"));
    // After the filter the cursor stands on 5; 7 is filtered out, so the search runs to Eof.
    rs.Find(QStringLiteral("MasterID='7'"));
    EXPECT_TRUE(rs.Eof());
}

} // namespace
