// What is memorised, kept in the user store: cards added without touching
// those there, one transaction per grade, today's passages and the recitation
// orders, and a review table that is not ours refused with nothing written.
#include "learner.h"
#include "qtprinters.h"

#include "content/contentstore.h"
#include "memorisation/memorisation.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/error/error.h"
#include "startup/catalogue.h"
#include "user/keptstore.h"
#include "user/userstore.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nurivox;
using namespace nurivox::memorisation;

namespace {

using fixture::Day1;
using fixture::Learner;

// Each passage becomes "surah:first-last kind", joined by commas.
QString text(const QList<Passage>& passages)
{
    QStringList lines;
    for (const Passage& p : passages)
        lines << QStringLiteral("%1:%2-%3 %4").arg(p.surah).arg(p.firstAyah).arg(p.lastAyah).arg(DueKindWord(p.kind));
    return lines.join(u',');
}

// Ayahs become "surah:ayah" joined by spaces.
QString text(const QList<Ayah>& ayahs)
{
    QStringList places;
    for (const Ayah& a : ayahs)
        places << QStringLiteral("%1:%2").arg(a.surah).arg(a.ayah);
    return places.join(u' ');
}

TEST(Review, AddingARangeAddsOnlyTheAyahsWithoutACard)
{
    Learner l;
    // Add returns the number of cards it created.
    EXPECT_EQ(l.memorisation.Add(QStringLiteral("2:1-5")), 5);
    const Card graded = l.memorisation.Grade(2, 3, 3);
    // Of 2:1-7, only 2:6 and 2:7 lack a card, so two are added, and the graded 2:3 keeps its
    // state, due day and stability.
    EXPECT_EQ(l.memorisation.Add(QStringLiteral("2:1-7")), 2);
    const std::optional<Card> kept = l.memorisation.Reviews().CardOf({2, 3});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->state, Card::State::Review);
    EXPECT_EQ(kept->due, graded.due);
    EXPECT_DOUBLE_EQ(kept->stability, graded.stability);
    EXPECT_EQ(l.memorisation.Reviews().Cards().size(), 7);
    // The cards are in User.db beside the bookmarks, which the store still serves.
    UserStore store(l.folder);
    // The review tables live in User.db beside the bookmarks, and bookmarks still work.
    store.AddBookmark({2, 255, QStringLiteral("kursi")});
    EXPECT_EQ(store.Bookmarks().size(), 1);
}

TEST(Review, AGradeIsWrittenWhollyOrNotAtAll)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-7"));
    l.memorisation.Grade(1, 1, 3);
    // The log refuses its row once the card's row is written: the grade must leave neither.
    l.Write(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ReviewLog BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    EXPECT_THROW(l.memorisation.Grade(1, 2, 4), Error);
    const std::optional<Card> card = l.memorisation.Reviews().CardOf({1, 2});
    ASSERT_TRUE(card);
    // The card is still New with no reps, and the log still holds only the first grade, so the
    // card write was undone along with the refused log row.
    EXPECT_EQ(card->state, Card::State::New);
    EXPECT_EQ(card->reps, 0);
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 1);
}

TEST(Review, ARefusedGradeWritesNothing)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-3"));
    // Grades 0 and 5 are outside 1 to 4, 1:4 has no card, and there is no surah 115; each is
    // refused.
    for (const auto& [surah, ayah, grade] : {std::tuple {1, 2, 0}, std::tuple {1, 2, 5}, std::tuple {1, 4, 3}, std::tuple {115, 1, 3}}) {
        EXPECT_THROW(l.memorisation.Grade(surah, ayah, grade), Error) << surah << ':' << ayah << ' ' << grade;
    }
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 0);
    EXPECT_EQ(text(l.memorisation.Due()), QStringLiteral("1:1-3 new"));
}

TEST(Review, AKnownAyahIsTakenAsGradedGoodTheDayItIsMarked)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-2"));
    // A grade of 1 moves 1:2 into review, so MarkKnown leaves it as it is.
    l.memorisation.Grade(1, 2, 1); // in review: its plan stays
    const Card before = *l.memorisation.Reviews().CardOf({1, 2});
    // Of 1:1-3, MarkKnown counts only 1:1 (still new) and 1:3 (no card yet); each is set as if a
    // fresh card had been graded Good on Day1.
    EXPECT_EQ(l.memorisation.MarkKnown(QStringLiteral("1:1-3")), 2);
    const Card known = *l.memorisation.Reviews().CardOf({1, 3});
    const Card expected = Scheduler().Review(Card {}, 3, Day1);
    EXPECT_EQ(known.due, expected.due);
    EXPECT_EQ(known.lastReview, Day1);
    EXPECT_DOUBLE_EQ(known.stability, expected.stability);
    EXPECT_EQ(l.memorisation.Reviews().CardOf({1, 1})->due, expected.due);
    EXPECT_EQ(l.memorisation.Reviews().CardOf({1, 2})->due, before.due);
}

TEST(Review, TodaysListIsPassagesOfConsecutiveAyahsOfOneKind)
{
    Learner l;
    // The range crosses from surah 1 into surah 2: 1:6, 1:7 and 2:1-4.
    l.memorisation.Add(QStringLiteral("1:6-2:4"));
    l.memorisation.Grade(1, 7, 1); // Again: due the next day
    l.memorisation.Grade(2, 2, 1);
    l.memorisation.Grade(2, 3, 4); // Easy: weeks away
    // On Day1 the graded ayahs are not due, so they split the new ayahs into single passages.
    EXPECT_EQ(text(l.memorisation.Due()), QStringLiteral("1:6-6 new,2:1-1 new,2:4-4 new"));
    l.memorisation.SetToday(Day1.addDays(1));
    // One day on, the two Again cards are due exactly, which makes them "review"; three days on
    // they are past due, which makes them "overdue".
    EXPECT_EQ(text(l.memorisation.Due()), QStringLiteral("1:6-6 new,1:7-7 review,2:1-1 new,2:2-2 review,2:4-4 new"));
    l.memorisation.SetToday(Day1.addDays(3));
    EXPECT_EQ(text(l.memorisation.Due()), QStringLiteral("1:6-6 new,1:7-7 overdue,2:1-1 new,2:2-2 overdue,2:4-4 new"));

    const QList<AyahCard> cards {{{3, 1}, {Card::State::Review, 1, 5, Day1, Day1}}, {{3, 2}, {Card::State::Review, 1, 5, Day1, Day1}},
        {{3, 3}, {Card::State::Review, 1, 5, Day1, Day1.addDays(-2)}}, {{3, 5}, {Card::State::Review, 1, 5, Day1, Day1}},
        {{3, 6}, {Card::State::Review, 1, 5, Day1, Day1.addDays(1)}}, {{4, 1}, {}}, {{4, 2}, {}}};
    // 3:1-2, both due today, merge into one passage; 3:3, due two days back, becomes its own
    // overdue passage; the missing 3:4 breaks the run; 3:6, due tomorrow, is left out; and the two
    // new cards 4:1-2 merge.
    EXPECT_EQ(text(DuePassages(cards, Day1)), QStringLiteral("3:1-2 review,3:3-3 overdue,3:5-5 review,4:1-2 new"));
}

TEST(Review, RangesNameTheirAyahsOrSayWhyNot)
{
    // Only page 2 and para 30 have ayahs here; any other page or para gives an empty list, which
    // is why "p:3" is refused.
    const PageAyahs pages = [](int page) { return page == 2 ? QList<Ayah> {{2, 1}, {2, 2}} : QList<Ayah> {}; };
    const PageAyahs paras = [](int para) { return para == 30 ? QList<Ayah> {{78, 1}, {114, 6}} : QList<Ayah> {}; };
    const std::pair<const char*, const char*> named[]
        = {{"2:1-5", "2:1 2:2 2:3 2:4 2:5"}, {"2:255", "2:255"}, {"s:1", "1:1 1:2 1:3 1:4 1:5 1:6 1:7"}, {"1:7-2:2", "1:7 2:1 2:2"},
            {"p:2", "2:1 2:2"}, {"s:114", "114:1 114:2 114:3 114:4 114:5 114:6"}, {"para:30", "78:1 114:6"}};
    for (const auto& [range, ayahs] : named)
        EXPECT_EQ(text(AyahsOfRange(QLatin1String(range), pages, paras)), QLatin1String(ayahs)) << range;
    // Among others, ayah 0, reversed or open-ended ranges, a lone surah number, paras 0 and 31,
    // and an unknown prefix must each be refused as BadValue, with a message naming the range.
    for (const char* bad : {"2:0", "2:287", "115:1", "s:0", "s:115", "p:3", "2:5-1", "2:1-", "x", "", "2", "2:1-3:201", "para:0", "para:31",
             "para:", "pa:30"}) {
        try {
            AyahsOfRange(QLatin1String(bad), pages, paras);
            ADD_FAILURE() << bad << " was taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue) << bad;
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("the range %1 names no ayah: ").arg(QLatin1String(bad))))
                << qPrintable(e.message());
        }
    }
}

TEST(Review, TheMethodsReciteTheirPiecesInTheirOrder)
{
    const QList<Ayah> range {{1, 1}, {1, 2}, {1, 3}};
    // Repeat says each ayah times times. Linking says each new ayah and then it joined to the one
    // before. Cumulative says each new ayah and then all from the start. Stepping says the k-th
    // ayah k times. With times 2 every piece is doubled, so Stepping gives 2, 4 and 6.
    const std::tuple<Method, int, const char*> cases[] = {
        {Method::Repeat, 2, "1:1 1:1 1:2 1:2 1:3 1:3"},
        {Method::Linking, 1, "1:1 1:2 1:1 1:2 1:3 1:2 1:3"},
        {Method::Cumulative, 1, "1:1 1:2 1:1 1:2 1:3 1:1 1:2 1:3"},
        {Method::Stepping, 1, "1:1 1:2 1:2 1:3 1:3 1:3"},
        {Method::Linking, 2, "1:1 1:1 1:2 1:2 1:1 1:2 1:1 1:2 1:3 1:3 1:2 1:3 1:2 1:3"},
        {Method::Stepping, 2, "1:1 1:1 1:2 1:2 1:2 1:2 1:3 1:3 1:3 1:3 1:3 1:3"},
    };
    for (const auto& [method, times, order] : cases)
        EXPECT_EQ(text(ReciteOrder(method, range, times)), QLatin1String(order)) << int(method) << ' ' << times;
    // A count of 0 or above MostTimes is refused.
    EXPECT_THROW(ReciteOrder(Method::Repeat, range, 0), Error);
    EXPECT_THROW(ReciteOrder(Method::Repeat, range, MostTimes + 1), Error);
}

TEST(Review, AReviewTableNotOursIsRefusedAndNothingIsWritten)
{
    Learner l;
    UserStore(l.folder).AddBookmark({1, 1, QString()});
    // A ReviewCard table with other columns stands in the store before any review table is made.
    l.Write(QStringLiteral("CREATE TABLE ReviewCard (Id INTEGER PRIMARY KEY, Front TEXT, Back TEXT);"));
    try {
        l.memorisation.Add(QStringLiteral("1:1-3"));
        ADD_FAILURE() << "a foreign table was taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Damaged);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("the review table ReviewCard of "))) << qPrintable(e.message());
    }
    // Not even the log beside it was made, and the store's bookmarks are there as they were.
    UserStore store(l.folder);
    EXPECT_EQ(store.Bookmarks().size(), 1);
    // ReviewLog was not created, so the refusal came before any table was written.
    EXPECT_THROW(db::Connection(store.path()).Execute(QStringLiteral("SELECT 1 FROM ReviewLog")), Error);
}

TEST(Review, ADamagedCardIsRefusedAndNothingIsWritten)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-3"));
    l.memorisation.Grade(1, 1, 3);
    // 1:1 gets a Due that is not a date, and 1:2 a State that is not one; reading today's list
    // fails, and each grade names its own card.
    l.Write(QStringLiteral("UPDATE ReviewCard SET Due = 'soon' WHERE AyahNo = 1; UPDATE ReviewCard SET State = 'x' WHERE AyahNo = 2;"));
    EXPECT_THROW(l.memorisation.Due(), Error);
    for (const int ayah : {1, 2}) {
        try {
            l.memorisation.Grade(1, ayah, 3);
            ADD_FAILURE() << "a damaged card was graded";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Damaged);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("the review card 1:%1 of ").arg(ayah))) << qPrintable(e.message());
        }
    }
    // The log still holds only the grade made before the damage.
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 1);
}

// The grades in the log, in the order given: "1:2=3".
QStringList loggedGrades(const Learner& l)
{
    // Rows are read by rowid, which is the order in which they were written.
    db::Connection c(l.kept.folder() + QStringLiteral("/User.db"));
    db::Statement read(c.handle(), QStringLiteral("SELECT SurahNo, AyahNo, Grade FROM ReviewLog ORDER BY rowid"));
    QStringList grades;
    while (read.step())
        grades << QStringLiteral("%1:%2=%3")
                      .arg(read.column(0, false).toString(), read.column(1, false).toString(), read.column(2, false).toString());
    return grades;
}

// Each spot is written "surah:ayah lastDay mistakes [word x times ...]".
QString text(const QList<TroubleSpot>& spots)
{
    QStringList lines;
    for (const TroubleSpot& s : spots) {
        QStringList words;
        for (const auto& [word, times] : s.words)
            words << QStringLiteral("%1x%2").arg(word).arg(times);
        lines << QStringLiteral("%1:%2 %3 %4 [%5]")
                     .arg(s.ayah.surah)
                     .arg(s.ayah.ayah)
                     .arg(s.last.toString(Qt::ISODate))
                     .arg(s.mistakes)
                     .arg(words.join(u' '));
    }
    return lines.join(u',');
}

TEST(Review, AGoodOrEasyWithAWordMistakenIsTakenAsHard)
{
    struct Case {
        int ayah;
        int given;
        QList<int> words;
        int taken;
    };
    // Good or Easy with any word marked becomes Hard, Again and Hard stay as given, and grades
    // without words are unchanged.
    const Case cases[] = {
        {1, 3, {2}, 2},
        {2, 4, {1, 3}, 2},
        {3, 1, {2}, 1},
        {4, 2, {5}, 2},
        {5, 3, {}, 3},
        {6, 4, {}, 4},
    };
    Learner l;
    l.memorisation.Add(QStringLiteral("2:1-6"));
    Scheduler scheduler;
    for (const Case& c : cases) {
        const Card graded = l.memorisation.Grade(2, c.ayah, c.given, c.words);
        const Card expected = scheduler.Review(Card {}, c.taken, Day1);
        EXPECT_EQ(graded.due, expected.due) << c.ayah;
        EXPECT_DOUBLE_EQ(graded.stability, expected.stability) << c.ayah;
    }
    // The log keeps the grade taken, not the one given.
    EXPECT_EQ(loggedGrades(l).join(u' '), QStringLiteral("2:1=2 2:2=2 2:3=1 2:4=2 2:5=3 2:6=4"));
}

TEST(Review, TroubleSpotsListTheAyahsMistakenLastFirstWithTheirWords)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("2:1-5"));
    EXPECT_EQ(text(l.memorisation.TroubleSpots()), QString());
    // Word 3 is marked twice but counts once, so this grade adds mistakes at words 2 and 3.
    l.memorisation.Grade(2, 1, 3, {3, 2, 3}); // a word marked twice is one mistake
    l.memorisation.Grade(2, 2, 3);
    l.memorisation.SetToday(Day1.addDays(2));
    l.memorisation.Grade(2, 3, 4, {1});
    l.memorisation.SetToday(Day1.addDays(5));
    l.memorisation.Grade(2, 1, 2, {3});
    // 2:1 has three mistakes (words 2 and 3 first, then 3 again on day 6) and is listed first,
    // since it was mistaken last; 2:2, graded without words, is not listed.
    EXPECT_EQ(text(l.memorisation.TroubleSpots()), QStringLiteral("2:1 2026-12-19 3 [2x1 3x2],2:3 2026-12-16 1 [1x1]"));
}

TEST(Review, AGradeIsKeptWithItsMistakesOrNeither)
{
    // The same grade must fail whether the log row or a mistake row is refused.
    for (const char* refused : {"ReviewLog", "ReviewMistake"}) {
        Learner l;
        l.memorisation.Add(QStringLiteral("1:1-3"));
        l.memorisation.Grade(1, 1, 3, {1});
        l.Write(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END;").arg(refused));
        EXPECT_THROW(l.memorisation.Grade(1, 2, 4, {2, 4}), Error) << refused;
        EXPECT_EQ(l.memorisation.Reviews().CardOf({1, 2})->state, Card::State::New) << refused;
        // The earlier Good with one word was logged as Hard; the refused grade left no card
        // change, log row or mistake.
        EXPECT_EQ(loggedGrades(l).join(u' '), QStringLiteral("1:1=2")) << refused;
        EXPECT_EQ(text(l.memorisation.TroubleSpots()), QStringLiteral("1:1 2026-12-14 1 [1x1]")) << refused;
    }
}

TEST(Review, AWordThatIsNoneIsRefusedAndNothingIsWritten)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-3"));
    // Word 0, a negative word and a word above MostWords are each refused as BadValue.
    for (const QList<int>& words : {QList<int> {0}, QList<int> {2, -1}, QList<int> {Memorisation::MostWords + 1}}) {
        try {
            l.memorisation.Grade(1, 1, 3, words);
            ADD_FAILURE() << "a word that is none was kept";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue);
        }
    }
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 0);
    EXPECT_EQ(text(l.memorisation.TroubleSpots()), QString());
}

TEST(Review, AMistakeTableNotOursOrDamagedIsRefusedAndNothingIsWritten)
{
    {
        Learner l;
        UserStore(l.folder).AddBookmark({1, 1, QString()});
        // A ReviewMistake table with other columns must stop Add before ReviewCard is made.
        l.Write(QStringLiteral("CREATE TABLE ReviewMistake (Id INTEGER PRIMARY KEY, Note TEXT);"));
        try {
            l.memorisation.Add(QStringLiteral("1:1-3"));
            ADD_FAILURE() << "a foreign table was taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Damaged);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("the review table ReviewMistake of "))) << qPrintable(e.message());
        }
        EXPECT_THROW(
            db::Connection(l.kept.folder() + QStringLiteral("/User.db")).Execute(QStringLiteral("SELECT 1 FROM ReviewCard")), Error);
    }
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-3"));
    l.memorisation.Grade(1, 1, 3, {2});
    // The Word column is set to text, where a number was stored.
    l.Write(QStringLiteral("UPDATE ReviewMistake SET Word = 'second'"));
    try {
        l.memorisation.TroubleSpots();
        ADD_FAILURE() << "a damaged mistake was listed";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Damaged);
        // Listing trouble spots fails as Damaged, naming the ayah of the damaged mistake.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("a mistake kept for 1:1 in "))) << qPrintable(e.message());
    }
}

} // namespace
