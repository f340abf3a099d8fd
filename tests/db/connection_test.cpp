#include "dbfixture.h"

#include "platform/error/error.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

using namespace nurivox::db;
using nurivox::Error;

namespace {

TEST(Connection, ExecuteFailureCarriesTheEnginesMessage)
{
    auto db = makeMastersDb();
    try {
        db->Execute(QStringLiteral("UPDATE NoSuchTable SET x = 1"));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Database);
        EXPECT_TRUE(e.message().contains(QStringLiteral("no such table: NoSuchTable"))) << e.what();
    }
    Recordset rs;
    EXPECT_THROW(rs.Open(QStringLiteral("SELECT nothing FROM M"), *db), Error);
}

TEST(Connection, ExecuteChangesRowsAndYesNoWordsWorkAsWritten)
{
    auto db = makeMastersDb();
    db->Execute(QStringLiteral("UPDATE M SET UserSelection = True WHERE MasterID = 7; "
                               "UPDATE M SET UserSelection = False WHERE MasterID = 5"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT MasterID, UserSelection FROM M WHERE UserSelection = True ORDER BY MasterID"), *db);
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("6"));
    EXPECT_EQ(rs.Field(1).toString(), QStringLiteral("True"));
}

TEST(Connection, MissingFileIsNotCreated)
{
    EXPECT_THROW(Connection(QStringLiteral("/nonexistent-folder/DIC.DAT")), Error);
}

TEST(Connection, NestedJoinsInParenthesesRun)
{
    auto db = makeMastersDb();
    Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT M.MasterID FROM M INNER JOIN (T INNER JOIN T AS T2 ON T.MasterTypeID = T2.MasterTypeID) "
                           "ON M.MasterTypeID = T.MasterTypeID WHERE ((T.SysTerm IN ('MATAN', 'TAFSEER'))) ORDER By M.MasterID"),
            *db);
    EXPECT_EQ(rs.RecordCount(), 2);
}

} // namespace
