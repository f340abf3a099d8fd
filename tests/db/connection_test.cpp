/*
 * Tests the SQLite Connection and Recordset wrappers. Engine errors become an Error of kind
 * Database that carries the engine's text, and several statements can run in one Execute. A
 * missing file is not created, and 64-bit integers and yes/no values read back exactly. A
 * statement that fails midway is finalized, and repeated texts read back as stored.
 */
#include "dbfixture.h"

#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include "errorkind.h"
#include "platform/db/insertstatement.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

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
        // The engine's wording is kept inside the message, so the check looks for it as a
        // substring.
        EXPECT_TRUE(e.message().contains(QStringLiteral("no such table: NoSuchTable"))) << e.what();
    }
    Recordset rs;
    EXPECT_THROW(rs.Open(QStringLiteral("SELECT nothing FROM M"), *db), Error);
}

TEST(Connection, ExecuteChangesRowsAndYesNoWordsWorkAsWritten)
{
    auto db = makeMastersDb();
    // Two statements separated by a semicolon run in one call, with True and False written as bare
    // words.
    db->Execute(QStringLiteral("UPDATE M SET UserSelection = True WHERE MasterID = 7; "
                               "UPDATE M SET UserSelection = False WHERE MasterID = 5"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT MasterID, UserSelection FROM M WHERE UserSelection = True ORDER BY MasterID"), *db);
    // Four rows are selected after the change, the first being 6, and the yes/no column reads back
    // as the text True.
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("6"));
    EXPECT_EQ(rs.Field(1).toString(), QStringLiteral("True"));
}

TEST(Connection, MissingFileIsNotCreated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("DIC.DAT"));
    // Without a create mode only an existing file opens; the failed open leaves the folder empty.
    EXPECT_EQ(thrownKind([&] { Connection connection(path); }), Error::Kind::Database);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "no file of any kind was made";
}

TEST(Connection, WholeNumbersAreStoredExactlyBeyondDoublePrecision)
{
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    db.Execute(QStringLiteral("CREATE TABLE N (n INTEGER, b YESNO)"));
    constexpr qint64 Big = (qint64(1) << 53) + 1; // a double would store 2^53
    InsertStatement insert(db, QStringLiteral("INSERT INTO N VALUES (?, ?)"));
    insert.Run({Value::integer(Big), Value::boolean(true)});
    // The smallest 64-bit value checks the negative end of the range too.
    insert.Run({Value::integer(std::numeric_limits<qint64>::min()), Value::boolean(false)});
    Recordset rs;
    rs.Open(QStringLiteral("SELECT n, b, typeof(b) FROM N ORDER BY rowid"), db);
    EXPECT_EQ(rs.Field(0).toInteger(), Big);
    EXPECT_EQ(rs.Field(1), Value::boolean(true));
    rs.MoveNext();
    EXPECT_EQ(rs.Field(0).toInteger(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(rs.Field(1), Value::boolean(false));
    // The booleans written through InsertStatement are stored as integers, as typeof reports for
    // the last row read.
    EXPECT_EQ(rs.Field(2).toString(), QStringLiteral("integer"));
}

TEST(Connection, AStatementThatFailsWhileItsRowsAreReadIsFinalized)
{
    auto db = makeMastersDb();
    // abs() of the smallest integer overflows when SQLite reaches that row,
    // after the rows before it were read.
    const QString sql
        = QStringLiteral("SELECT CASE WHEN MasterID = 8 THEN abs(-9223372036854775807 - 1) ELSE MasterID END FROM M ORDER BY MasterID");
    EXPECT_EQ(thrownKind([&] { db->Query(sql); }), Error::Kind::Database);
    // sqlite3_next_stmt with a null start returns the first statement still prepared on the
    // handle, so null means none was left.
    EXPECT_EQ(sqlite3_next_stmt(db->handle(), nullptr), nullptr) << "a prepared statement was left behind";
    EXPECT_EQ(thrownKind([&] { db->Query(QStringLiteral("SELECT nothing FROM M")); }), Error::Kind::Database);
    EXPECT_EQ(sqlite3_next_stmt(db->handle(), nullptr), nullptr);
}

TEST(Connection, NestedJoinsInParenthesesRun)
{
    auto db = makeMastersDb();
    Recordset rs;
    // The parenthesised join pairs T with itself under an alias, and DISTINCT removes the repeated
    // master ids this produces.
    rs.Open(QStringLiteral("SELECT DISTINCT M.MasterID FROM M INNER JOIN (T INNER JOIN T AS T2 ON T.MasterTypeID = T2.MasterTypeID) "
                           "ON M.MasterTypeID = T.MasterTypeID WHERE ((T.SysTerm IN ('MATAN', 'TAFSEER'))) ORDER By M.MasterID"),
        *db);
    EXPECT_EQ(rs.RecordCount(), 2);
}

// Texts that recur are shared between rows and columns; every value must
// still be the one stored, whatever came before it.
TEST(Connection, RecurringTextsReadAsStored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.db"));
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        // Builds 300 rows. short is NULL when i is a multiple of 7 and otherwise m plus i mod 12.
        // longA is "ab" forty times plus i mod 5. longB is the same except one higher when i is
        // not a multiple of 3. once is unique to each row. For i = 4: m4, base plus 4, base plus
        // 5, once4.
        const char* script
            = "CREATE TABLE T (i INTEGER, short TEXT, longA TEXT, longB TEXT, once TEXT);"
              "WITH RECURSIVE r(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM r WHERE i < 299) "
              "INSERT INTO T SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE 'm' || (i % 12) END, "
              "replace(hex(zeroblob(40)), '00', 'ab') || (i % 5), "
              "CASE WHEN i % 3 = 0 THEN replace(hex(zeroblob(40)), '00', 'ab') || (i % 5) ELSE replace(hex(zeroblob(40)), '00', 'ab') || "
              "(i % 5 + 1) END, 'once' || i FROM r;";
        ASSERT_EQ(sqlite3_exec(raw, script, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    Connection connection(path);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT i, short, longA, longB, once FROM T ORDER BY i"), connection);
    ASSERT_EQ(rs.RecordCount(), 300);
    const QString base = QStringLiteral("ab").repeated(40);
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        // A NULL column compares equal to an empty Value, and each failure reports its row index.
        EXPECT_EQ(rs.Field(1), i % 7 == 0 ? Value() : Value::text(QStringLiteral("m%1").arg(i % 12))) << i;
        EXPECT_EQ(rs.Field(2), Value::text(base + QString::number(i % 5))) << i;
        EXPECT_EQ(rs.Field(3), Value::text(base + QString::number(i % 3 == 0 ? i % 5 : i % 5 + 1))) << i;
        EXPECT_EQ(rs.Field(4), Value::text(QStringLiteral("once%1").arg(i))) << i;
    }
}

} // namespace
