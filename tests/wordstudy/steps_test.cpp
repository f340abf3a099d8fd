// The word: step and the __Lemma command through nurivox-cli on copies of the
// demo folder: their exact lines and pages, the step's refusals, and a
// content without the word study.
#include "clirun.h"
#include "programcopy.h"

#include "platform/db/connection.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// Keeps only the word: and error: lines, each with its newline, so anything else a run prints
// stays out of the comparison; an output with neither gives an empty result.
QByteArray wordLines(const QByteArray& out)
{
    QByteArray kept;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("word: ") || line.startsWith("error: "))
            kept += line + '\n';
    }
    return kept;
}

// All steps go to one CLI run on the given folder, and the kept lines come back as std::string for
// EXPECT_EQ.
std::string run(const ProgramCopy& folder, const QStringList& steps)
{
    return wordLines(runCli(QStringList {QStringLiteral("--folder"), folder.path()} + steps)).toStdString();
}

TEST(WordStep, PrintsTheStudyOfEachWord)
{
    ProgramCopy folder;
    // Each line holds the written form, gloss, part of speech, lemma, root and the lemma's and
    // root's word counts; a word without a root prints - and 0.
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
    // The four bad steps each print their error without ending the run, since the last good step
    // still prints its word; word:1:1 fails on its shape, not its place.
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
    // With the word study table dropped from this folder's DIC.DAT, a single step must give
    // exactly one error line.
    nurivox::db::Connection(folder.path() + QStringLiteral("/DIC.DAT")).Execute(QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
    EXPECT_EQ(run(folder, {QStringLiteral("word:1:1:1")}),
        "error: word study needs the full content: this program folder's content has no word study data\n");
}

// The last label a run prints and the Arabic cells (display slot 0) of the
// page it writes, up to the first `cells` of them.
struct LemmaPage {
    std::string label;
    QStringList arabicCells;
    // The decoded length of Main.htm; 0 means no page content was written, and it is also 0 if the
    // file cannot be read.
    qsizetype pageChars = 0;
};

LemmaPage lemmaPage(const ProgramCopy& folder, const QString& lemma, int cells, const QStringList& then = {})
{
    LemmaPage page;
    // The assignment is one argument, so a lemma with spaces or quotes reaches the command whole;
    // the then steps follow it in the same run.
    const QByteArray out = runCli(QStringList {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Lemma = ") + lemma} + then);
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("label: "))
            page.label = line.toStdString();
        // Any error line fails the calling test; the last label line is the one kept.
        if (line.startsWith("error: "))
            ADD_FAILURE() << line.toStdString();
    }
    QFile file(folder.path() + QStringLiteral("/Main.htm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QStringDecoder(QStringDecoder::Utf16)(file.readAll());
    page.pageChars = html.size();
    // The lazy capture stops at the first </TD>, giving one cell's inner HTML per match.
    static const QRegularExpression cell(QStringLiteral("onblur=\"this.className='CSS0'\" >(.*?)</TD>"));
    for (auto it = cell.globalMatch(html); it.hasNext() && page.arabicCells.size() < cells;)
        page.arabicCells << it.next().captured(1);
    return page;
}

TEST(LemmaCommand, ShowsTheAyahsOfALemmaWithItsWordsMarked)
{
    struct Case {
        QString lemma;
        std::string label;
        QStringList firstCells;
    };
    // The first number of the name of God's label equals the lemma count that word:1:1:2 prints.
    const Case cases[] = {
        // The name of God, as word:1:1:2 prints its lemma: every word of it
        // counts, each ayah is shown once.
        {QStringLiteral("ٱللَّه"), "label:   Search Result(s): \\r\\n   2699/1821",
            {QStringLiteral("بِسْمِ <B><FONT COLOR=\"red\">ٱللَّهِ</FONT></B> ٱلرَّحْمَٰنِ ٱلرَّحِيمِ {1:1}"),
                QStringLiteral("ٱلْحَمْدُ <B><FONT COLOR=\"red\">لِلَّهِ</FONT></B> رَبِّ ٱلْعَٰلَمِينَ {1:2}")}},
        // A lemma with one word in the Quran.
        {QStringLiteral("ءَاسَفُ"), "label:   Search Result(s): \\r\\n   1/1",
            {QStringLiteral("فَلَمَّآ <B><FONT COLOR=\"red\">ءَاسَفُونَا</FONT></B> ٱنتَقَمْنَا مِنْهُمْ فَأَغْرَقْنَٰهُمْ أَجْمَعِينَ {43:55}")}},
        // No such lemma: the empty result, no error.
        {QStringLiteral("لا شيء"), "label:   Search Result(s): \\r\\n   0/0", {}},
        // A lemma is a value, never a piece of the statement.
        {QStringLiteral("x' OR '1'='1"), "label:   Search Result(s): \\r\\n   0/0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lemma.toStdString());
        // A fresh folder per case keeps one lemma's Main.htm from meeting the next case's checks.
        ProgramCopy folder;
        const LemmaPage page = lemmaPage(folder, c.lemma, 3);
        EXPECT_EQ(page.label, c.label);
        // Only as many cells as the case lists are compared. With none listed both sides are
        // empty, so pageChars is what shows nothing was written.
        EXPECT_EQ(page.arabicCells.mid(0, c.firstCells.size()).join(u'\n').toStdString(), c.firstCells.join(u'\n').toStdString());
        if (c.firstCells.isEmpty()) {
            EXPECT_EQ(page.pageChars, 0);
        }
    }
}

TEST(LemmaCommand, KeepsItsMarkingWhenARowCommandShowsThePageAgain)
{
    ProgramCopy folder;
    const QString god = QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647");
    const LemmaPage first = lemmaPage(folder, god, 3);
    ProgramCopy again;
    const LemmaPage shownAgain = lemmaPage(again, god, 3, {QStringLiteral("_Control.htm__Row1 = 7")});
    EXPECT_EQ(shownAgain.label, first.label);
    // Without this, two empty cell lists would pass the equality below.
    ASSERT_EQ(first.arabicCells.size(), 3);
    EXPECT_EQ(shownAgain.arabicCells, first.arabicCells);
}

TEST(LemmaCommand, GivesTheEmptyResultInAContentWithoutTheWordStudy)
{
    ProgramCopy folder;
    nurivox::db::Connection(folder.path() + QStringLiteral("/DIC.DAT")).Execute(QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
    // Unlike the word step, the command gives no error here, since lemmaPage fails the test on any
    // error line.
    const LemmaPage page = lemmaPage(folder, QStringLiteral("ٱللَّه"), 1);
    EXPECT_EQ(page.label, "label:   Search Result(s): \\r\\n   0/0");
    EXPECT_TRUE(page.arabicCells.isEmpty());
    EXPECT_EQ(page.pageChars, 0);
}

} // namespace
