/*
 * Checks the window's layout arithmetic in twips. ArrangeControls places each control of a
 * WindowLayout for a client width and height and returns false when a step would give a negative
 * size, and that step and the later ones keep their old values. WebControlWindowSetWidth places
 * the pane and what lies beside it, LeastClientSize gives the size the no-overlap test starts
 * from, and RoundHalfEven does the rounding. The tests compare rects field by field and look for
 * any two controls on show that cover each other. The file ends with how ChooseLanguage picks the
 * window's language.
 */
#include "window/language.h"
#include "window/layout.h"

#include "qtprinters.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

using namespace nurivox::window;

namespace {

// Compares each of the four fields with a float tolerance, so a failure names the field and the
// control in what.
void expectRect(const TwipsRect& r, float left, float top, float width, float height, const char* what)
{
    EXPECT_FLOAT_EQ(r.left, left) << what;
    EXPECT_FLOAT_EQ(r.top, top) << what;
    EXPECT_FLOAT_EQ(r.width, width) << what;
    EXPECT_FLOAT_EQ(r.height, height) << what;
}

TEST(Layout, AWindowOf12000By9000WithThePaneShown)
{
    WindowLayout l;
    // Worked from the numbers below: the pane is 3120 wide (12000 × 0.26) at 12000 − 3120 = 8880,
    // the slider is 300 wide to its left at 8580, and the player's top is 9000 − 675 − 680 = 7645.
    // So the result view fills 1300 to 7645, 6345 high.
    EXPECT_TRUE(ArrangeControls(l, 12000, 9000));
    expectRect(l.lblSearch, 0, 0, 2115, 700, "LblSearch");
    expectRect(l.webSearch, 2115, 0, 7000, 700, "WebSearch");
    expectRect(l.picSearch, 9115, 60, 240, 240, "PicSearch");
    expectRect(l.webSubject, 0, 700, 3500, 600, "WebSubject");
    expectRect(l.webWord, 3500, 700, 1550, 600, "WebWord");
    expectRect(l.webSurah, 5050, 700, 4010, 600, "WebSurah"); // up to the gear, 60 short of it
    expectRect(l.webControl, 8880, 1300, 3120, 7290, "WebControl");
    expectRect(l.imgMain, 8580, 1300, 300, 7290, "ImgMain");
    expectRect(l.webMain, 0, 1300, 8580, 6345, "WebMain");
    expectRect(l.mediaPlayer, 0, 7645, 8430, 675, "WinMediaPlayer");
    // The banner ends 150 short of the right edge (12000 − 150 − 2250 = 9600), and Image1 stands
    // 480 to its left.
    expectRect(l.imgBanner, 9600, 0, 2250, 990, "ImgBanner");
    expectRect(l.image1, 9120, 240, 480, 480, "Image1");
}

TEST(Layout, HidingThePaneWidensTheResultViewUpToTheSlider)
{
    WindowLayout l;
    ASSERT_TRUE(ArrangeControls(l, 12000, 9000));
    // Arranged once with the pane shown, so the hidden pane's rect can be checked against that
    // first placing.
    l.paneVisible = false;
    ASSERT_TRUE(ArrangeControls(l, 12000, 9000));
    // 12000 − 150 − 300: with the pane hidden, the slider moves up to the right edge, leaving 150.
    // The player ends another 150 short of it, at 11400.
    EXPECT_FLOAT_EQ(l.imgMain.left, 11550);
    EXPECT_FLOAT_EQ(l.webMain.width, 11550);
    EXPECT_FLOAT_EQ(l.mediaPlayer.width, 11400);
    expectRect(l.webControl, 8880, 1300, 3120, 7290, "the hidden pane keeps its place");

    l.paneVisible = true;
    // The pane's width is set on its own here, by the same 26 % rounding that ArrangeControls gave
    // it at 12000.
    WebControlWindowSetWidth(l, 12000, RoundHalfEven(12000 * 0.26));
    EXPECT_FLOAT_EQ(l.imgMain.left, 8580) << "shown again, the slider touches the pane";
    EXPECT_FLOAT_EQ(l.webMain.width, 8580);
}

TEST(Layout, ThePaneIsAQuarterOfTheWidthUpToItsWidest)
{
    struct Case {
        float w;
        float pane;
    };
    // The cases fit 26 % of the width, rounded half to even and capped at 5100. 19610 × 0.26 =
    // 5098.6 gives 5099, 19616 × 0.26 = 5100.16 gives 5100, and 30000 stays at 5100.
    for (const Case c : {Case {19610, 5099}, Case {19616, 5100}, Case {30000, 5100}, Case {10000, 2600}}) {
        WindowLayout l;
        ASSERT_TRUE(ArrangeControls(l, c.w, 9000));
        EXPECT_FLOAT_EQ(l.webControl.width, c.pane) << c.w;
        EXPECT_FLOAT_EQ(l.webControl.left, c.w - c.pane) << c.w;
        EXPECT_FLOAT_EQ(l.imgMain.left, c.w - c.pane - 300) << c.w;
    }
}

// The controls on show whose places the layout sets, by name (a hidden pane
// keeps its place out of sight).
QList<std::pair<const char*, TwipsRect>> placed(const WindowLayout& l)
{
    QList<std::pair<const char*, TwipsRect>> controls {{"LblSearch", l.lblSearch}, {"WebSearch", l.webSearch}, {"PicSearch", l.picSearch},
        {"WebSubject", l.webSubject}, {"WebWord", l.webWord}, {"WebSurah", l.webSurah}, {"WinMediaPlayer", l.mediaPlayer},
        {"ImgBanner", l.imgBanner}, {"Image1", l.image1}, {"WebMain", l.webMain}, {"ImgMain", l.imgMain}};
    // A hidden pane keeps its old rect, which other controls may now cover, so it is left out of
    // the overlap check.
    if (l.paneVisible)
        controls.append({"WebControl", l.webControl});
    return controls;
}

bool overlap(const TwipsRect& a, const TwipsRect& b)
{
    // Strict comparisons, so controls that only share an edge (LblSearch ending at 2115 where
    // WebSearch begins) do not count as covering each other.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

QStringList overlaps(const WindowLayout& l)
{
    QStringList found;
    const auto controls = placed(l);
    // Each unordered pair is checked once and reported as "first/second" in the order placed lists
    // them.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (overlap(controls[i].second, controls[j].second))
                found << QStringLiteral("%1/%2").arg(QLatin1String(controls[i].first), QLatin1String(controls[j].first));
    return found;
}

TEST(Layout, AtItsLeastSizeNoControlCoversAnotherAndJustBelowItOneDoes)
{
    const TwipsSize least = LeastClientSize(WindowLayout {});
    for (const bool pane : {true, false}) {
        SCOPED_TRACE(pane);
        // The least size and one 9000 by 6000 larger. ArrangeControls is handed 680 more height
        // because the layout leaves 680 under the player.
        for (const TwipsSize size : {least, TwipsSize {least.width + 9000, least.height + 6000}}) {
            WindowLayout l;
            l.paneVisible = pane;
            ASSERT_TRUE(ArrangeControls(l, size.width, size.height + 680));
            EXPECT_EQ(overlaps(l), QStringList()) << size.width << "x" << size.height;
            EXPECT_GE(l.webMain.height, 2700) << "a few rows of text";
        }
    }
    WindowLayout narrower;
    // 120 narrower than the least width, the arrangement still succeeds, but two controls come to
    // cover each other.
    ASSERT_TRUE(ArrangeControls(narrower, least.width - 120, least.height + 680));
    EXPECT_NE(overlaps(narrower), QStringList());
    WindowLayout lower;
    // The result is not asserted: 2000 lower, the arrangement may stop early. The result view must
    // then be under 2700 high, whether it was placed or kept its old height.
    ArrangeControls(lower, least.width, least.height + 680 - 2000);
    EXPECT_LT(lower.webMain.height, 2700);
}

TEST(Layout, TooLowAWindowStopsAtTheStepThatWouldGoNegative)
{
    WindowLayout before;
    ASSERT_TRUE(ArrangeControls(before, 12000, 9000));

    // H = 1700: the pane's height would be -10 (step 18); it and every later step keep their values.
    WindowLayout l = before;
    // 1700 − 1300 − 410 = −10 for the pane's height; the player's top, 1700 − 675 − 680 = 345, is
    // still placed.
    EXPECT_FALSE(ArrangeControls(l, 14000, 1700));
    EXPECT_FLOAT_EQ(l.mediaPlayer.top, 1700 - 675 - 680) << "step 14 ran";
    EXPECT_FLOAT_EQ(l.webControl.left, 14000 - 3120) << "step 17 ran";
    EXPECT_FLOAT_EQ(l.webControl.height, 7290);
    EXPECT_FLOAT_EQ(l.imgBanner.left, 9600) << "step 20 did not run";
    EXPECT_FLOAT_EQ(l.webMain.height, 6345);

    // H = 2600: steps 1 to 24 run; the result view's height would be -55 (step 25).
    l = before;
    // The player's top is 2600 − 675 − 680 = 1245, and less the 1300 above the view this is −55.
    // The pane, by contrast, gets 2600 − 1300 − 410 = 890.
    EXPECT_FALSE(ArrangeControls(l, 14000, 2600));
    EXPECT_FLOAT_EQ(l.webControl.height, 2600 - 1300 - 410);
    EXPECT_FLOAT_EQ(l.imgBanner.left, 14000 - 2250 - 150) << "step 20 ran";
    EXPECT_FLOAT_EQ(l.image1.left, 14000 - 2250 - 150 - 480) << "step 22 ran";
    EXPECT_FLOAT_EQ(l.webMain.height, 6345) << "step 25 did not run";
    EXPECT_FLOAT_EQ(l.imgMain.height, 7290);
    EXPECT_FLOAT_EQ(l.webControl.width, 3120) << "step 29 did not run";
    EXPECT_FLOAT_EQ(l.webMain.width, 8580);
}

TEST(Layout, EnlargingMovesOnlyTheBannerThePaneTheResultViewAndThePlayerAndWidensTheSurahLists)
{
    WindowLayout small;
    WindowLayout large;
    ASSERT_TRUE(ArrangeControls(small, 12000, 9000));
    ASSERT_TRUE(ArrangeControls(large, 15000, 11000));
    // The search row and the three lists keep their corners whatever the window's size.
    for (const auto& [a, b] : {std::pair {small.lblSearch, large.lblSearch}, std::pair {small.webSearch, large.webSearch},
             std::pair {small.picSearch, large.picSearch}, std::pair {small.webSubject, large.webSubject},
             std::pair {small.webWord, large.webWord}, std::pair {small.webSurah, large.webSurah}}) {
        EXPECT_FLOAT_EQ(a.left, b.left);
        EXPECT_FLOAT_EQ(a.top, b.top);
    }
    EXPECT_FLOAT_EQ(large.imgBanner.left, 15000 - 2400);
    // At 15000 the banner is at 12600, Image1 480 left of it, and WebSurah ends 60 short of
    // Image1, so its width is 12600 − 480 − 60 − 5050 = 7010.
    EXPECT_FLOAT_EQ(large.webSurah.width, 15000 - 2400 - 480 - 60 - 5050);
    WindowLayout shrunk = large;
    // Arranged from a larger layout, not a fresh one, to show that no width is kept from the
    // larger window.
    ASSERT_TRUE(ArrangeControls(shrunk, 12000, 9000));
    EXPECT_FLOAT_EQ(shrunk.webSurah.width, small.webSurah.width) << "made smaller again, the lists narrow again";
    EXPECT_FLOAT_EQ(large.mediaPlayer.top, 11000 - 675 - 680);
    EXPECT_FLOAT_EQ(large.webControl.height, 11000 - 1300 - 410);
}

TEST(Layout, RoundingIsHalfToEven)
{
    // Ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4; other fractions round to the
    // nearest.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(3150.68), 3151);
}

} // namespace

// The window's language: asked for, else kept, else the desktop's when the window speaks it, else English.
TEST(WindowLanguage, IsTheAskedTheKeptOrTheDesktopsElseEnglish)
{
    using nurivox::window::ChooseLanguage;
    const QLocale urdu(QLocale::Urdu, QLocale::Pakistan);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // An asked language wins over the kept one.
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ar"), QStringLiteral("ur"), french), QStringLiteral("ar"));
    EXPECT_EQ(ChooseLanguage(QString(), QStringLiteral("ur"), french), QStringLiteral("ur"));
    // A kept "system" means the desktop's locale, Urdu here, which the window speaks.
    EXPECT_EQ(ChooseLanguage(QString(), QStringLiteral("system"), urdu), QStringLiteral("ur"));
    EXPECT_EQ(ChooseLanguage(QString(), QString(), arabic), QStringLiteral("ar"));
    // French is not one of the window's languages, so it falls back to English; the C locale does
    // likewise.
    EXPECT_EQ(ChooseLanguage(QString(), QString(), french), QStringLiteral("en"));
    EXPECT_EQ(ChooseLanguage(QString(), QStringLiteral("system"), QLocale::c()), QStringLiteral("en"));
}
