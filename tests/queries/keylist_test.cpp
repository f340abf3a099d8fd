#include "qtprinters.h"

#include "platform/db/connection.h"
#include "queries/keylist.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class KeyListTest : public ::testing::Test {
protected:
    KeyListTest()
    {
        db.Execute(QStringLiteral(R"SQL(
CREATE TABLE K (AyahRef INTEGER, Data TEXT, DataSearchable TEXT);
INSERT INTO K VALUES (17, 'In the Name', 'in the name'), (17, 'Praise', NULL), (20, NULL, 'name'),
                     (21, 'Mercy', 'mercy'), (25, 'ends with ab', 'cd starts');
)SQL"));
    }
    QString keys(const QString& sql, const QString& keyword = NoValue, const QString& field = NoValue)
    {
        db::Recordset rs;
        rs.Open(sql, db);
        return BuildKeyList(rs, keyword, field);
    }
    db::Connection db {QStringLiteral(":memory:"), db::Connection::Mode::ReadWriteCreate};
};

TEST_F(KeyListTest, EmptyListIsZeroSoThatInStaysValid)
{
    EXPECT_EQ(keys(QStringLiteral("SELECT AyahRef FROM K WHERE 0")), QStringLiteral("0"));
    EXPECT_EQ(keys(QStringLiteral("SELECT AyahRef FROM K WHERE 0"), QStringLiteral("x")), QStringLiteral("0"));
    EXPECT_EQ(keys(QStringLiteral("SELECT AyahRef FROM K WHERE AyahRef = 21")), QStringLiteral("21"));
}

TEST_F(KeyListTest, FirstColumnKeepsRepeatsNamedColumnDropsThem)
{
    const QString sql = QStringLiteral("SELECT Data, AyahRef FROM K WHERE AyahRef <= 20 ORDER BY AyahRef");
    EXPECT_EQ(keys(QStringLiteral("SELECT AyahRef FROM K WHERE AyahRef <= 20 ORDER BY AyahRef")), QStringLiteral("17,17,20"));
    EXPECT_EQ(keys(sql, NoValue, QStringLiteral("ayahref")), QStringLiteral("17,20"));
    // Named keys that are a prefix of a later key are still listed: 1, 17 and 175.
    db.Execute(QStringLiteral("CREATE TABLE P (Id INTEGER); INSERT INTO P VALUES (1), (17), (17), (175)"));
    EXPECT_EQ(keys(QStringLiteral("SELECT Id FROM P ORDER BY Id"), NoValue, QStringLiteral("Id")), QStringLiteral("1,17,175"));
}

struct KeywordCase {
    const char* keyword;
    const char* expected;
};

void PrintTo(const KeywordCase& c, std::ostream* os)
{
    *os << c.keyword;
}

class KeywordMode : public KeyListTest, public ::testing::WithParamInterface<KeywordCase> { };

TEST_P(KeywordMode, ListsEachMatchingAyahOnce)
{
    EXPECT_EQ(keys(QStringLiteral("SELECT * FROM K ORDER BY AyahRef"), QString::fromUtf8(GetParam().keyword)),
        QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeywordMode,
    ::testing::Values(KeywordCase {"Name", "17"}, // in Data of one row of 17, listed once
        KeywordCase {"name", "17"}, // in DataSearchable; ayah 20 has no Data and never matches
        KeywordCase {"NAME", "0"}, // letter case counts
        KeywordCase {"Praise", "17"}, // DataSearchable Null, Data matches
        KeywordCase {"Praise,", "17"}, // the comma stands behind Data even when DataSearchable is Null
        KeywordCase {"ab,cd", "25"}, // runs across the comma between the two texts
        KeywordCase {"e", "17,21,25"}));

} // namespace
