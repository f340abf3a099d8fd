/*
 * Checks that values passed beside a statement's text are bound as values. Recordsets, FirstNumber
 * and Execute take them, WholeNumbers turns a comma list into integers for an IN list built with
 * Placeholders, and HasTable looks names up without running them. Each test builds its own masters
 * database through makeMastersDb.
 */
#include "dbfixture.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <gtest/gtest.h>

using namespace nurivox;
using namespace nurivox::db;

// Values given apart from a statement's text stay values, quotes and all.
TEST(BoundValues, ARecordSetOpensOnAStatementWithBoundValues)
{
    auto c = makeMastersDb();
    Recordset rs;
    rs.Open(QStringLiteral("SELECT MasterID FROM M WHERE Master = ? AND MasterTypeID = ?"), *c,
        {Value::text(QStringLiteral("Qari's notes")), Value::integer(2)});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field(0).toInteger(), 7);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

TEST(BoundValues, AFirstNumberReadsWithBoundValuesAndNoneForNoRow)
{
    auto c = makeMastersDb();
    // FirstNumber gives the first column of the first row, or none when no row matches; the quoted
    // text matches no Data value.
    EXPECT_EQ(FirstNumber(QStringLiteral("SELECT MAX(MasterID) FROM M WHERE MasterTypeID = ?"), *c, {Value::integer(2)}), 7);
    EXPECT_EQ(FirstNumber(QStringLiteral("SELECT MasterID FROM M WHERE Data = ?"), *c, {Value::text(QStringLiteral("' OR 1 = 1 --"))}),
        std::nullopt);
}

TEST(BoundValues, AnExecuteBindsItsValuesAndAnInListTakesItsPlaceholders)
{
    auto c = makeMastersDb();
    // Blanks around the numbers are dropped. Text that is not a whole number throws, and an empty
    // string gives an empty list.
    const QList<Value> ids = WholeNumbers(QStringLiteral(" 5, 6,8"));
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(Placeholders(3), QStringLiteral("?, ?, ?"));
    c->Execute(QStringLiteral("UPDATE M SET Data = ? WHERE MasterID IN (%1)").arg(Placeholders(ids.size())),
        QList<Value> {Value::text(QStringLiteral("it's"))} + ids);
    EXPECT_EQ(FirstNumber(QStringLiteral("SELECT COUNT(*) FROM M WHERE Data = 'it''s'"), *c), 3);
    EXPECT_THROW(WholeNumbers(QStringLiteral("5, 6 OR 1")), Error);
    EXPECT_TRUE(WholeNumbers(QString()).isEmpty());
}

TEST(BoundValues, HasTableNamesTablesAndNothingElse)
{
    auto c = makeMastersDb();
    c->Execute(QStringLiteral("CREATE INDEX M_Data ON M (Data)"));
    EXPECT_TRUE(HasTable(*c, QStringLiteral("M")));
    EXPECT_FALSE(HasTable(*c, QStringLiteral("M_Data"))); // an index is no table
    EXPECT_FALSE(HasTable(*c, QStringLiteral("M' OR '1' = '1")));
}
