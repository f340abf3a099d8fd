/*
 * Checks the LIKE operator of the program's Connection. Letter case is ignored in Latin, Cyrillic
 * and other scripts, the _ and % wildcards work, and ESCAPE turns the chosen character's next
 * character into a literal. Each check runs SELECT 'text' LIKE 'pattern' through a Recordset on a
 * fresh in-memory connection and compares the answer as the text "1" or "0". Parameterised cases
 * cover the common patterns; two loops check the byte-level shortcuts against full case folding
 * and check ESCAPE.
 */
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace nurivox::db;

namespace {

// What the reader's LIKE answers for text LIKE pattern, with ESCAPE escape
// when given: "1" or "0".
QString like(Connection& db, const char* text, const char* pattern, const char* escape = nullptr)
{
    // The texts are put between apostrophes without doubling, so no case may contain an
    // apostrophe.
    QString sql = QStringLiteral("SELECT '%1' LIKE '%2'").arg(QString::fromUtf8(text), QString::fromUtf8(pattern));
    if (escape)
        sql += QStringLiteral(" ESCAPE '%1'").arg(QString::fromUtf8(escape));
    Recordset rs;
    rs.Open(sql, db);
    // The truth value of LIKE comes back as a number whose text form is "1" or "0".
    return rs.Field(0).toString();
}

// Gives a bool the same text form the query returns, so both sides can be compared as strings.
QString answer(bool hit)
{
    return hit ? QStringLiteral("1") : QStringLiteral("0");
}

struct LikeCase {
    const char* text;
    const char* pattern;
    bool hit;
};

// Prints a parameter as the LIKE expression it runs, so a failure names its case.
void PrintTo(const LikeCase& c, std::ostream* os)
{
    *os << '\'' << c.text << "' LIKE '" << c.pattern << '\'';
}

class LikeTest : public ::testing::TestWithParam<LikeCase> { };

TEST_P(LikeTest, IgnoresLetterCaseInEveryScript)
{
    // Each case gets its own connection; no state is carried between cases.
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    EXPECT_EQ(like(db, GetParam().text, GetParam().pattern), answer(GetParam().hit)) << GetParam().text << " LIKE " << GetParam().pattern;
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
    // Cases where a non-ASCII character folds to an ASCII letter must still match an ASCII
    // pattern, and the two Arabic spellings that differ in their first letter must not be treated
    // as equal.
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    struct Case {
        const char* text;
        const char* pattern;
        bool hit;
    };
    for (const Case& c :
        {Case {"Ünïcode MERCY text", "%mercy%", true}, Case {"a \u212Aelvin", "%kelvin%", true}, Case {"ſun", "%sun%", true},
            Case {"ٱللَّهِ", "%اللَّه%", false}, Case {"ٱللَّهِ", "%ٱللَّهِ%", true}, Case {"ТЕКСТ", "%текст%", true}, Case {"abc", "%ABD%", false}}) {
        EXPECT_EQ(like(db, c.text, c.pattern), answer(c.hit)) << c.text << " LIKE " << c.pattern;
    }
}

// With ESCAPE, the escape character is the one written in the pattern, and
// an escaped % is a literal % even at the end of the pattern.
TEST(Like, EscapedCharactersAreLiteralsWhereverTheyStand)
{
    Connection db(QStringLiteral(":memory:"), Connection::Mode::ReadWriteCreate);
    struct Case {
        const char* text;
        const char* pattern;
        const char* escape;
        bool hit;
    };
    // With escape X, "aXBC" means a, a literal B, then C. "ABC" matches because letter case is
    // ignored, while "axbc" fails because the x in the text is not the escape.
    for (const Case& c : {Case {"", "%%%", "%", false}, Case {"%", "%%%", "%", true}, Case {"x%", "%!%", "!", true},
             Case {"x", "%!%", "!", false}, Case {"a_c", "a!_c", "!", true}, Case {"abc", "a!_c", "!", false},
             Case {"ABC", "aXBC", "X", true}, Case {"axbc", "aXBC", "X", false}}) {
        EXPECT_EQ(like(db, c.text, c.pattern, c.escape), answer(c.hit)) << c.text << " LIKE " << c.pattern << " ESCAPE " << c.escape;
    }
}

} // namespace
