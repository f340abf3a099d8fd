// The word: step through nurivox-cli on copies of the demo folder: its exact
// lines, its refusals, and a content without the word study.
#include "clirun.h"
#include "programcopy.h"

#include "platform/db/connection.h"

#include <gtest/gtest.h>

namespace {

QByteArray wordLines(const QByteArray& out)
{
    QByteArray kept;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("word: ") || line.startsWith("error: "))
            kept += line + '\n';
    }
    return kept;
}

std::string run(const ProgramCopy& folder, const QStringList& steps)
{
    return wordLines(runCli(QStringList {QStringLiteral("--folder"), folder.path()} + steps)).toStdString();
}

TEST(WordStep, PrintsTheStudyOfEachWord)
{
    ProgramCopy folder;
    EXPECT_EQ(run(folder,
                  {QStringLiteral("word:1:1:1"), QStringLiteral("word:1:1:2"), QStringLiteral("word:1:4:1"), QStringLiteral("word:2:36:1"),
                      QStringLiteral("word:37:130:3")}),
        "word: بِسْمِ | In (the) name | noun | ٱسْم | سمو | 39/381\n"
        "word: ٱللَّهِ | (of) Allah, | proper noun | ٱللَّه | اله | 2699/2851\n"
        "word: مَٰلِكِ | (The) Master | active participle | مَٰلِك | ملك | 4/206\n"
        "word: فَأَزَلَّهُمَا | Then made [both of] them slip | verb | أَزَلَّ | زلل | 1/4\n"
        "word: إِلْ يَاسِينَ | Elijah.\" | proper noun | إِلْيَاس | - | 3/0\n");
}

TEST(WordStep, RefusesAPlaceTheQuranDoesNotHave)
{
    ProgramCopy folder;
    EXPECT_EQ(run(folder,
                  {QStringLiteral("word:2:255:51"), QStringLiteral("word:1:8:1"), QStringLiteral("word:115:1:1"),
                      QStringLiteral("word:1:1"), QStringLiteral("word:1:1:1")}),
        "error: 2:255 has 50 words\n"
        "error: surah 1 has 7 ayahs\n"
        "error: the Quran has no surah 115\n"
        "error: word:1:1 is not word:SURAH:AYAH:N\n"
        "word: بِسْمِ | In (the) name | noun | ٱسْم | سمو | 39/381\n");
}

TEST(WordStep, SaysOnceThatAContentWithoutTheWordStudyCannot)
{
    ProgramCopy folder;
    nurivox::db::Connection(folder.path() + QStringLiteral("/DIC.DAT")).Execute(QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
    EXPECT_EQ(run(folder, {QStringLiteral("word:1:1:1")}),
        "error: word study needs the full content: this program folder's content has no word study data\n");
}

} // namespace
