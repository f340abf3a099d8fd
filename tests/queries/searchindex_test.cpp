// The full-text index only narrows the rows a whole-Quran search tests: for
// keywords drawn from every text master, in every script and letter case,
// with LIKE's wildcards, short and long, rare and frequent, the indexed first
// step finds exactly the rows, in the order, that the plain statement finds.
#include "programcopy.h"

#include "platform/db/recordset.h"
#include "queries/selectionquery.h"
#include "startup/startup.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

using namespace nurivox;

namespace {

QStringList keywords(db::Connection& c)
{
    QRandomGenerator random(20261212); // the same keywords on every run
    QStringList words;
    db::Recordset masters;
    masters.Open(QStringLiteral("SELECT m.MasterID FROM AP_Master_TAB m JOIN AP_TypesMaster_TAB t ON m.MasterTypeID = t.MasterTypeID "
                                "WHERE t.SysTerm IN ('MATAN', 'TRANSLATION', 'TAFSEER') ORDER BY m.MasterID"),
        c);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (; !masters.Eof(); masters.MoveNext()) {
        db::Recordset rows;
        rows.Open(QStringLiteral("SELECT Data, DataSearchable FROM AP_Detail_TAB WHERE MasterID = %1 AND DetailID % 53 = %2")
                      .arg(masters.Field(0).toString())
                      .arg(random.bounded(53)),
            c);
        int taken = 0;
        for (; !rows.Eof() && taken < 170; rows.MoveNext()) {
            for (int column = 0; column < 2; ++column) {
                const QStringList parts = rows.Field(column).toString().split(blanks, Qt::SkipEmptyParts);
                if (parts.isEmpty())
                    continue;
                QString word = parts[random.bounded(parts.size())];
                switch (random.bounded(6)) {
                case 0: // the word as written
                    break;
                case 1: // three letters of it
                    if (word.size() > 3)
                        word = word.mid(random.bounded(word.size() - 2), 3);
                    break;
                case 2: // another letter case
                    word = random.bounded(2) ? word.toUpper() : word.toLower();
                    break;
                case 3: // two words
                    if (parts.size() > 1) {
                        const int at = random.bounded(parts.size() - 1);
                        word = parts[at] + u' ' + parts[at + 1];
                    }
                    break;
                case 4: // LIKE's wildcards inside
                    if (word.size() > 2)
                        word[random.bounded(word.size())] = random.bounded(2) ? u'%' : u'_';
                    break;
                default: // mixed case, letter by letter
                    for (QChar& ch : word)
                        ch = random.bounded(2) ? ch.toUpper() : ch.toLower();
                }
                if (word.size() >= 3) {
                    words << word;
                    ++taken;
                }
            }
        }
    }
    // Words that occur thousands of times, and ones that occur nowhere.
    words << QStringLiteral("the") << QStringLiteral("THE") << QStringLiteral("الله") << QStringLiteral("and") << QStringLiteral("qxzv")
          << QStringLiteral("\"quoted\"") << QStringLiteral("it's") << QStringLiteral("مِن");
    // Wildcards between pieces the index can look up, and around them.
    words << QStringLiteral("mercy%ful") << QStringLiteral("the%merci") << QStringLiteral("mer_y") << QStringLiteral("%_lord_%")
          << QStringLiteral("الل_ه") << QStringLiteral("ab%qxz");
    words.removeDuplicates();
    return words;
}

// The AyahRefs the statement finds, in its order.
QStringList rowsOf(db::Connection& c, const QString& statement)
{
    db::Recordset rs;
    rs.Open(statement, c);
    QStringList refs;
    for (; !rs.Eof(); rs.MoveNext())
        refs << rs.Field(0).toString();
    return refs;
}

struct Outcome {
    int indexed = 0; // keywords whose first step used the index
    QStringList differences;
};

// Compares the two first steps of every keyword, on a connection of its own.
Outcome compare(const QString& folder, const QStringList& words)
{
    Outcome outcome;
    Options options;
    Catalogue state;
    Main(options, state, folder);
    for (const QString& word : words) {
        const QString withIndex = WholeQuranFirstStep(*state.MainConnection, true, word);
        const QString plain = WholeQuranFirstStep(*state.MainConnection, false, word);
        if (withIndex == plain)
            continue; // the index does not stand in for this keyword: the plain statement runs either way
        ++outcome.indexed;
        if (rowsOf(*state.MainConnection, withIndex) != rowsOf(*state.MainConnection, plain))
            outcome.differences << word;
    }
    return outcome;
}

TEST(SearchIndex, FindsExactlyTheRowsOfThePlainStatement)
{
    ProgramCopy folder;
    QStringList words;
    {
        Options options;
        Catalogue state;
        Main(options, state, folder.path());
        words = keywords(*state.MainConnection);
    }
    ASSERT_GE(words.size(), 2000);
    // Two halves side by side: the plain statements are the slow part.
    Outcome second;
    std::thread other([&] { second = compare(folder.path(), words.mid(words.size() / 2)); });
    const Outcome first = compare(folder.path(), words.mid(0, words.size() / 2));
    other.join();
    EXPECT_TRUE(first.differences.isEmpty() && second.differences.isEmpty())
        << (first.differences + second.differences).join(QStringLiteral(" | ")).toStdString();
    EXPECT_GE(first.indexed + second.indexed, 1000) << "keywords the index stood in for";
}

} // namespace
