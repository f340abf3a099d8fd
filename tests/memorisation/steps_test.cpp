// The memorisation's steps through nurivox-cli on copies of the demo folder,
// with the day each run takes as today: their exact lines, and their refusals.
#include "clirun.h"
#include "programcopy.h"

#include "user/userstore.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The lines of out that the memorisation's steps and refusals print.
QByteArray memorisationLines(const QByteArray& out)
{
    // Keeps only the lines that begin with one of the listed labels, each ending in a newline;
    // other CLI output is dropped so the expectations do not depend on it.
    QByteArray kept;
    for (const QByteArray& line : out.split('\n'))
        for (const char* label : {"memorise: ", "scheduled: ", "due: ", "order: ", "plan: ", "error: ", "message: "})
            if (line.startsWith(label))
                kept += line + '\n';
    return kept;
}

std::string run(const ProgramCopy& folder, const char* today, const QStringList& steps)
{
    // Each call is a separate CLI process on the same folder copy, so cards and plans written by
    // one call are seen by the next call within a test.
    return memorisationLines(
        runCli(QStringList {QStringLiteral("--folder"), folder.path(), QStringLiteral("--today"), QLatin1String(today)} + steps))
        .toStdString();
}

TEST(MemorisationSteps, AddGradeAndListOverDays)
{
    ProgramCopy folder;
    // The second range 1:4-7 adds only 2 ayahs because 1:4 and 1:5 are already cards. Grades 3, 1
    // and 4 give intervals of 3, 1 and 8 days. The graded ayahs leave the due list, which then
    // shows 1:1 and 1:5-7 as separate runs.
    EXPECT_EQ(run(folder, "2026-12-14",
                  {QStringLiteral("memorise:1:1-5"), QStringLiteral("memorise:1:4-7"), QStringLiteral("memorise:p:2"),
                      QStringLiteral("grade:1:2:3"), QStringLiteral("grade:1:3:1"), QStringLiteral("grade:1:4:4"), QStringLiteral("due")}),
        "memorise: 5 ayahs added\n"
        "memorise: 2 ayahs added\n"
        "memorise: 5 ayahs added\n"
        "scheduled: 1:2 2026-12-17 | stability=2.306500 difficulty=2.118104\n"
        "scheduled: 1:3 2026-12-15 | stability=0.212000 difficulty=6.413300\n"
        "scheduled: 1:4 2026-12-22 | stability=8.295600 difficulty=1.000000\n"
        "due: 1:1-1 | new\n"
        "due: 1:5-7 | new\n"
        "due: 2:1-5 | new\n");
    // Two days on: 1:3 was due the day before, and a grade of it plans it from today, for after 1:2.
    EXPECT_EQ(run(folder, "2026-12-16", {QStringLiteral("due"), QStringLiteral("grade:1:3:3"), QStringLiteral("due")}),
        "due: 1:1-1 | new\n"
        "due: 1:3-3 | overdue\n"
        "due: 1:5-7 | new\n"
        "due: 2:1-5 | new\n"
        "scheduled: 1:3 2026-12-19 | stability=2.432949 difficulty=6.402115\n"
        "due: 1:1-1 | new\n"
        "due: 1:5-7 | new\n"
        "due: 2:1-5 | new\n");
    // A day later 1:2 is due for review; 1:3, regraded the day before, is not due yet.
    EXPECT_EQ(run(folder, "2026-12-17", {QStringLiteral("due")}),
        "due: 1:1-1 | new\n"
        "due: 1:2-2 | review\n"
        "due: 1:5-7 | new\n"
        "due: 2:1-5 | new\n");
}

TEST(MemorisationSteps, AParaIsItsAyahsFromTheContent)
{
    // Para 30 gives 564 new cards; 78:1 and 114:6 lie inside it and add nothing, while 77:50, just
    // before it, adds one.
    ProgramCopy folder;
    // Para 30 runs from 78:1 to the end: its ayahs are there once added, the ayah before it is not.
    EXPECT_EQ(run(folder, "2026-12-14",
                  {QStringLiteral("memorise:para:30"), QStringLiteral("memorise:78:1"), QStringLiteral("memorise:114:6"),
                      QStringLiteral("memorise:77:50")}),
        "memorise: 564 ayahs added\n"
        "memorise: 0 ayahs added\n"
        "memorise: 0 ayahs added\n"
        "memorise: 1 ayahs added\n");
}

TEST(MemorisationSteps, CardsComeWithTheBookmarksFileOrNothingDoes)
{
    ProgramCopy folder;
    const QString file = folder.path() + QStringLiteral("/kept.json");
    const auto write = [&file](const QByteArray& cards) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Writes a bookmarks file with one bookmark and the given review cards, overwriting any
        // earlier file.
        out.write(R"({"bookmarks": [{"surah": 1, "ayah": 1, "note": ""}], "reviewCards": [)" + cards + "]}");
    };
    write(R"({"surah": 1, "ayah": 2, "state": "new"}, {"surah": 1, "ayah": 1, "state": "review", "stability": 8.2956,
            "difficulty": 1, "lastReview": "2026-12-12", "due": "2026-12-20", "reps": 1, "lapses": 0})");
    const QString import = QStringLiteral("import-bookmarks:") + file;
    // The first due prints nothing because no cards exist yet. After the import, 1:1 is due that
    // day as a review and 1:2 is new; grading 1:1 good grows its stability to about 38.9.
    EXPECT_EQ(run(folder, "2026-12-20", {QStringLiteral("due"), import, QStringLiteral("due"), QStringLiteral("grade:1:1:3")}),
        "message: 64 | .:: Nurivox ::. Bookmarks | 1 bookmark(s) read from " + file.toStdString()
            + ": 1 new, 0 already there. 2 review card(s) read: 2 new, 0 reviewed later than yours taken, 0 of yours kept. -> ok\n"
              "due: 1:1-1 | review\n"
              "due: 1:2-2 | new\n"
              "scheduled: 1:1 2027-01-28 | stability=38.905150 difficulty=1.000000\n");
    write(R"({"surah": 1, "ayah": 3, "state": "new"}, {"surah": 1, "ayah": 9, "state": "new"})");
    // One bad card (1:9) refuses the whole import, so 1:3 is not added either. The due list still
    // shows only 1:2, since 1:1 was rescheduled by the earlier grade.
    EXPECT_EQ(run(folder, "2026-12-20", {import, QStringLiteral("due")}),
        "error: review card 2 of the file is not a card of an ayah\n"
        "due: 1:2-2 | new\n");
}

TEST(MemorisationSteps, RecitationOrders)
{
    ProgramCopy folder;
    EXPECT_EQ(run(folder, "2026-12-14",
                  {QStringLiteral("recite-order:repeat:1:1-2:3"), QStringLiteral("recite-order:linking:1:1-4:1"),
                      QStringLiteral("recite-order:cumulative:1:1-4:1"), QStringLiteral("recite-order:stepping:1:6-2:1:1")}),
        "order: 1:1 1:1 1:1 1:2 1:2 1:2\n"
        "order: 1:1 1:2 1:1 1:2 1:3 1:2 1:3 1:4 1:3 1:4\n"
        "order: 1:1 1:2 1:1 1:2 1:3 1:1 1:2 1:3 1:4 1:1 1:2 1:3 1:4\n"
        "order: 1:6 1:7 1:7 2:1 2:1 2:1\n");
    // Orders are only printed, so the folder must gain no user store.
    EXPECT_FALSE(nurivox::UserStore::ExistsIn(folder.path())) << "an order keeps nothing";
}

TEST(MemorisationSteps, BadInputIsOneErrorEachAndWritesNothing)
{
    ProgramCopy folder;
    // Each bad step prints exactly one error line. The grade of 1:1 before it is memorised is
    // refused, and the final due shows only 1:1, proving that no refused step stored anything.
    EXPECT_EQ(
        run(folder, "2026-12-14",
            {QStringLiteral("memorise:2:0-3"), QStringLiteral("memorise:s:115"), QStringLiteral("memorise:p:605"),
                QStringLiteral("memorise:para:31"), QStringLiteral("grade:1:1:3"), QStringLiteral("due"), QStringLiteral("memorise:1:1"),
                QStringLiteral("grade:1:1:5"), QStringLiteral("grade:1:1"), QStringLiteral("recite-order:shuffle:1:1-3:1"),
                QStringLiteral("recite-order:repeat:1:1-3:0"), QStringLiteral("recite-order:repeat:1:1-3"), QStringLiteral("due")}),
        "error: the range 2:0-3 names no ayah: surah 2 has 286 ayahs\n"
        "error: the range s:115 names no ayah: there is no surah 115\n"
        "error: the range p:605 names no ayah: the mushaf has no page 605\n"
        "error: the range para:31 names no ayah: the Quran has no para 31\n"
        "error: 1:1 is not being memorised\n"
        "memorise: 1 ayahs added\n"
        "error: the grade 5 is not 1 (again), 2 (hard), 3 (good) or 4 (easy)\n"
        "error: grade:1:1 is not grade:SURAH:AYAH:G\n"
        "error: the method shuffle is not repeat, linking, cumulative or stepping\n"
        "error: a piece is recited 1 to 100 times, not 0\n"
        "error: recite-order:repeat:1:1-3 is not recite-order:METHOD:RANGE:N\n"
        "due: 1:1-1 | new\n");
}

TEST(MemorisationSteps, APlanGivesEachDayItsPortion)
{
    ProgramCopy folder;
    // A one-page plan from page 2 makes that page (2:1-5) the day's portion; after two ayahs are
    // graded only 2:3-5 remains.
    EXPECT_EQ(run(folder, "2026-12-14",
                  {QStringLiteral("plan-memorise:1:pages:p:2"), QStringLiteral("due"), QStringLiteral("grade:2:1:3"),
                      QStringLiteral("grade:2:2:3"), QStringLiteral("due")}),
        "plan: 1 pages a day from 2:1\n"
        "due: 2:1-5 | new\n"
        "scheduled: 2:1 2026-12-17 | stability=2.306500 difficulty=2.118104\n"
        "scheduled: 2:2 2026-12-17 | stability=2.306500 difficulty=2.118104\n"
        "due: 2:3-5 | new\n");
    // The next day the page's rest is the day's page; once it is learnt, the next page is.
    EXPECT_EQ(run(folder, "2026-12-15",
                  {QStringLiteral("due"), QStringLiteral("grade:2:3:3"), QStringLiteral("grade:2:4:3"), QStringLiteral("grade:2:5:3")}),
        "due: 2:3-5 | new\n"
        "scheduled: 2:3 2026-12-18 | stability=2.306500 difficulty=2.118104\n"
        "scheduled: 2:4 2026-12-18 | stability=2.306500 difficulty=2.118104\n"
        "scheduled: 2:5 2026-12-18 | stability=2.306500 difficulty=2.118104\n");
    // Three days on, 2:1-2 are overdue, 2:3-5 are due that day, and with page 2 learnt the next
    // page, 2:6-16, is the new portion.
    EXPECT_EQ(run(folder, "2026-12-18", {QStringLiteral("due")}),
        "due: 2:1-2 | overdue\n"
        "due: 2:3-5 | review\n"
        "due: 2:6-16 | new\n");
    // A plan in ayahs replaces it; what it revises is marked known and is never new.
    EXPECT_EQ(run(folder, "2026-12-18", {QStringLiteral("plan-memorise:3:ayahs:s:78:p:604"), QStringLiteral("due")}),
        "plan: 3 ayahs a day from 78:1 | revising p:604: 15 ayahs marked known\n"
        "due: 2:1-2 | overdue\n"
        "due: 2:3-5 | review\n"
        "due: 78:1-3 | new\n");
}

TEST(MemorisationSteps, ARefusedPlanIsOneErrorAndWritesNothing)
{
    ProgramCopy folder;
    // Each refused plan prints one error, and the final due prints nothing because no plan or card
    // was ever stored.
    EXPECT_EQ(run(folder, "2026-12-14",
                  {QStringLiteral("plan-memorise:2:lines:1:1"), QStringLiteral("plan-memorise:2:ayahs:115:1"),
                      QStringLiteral("plan-memorise:2:ayahs:1:1:p:605"), QStringLiteral("plan-memorise:0:pages:1:1"),
                      QStringLiteral("plan-memorise:two:ayahs:1:1"), QStringLiteral("due")}),
        "error: a plan in lines needs the mushaf's lines, which this program folder's content does not know: plan in ayahs or pages\n"
        "error: the range 115:1 names no ayah: there is no surah 115\n"
        "error: the range p:605 names no ayah: the mushaf has no page 605\n"
        "error: a plan learns 1 to 100 a day, not 0\n"
        "error: plan-memorise:two:ayahs:1:1 is not plan-memorise:N:UNIT:FROM[:REVISING]\n");
    // Even the store file must not exist after only refused plans.
    EXPECT_FALSE(nurivox::UserStore::ExistsIn(folder.path())) << "a refused plan keeps nothing";
}

TEST(MemorisationSteps, ADateThatIsNoDateIsAUsageError)
{
    // An impossible day of the month, an unpadded month, a word, an empty string and trailing
    // characters must all be rejected.
    for (const char* day : {"2026-02-30", "2026-1-5", "tomorrow", "", "2026-12-14x"}) {
        QProcess p;
        p.start(QStringLiteral(NURIVOX_CLI), {QStringLiteral("--today"), QLatin1String(day), QStringLiteral("due")});
        p.waitForFinished(60000);
        // Exit code 2 marks a usage error, with exactly one line on stderr and nothing on stdout,
        // so no step ran.
        EXPECT_EQ(p.exitCode(), 2) << day;
        const QByteArray err = p.readAllStandardError();
        EXPECT_TRUE(err.startsWith(QByteArray("error: --today takes a date YYYY-MM-DD, not ") + day + ';')) << err.constData();
        EXPECT_EQ(err.count('\n'), 1) << err.constData();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << day;
    }
}

} // namespace
