#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace nurivox::db;

namespace {

struct LikeCase {
    const char* text;
    const char* pattern;
    bool hit;
};

void PrintTo(const LikeCase& c, std::ostream* os)
{
    *os << '\'' << c.text << "' LIKE '" << c.pattern << '\'';
}

class LikeTest : public ::testing::TestWithParam<LikeCase> { };

TEST_P(LikeTest, IgnoresLetterCaseInEveryScript)
{
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    Recordset rs;
    const QString sql
        = QStringLiteral("SELECT '%1' LIKE '%2'").arg(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().pattern));
    rs.Open(sql, db);
    EXPECT_EQ(rs.Field(0).toString(), GetParam().hit ? QStringLiteral("1") : QStringLiteral("0"))
        << GetParam().text << " LIKE " << GetParam().pattern;
}

INSTANTIATE_TEST_SUITE_P(Patterns, LikeTest,
    ::testing::Values(LikeCase {"милостивый", "%МИЛОСТ%", true}, LikeCase {"МИЛОСТЬ", "%милост%", true},
        LikeCase {"The Most Merciful", "%mercy%", false}, LikeCase {"The Most Merciful", "%MERCIFUL%", true},
        LikeCase {"Raḥmān", "%RAḤ%", true}, LikeCase {"بِسْمِ ٱللَّهِ", "%ٱللَّهِ%", true}, LikeCase {"abc", "a_c", true},
        LikeCase {"abc", "A%", true}, LikeCase {"abc", "%B", false}, LikeCase {"abcbd", "a%b_", true}, LikeCase {"", "%%", true},
        LikeCase {"x", "", false}));

// The byte-level shortcuts of LIKE must agree with full case folding.
TEST(Like, ShortcutsAgreeWithCaseFolding)
{
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    Recordset rs;
    struct Case {
        const char* text;
        const char* pattern;
        bool hit;
    };
    for (const Case& c :
        {Case {"Ünïcode MERCY text", "%mercy%", true}, Case {"a \u212Aelvin", "%kelvin%", true}, Case {"ſun", "%sun%", true},
            Case {"ٱللَّهِ", "%اللَّه%", false}, Case {"ٱللَّهِ", "%ٱللَّهِ%", true}, Case {"ТЕКСТ", "%текст%", true}, Case {"abc", "%ABD%", false}}) {
        rs.Open(QStringLiteral("SELECT '%1' LIKE '%2'").arg(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), db);
        EXPECT_EQ(rs.Field(0).toString(), c.hit ? QStringLiteral("1") : QStringLiteral("0")) << c.text << " LIKE " << c.pattern;
    }
}

} // namespace

namespace {

// With ESCAPE, the escape character is the one written in the pattern, and
// an escaped % is a literal % even at the end of the pattern.
TEST(Like, EscapedCharactersAreLiteralsWhereverTheyStand)
{
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    Recordset rs;
    struct Case {
        const char* text;
        const char* pattern;
        const char* escape;
        bool hit;
    };
    for (const Case& c : {Case {"", "%%%", "%", false}, Case {"%", "%%%", "%", true}, Case {"x%", "%!%", "!", true},
             Case {"x", "%!%", "!", false}, Case {"a_c", "a!_c", "!", true}, Case {"abc", "a!_c", "!", false},
             Case {"ABC", "aXBC", "X", true}, Case {"axbc", "aXBC", "X", false}}) {
        rs.Open(QStringLiteral("SELECT '%1' LIKE '%2' ESCAPE '%3'")
                    .arg(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), QString::fromUtf8(c.escape)),
            db);
        EXPECT_EQ(rs.Field(0).toString(), c.hit ? QStringLiteral("1") : QStringLiteral("0"))
            << c.text << " LIKE " << c.pattern << " ESCAPE " << c.escape;
    }
}

} // namespace
