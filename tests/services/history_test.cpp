/*
 * Checks how History records the pages the reader writes. The helper writes entries with a first
 * field of -1 and no search flag, while a replay passes the index of a place already held. Each
 * test feeds PageWritten in order and reads back the size, the current index and which way back or
 * forward can go.
 */
#include "navigation/history.h"

#include <gtest/gtest.h>

using nurivox::History;

namespace {

// An entry for a page reached freshly: -1 and false, with the address and the ayah at the top, 0
// when not given.
History::Written place(const char* address, qint16 ayah = 0)
{
    return {-1, false, {QLatin1String(address), ayah}};
}

} // namespace

TEST(History, NewPlacesAreAddedAndTheSamePlaceOnlyOnce)
{
    History h;
    EXPECT_FALSE(h.CanGoBack());
    EXPECT_FALSE(h.CanGoForward());
    // The same address at the same ayah written twice keeps one place, so there is still nothing
    // to go back to.
    h.PageWritten(place("__Surah = 1"));
    h.PageWritten(place("__Surah = 1"));
    EXPECT_EQ(h.size(), 1);
    EXPECT_FALSE(h.CanGoBack());
    h.PageWritten(place("__Surah = 2", 9));
    EXPECT_EQ(h.size(), 2);
    EXPECT_TRUE(h.CanGoBack());
    EXPECT_EQ(h.BackIndex(), 0);
    EXPECT_EQ(h.At(1).ayahAtTop, 9);
    // The same surah at another ayah is a place of its own.
    h.PageWritten(place("__Surah = 2", 10));
    EXPECT_EQ(h.size(), 3);
}

TEST(History, AReplayedPlaceMovesAlongAndANewPageEndsTheWayForward)
{
    History h;
    for (const char* address : {"__Surah = 1", "__Surah = 2", "__Surah = 3"})
        h.PageWritten(place(address));
    // With three places held, replaying index 0 moves the current place back without dropping
    // places 1 and 2, so forward leads to 1.
    h.PageWritten({0, false, h.At(0)}); // back twice, made again
    EXPECT_EQ(h.current(), 0);
    EXPECT_TRUE(h.CanGoForward());
    EXPECT_EQ(h.ForwardIndex(), 1);
    // A new page written while places lie ahead drops them: the size falls from 3 to 2 and the new
    // page takes index 1.
    h.PageWritten(place("__Parah = 4"));
    EXPECT_EQ(h.size(), 2);
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.At(1).address, QStringLiteral("__Parah = 4"));
}

TEST(History, ASearchInThePageStepsOffAndBackLeadsToThePageItSearched)
{
    History h;
    h.PageWritten(place("__Surah = 1"));
    EXPECT_FALSE(h.CanGoBack());
    h.PageWritten({-1, true, {QStringLiteral("__Search = light"), 0}});
    EXPECT_TRUE(h.offHistory());
    EXPECT_EQ(h.size(), 1) << "a search in the page is no place of its own";
    EXPECT_TRUE(h.CanGoBack());
    EXPECT_EQ(h.BackIndex(), 0);
    // A row command redraws the page on show: nothing changes.
    h.PageWritten({-1, false, {QString(), 0}});
    EXPECT_TRUE(h.offHistory());
    EXPECT_EQ(h.size(), 1);
}
