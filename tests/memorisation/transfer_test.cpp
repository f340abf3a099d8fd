// What is memorised travels with the bookmarks: exported in their file,
// taken from it without undoing a later review, and a file holding a card
// that is not one adds nothing at all.
#include "learner.h"
#include "qtprinters.h"

#include "content/contentstore.h"
#include "memorisation/memorisation.h"
#include "platform/error/error.h"
#include "startup/catalogue.h"
#include "user/bookmarks.h"
#include "user/keptstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nurivox;
using namespace nurivox::memorisation;

namespace {

using fixture::Day1;

// A folder's bookmarks and memorisation, wired as the reader wires them.
struct Keeper : fixture::Learner {
    // Declared in the derived struct, so it is built after the Learner base and can take that
    // base's kept and content.
    Bookmarks bookmarks {kept, content};

    // Registering the memorisation's transfer with the bookmarks is what makes Export write a
    // reviewCards array and Import read it; without this line the cards would not travel with the
    // file.
    Keeper() { bookmarks.KeepAlongside(memorisation.Transfer()); }
    // Every note clash is answered KeepMine and the other question true, so an import runs to its
    // end without asking anyone.
    Bookmarks::ImportReport Import(const QByteArray& json)
    {
        return bookmarks.Import(
            json, [](int) { return UserStore::NoteChoice::KeepMine; }, [](int) { return true; });
    }
};

// Each card becomes "surah:ayah reps due", joined by commas, so card lists compare as strings and
// a mismatch prints readably; stability is left out and is checked on its own.
QString text(const QList<AyahCard>& cards)
{
    QStringList said;
    for (const AyahCard& c : cards)
        said << QStringLiteral("%1:%2 %3 %4").arg(c.ayah.surah).arg(c.ayah.ayah).arg(c.card.reps).arg(c.card.due.toString(Qt::ISODate));
    return said.join(u',');
}

TEST(CardTransfer, CardsTravelWithTheBookmarksAndNeverUndoALaterReview)
{
    Keeper from;
    from.kept.Store().AddBookmark({1, 1, QStringLiteral("opening")});
    from.memorisation.Add(QStringLiteral("2:1-3"));
    from.memorisation.Grade(2, 1, 3);
    from.memorisation.Grade(2, 2, 1);
    const QByteArray file = from.bookmarks.Export();
    // One entry per card: "2:1-3" added three cards, graded or not.
    EXPECT_EQ(QJsonDocument::fromJson(file).object().value(QStringLiteral("reviewCards")).toArray().size(), 3);

    Keeper to;
    to.memorisation.Add(QStringLiteral("2:2-4"));
    to.memorisation.SetToday(Day1.addDays(5)); // 2:2 was reviewed here after the file was written
    to.memorisation.Grade(2, 2, 3);
    const QString before = text(to.memorisation.Cards());
    // Traced: the file holds 2:1, 2:2 and 2:3; 2:1 is missing here and is added, 2:2 was reviewed
    // later here and stays, 2:3 is on both sides and stays, hence 1 new, 0 taken and 2 kept.
    const Bookmarks::ImportReport report = to.Import(file);
    // Only the bookmark 1:1 is counted as added; the cards are reported apart, in alongside.
    EXPECT_EQ(report.added, 1);
    ASSERT_EQ(report.alongside.size(), 1);
    EXPECT_EQ(report.alongside[0].translated(),
        QStringLiteral("3 review card(s) read: 1 new, 0 reviewed later than yours taken, 2 of yours kept."));
    const QList<AyahCard> cards = to.memorisation.Cards();
    // 2:1 from the file plus this side's 2:2, 2:3 and 2:4, listed by ayah.
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(text({cards[0]}), text({from.memorisation.Cards()[0]})) << "2:1 came from the file as it was there";
    // before holds just those three cards, so sections 0 to 2 are the whole of it.
    EXPECT_EQ(text(cards.mid(1)), before.section(u',', 0, 2)) << "2:2's later review and the new 2:3 and 2:4 stay";
    EXPECT_EQ(cards[0].card.stability, from.memorisation.Cards()[0].card.stability);

    // Back the other way: the later review of 2:2 is taken over the older one, and 2:4 joins.
    const Bookmarks::ImportReport back = from.Import(to.bookmarks.Export());
    ASSERT_EQ(back.alongside.size(), 1);
    // Traced: to's file holds four cards; 2:4 is new here, 2:2 was graded on day 5 and replaces
    // the older review, and 2:1 and 2:3 stay.
    EXPECT_EQ(back.alongside[0].translated(),
        QStringLiteral("4 review card(s) read: 1 new, 1 reviewed later than yours taken, 2 of yours kept."));
    // After the round trip both sides hold the same cards, down to reps and due dates.
    EXPECT_EQ(text(from.memorisation.Cards()), text(to.memorisation.Cards()));
}

TEST(CardTransfer, AReaderWhoMemorisesNothingExportsTheFileAsItWas)
{
    Keeper k;
    k.kept.Store().AddBookmark({2, 255, QStringLiteral("throne")});
    EXPECT_EQ(k.bookmarks.Export(), k.kept.Store().ExportBookmarks());
    // An older reader's file (no cards) adds its bookmarks and says nothing of cards.
    EXPECT_TRUE(Keeper().Import(k.bookmarks.Export()).alongside.isEmpty());
}

TEST(CardTransfer, AFileWithACardThatIsNoCardAddsNothing)
{
    // Each entry breaks one card rule while the rest of the file stays valid: reviewCards as an
    // object, surah 115, ayah 287 of surah 2, a fractional ayah, an unknown state, a review card
    // with no due date, a due date before its last review, zero stability, difficulty 11, more
    // lapses than reps, an entry that is not an object, and the same ayah twice.
    const char* const bad[] = {
        R"("reviewCards": {})",
        R"("reviewCards": [{"surah": 115, "ayah": 1, "state": "new"}])",
        R"("reviewCards": [{"surah": 2, "ayah": 287, "state": "new"}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1.5, "state": "new"}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "learning"}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "review", "stability": 3, "difficulty": 5, "lastReview": "2026-12-14", "reps": 1, "lapses": 0}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "review", "stability": 3, "difficulty": 5, "lastReview": "2026-12-14", "due": "2026-12-13", "reps": 1, "lapses": 0}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "review", "stability": 0, "difficulty": 5, "lastReview": "2026-12-14", "due": "2026-12-15", "reps": 1, "lapses": 0}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "review", "stability": 3, "difficulty": 11, "lastReview": "2026-12-14", "due": "2026-12-15", "reps": 1, "lapses": 0}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "review", "stability": 3, "difficulty": 5, "lastReview": "2026-12-14", "due": "2026-12-15", "reps": 1, "lapses": 2}])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "new"}, 7])",
        R"("reviewCards": [{"surah": 2, "ayah": 1, "state": "new"}, {"surah": 2, "ayah": 1, "state": "new"}])",
    };
    for (const char* cards : bad) {
        Keeper k;
        // Each file also carries one valid bookmark, so an empty store afterwards shows that the
        // whole file was refused, not just the card.
        const QByteArray file = QByteArray(R"({"bookmarks": [{"surah": 1, "ayah": 1, "note": ""}], )") + cards + "}";
        try {
            k.Import(file);
            // Reached only when Import returned normally.
            ADD_FAILURE() << cards << " was taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue) << cards;
        }
        // Nothing from the file, neither bookmark nor card, may remain after the refusal.
        EXPECT_TRUE(k.kept.Store().Bookmarks().isEmpty()) << cards;
        EXPECT_TRUE(k.memorisation.Cards().isEmpty()) << cards;
    }
}

} // namespace
