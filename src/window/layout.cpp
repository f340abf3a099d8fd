#include "layout.h"

#include <algorithm>
#include <cmath>

namespace nurivox::window {

namespace {

// Twips kept free between controls side by side.
constexpr float ListGap = 60;

// A negative size is refused, as the window refuses it, and ends the arrangement.
struct Refused { };

void setSize(float& field, float value)
{
    if (value < 0)
        throw Refused {};
    field = value;
}

} // namespace

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

void WebMainWindowSetWidth(WindowLayout& l, int width)
{
    setSize(l.webMain.width, static_cast<float>(width));
    setSize(l.mediaPlayer.width, l.webMain.width - 150);
}

void WebControlWindowSetWidth(WindowLayout& l, float w, int width)
{
    if (l.paneVisible) {
        setSize(l.webControl.width, static_cast<float>(width > MaxPaneWidth ? MaxPaneWidth : width));
        l.webControl.left = w - l.webControl.width;
        l.imgMain.left = l.webControl.left - l.imgMain.width;
    } else {
        l.imgMain.left = w - 1.5f * l.imgMain.width;
    }
    WebMainWindowSetWidth(l, RoundHalfEven(l.imgMain.left));
}

TwipsSize LeastClientSize(const WindowLayout& l)
{
    // Twips between neighbours that must not touch, and the least height of
    // the result view (a few rows of text).
    constexpr float gap = ListGap;
    constexpr float leastResultHeight = 2700;
    const float bannerAndGear = l.image1.width + l.imgBanner.width + 150;
    const float topRow = l.lblSearch.width + l.webSearch.width + l.picSearch.width + gap + bannerAndGear;
    const float listRow
        = l.webSubject.width + l.webWord.width + WindowLayout {}.webSurah.width + gap + l.image1.width + l.imgBanner.width + 150;
    // The result view's height is the client height less the rows above it
    // and the player with its 680 twips below.
    const float above = l.webSearch.height + l.webSubject.height;
    return TwipsSize {std::max(topRow, listRow), above + leastResultHeight + l.mediaPlayer.height};
}

bool ArrangeControls(WindowLayout& l, float w, float h)
{
    try {
        l.lblSearch.top = 0;
        l.lblSearch.left = 0;
        setSize(l.lblSearch.height, l.webSearch.height);
        l.webSearch.top = 0;
        l.webSearch.left = l.lblSearch.width;
        l.picSearch.top = l.webSearch.top + 60;
        l.picSearch.left = l.webSearch.left + l.webSearch.width;

        l.webSubject.top = l.webSearch.height;
        l.webSubject.left = 0;
        l.webWord.top = l.webSubject.top;
        l.webWord.left = l.webSubject.width;
        l.webSurah.top = l.webSubject.top;
        l.webSurah.left = l.webWord.left + l.webWord.width;

        l.mediaPlayer.top = h - l.mediaPlayer.height - 680;
        l.mediaPlayer.left = 0;

        l.webControl.top = l.webSubject.top + l.webSubject.height;
        l.webControl.left = w - l.webControl.width;
        setSize(l.webControl.height, h - l.webControl.top - 410);

        l.imgBanner.top = 0;
        l.imgBanner.left = w - l.imgBanner.width - 150;
        l.image1.top = l.imgBanner.top + l.image1.height / 2;
        l.image1.left = l.imgBanner.left - l.image1.width;

        // The surah, para and root lists take the row up to the gear and the
        // banner above it, so that a surah's names show whole where the
        // window has the room.
        l.webSurah.width = std::max(WindowLayout {}.webSurah.width, l.image1.left - ListGap - l.webSurah.left);

        l.webPage.top = l.webSearch.top + 50;
        l.webPage.left = l.picSearch.left + l.picSearch.width + ListGap;
        l.webPage.width = std::max(0.0f, std::min(MaxPageListsWidth, l.image1.left - ListGap - l.webPage.left));

        l.webMain.top = l.webControl.top;
        l.webMain.left = 0;
        setSize(l.webMain.height, l.mediaPlayer.top - l.webMain.top);

        l.imgMain.top = l.webMain.top;
        setSize(l.imgMain.width, 300);
        setSize(l.imgMain.height, l.webControl.height);

        WebControlWindowSetWidth(l, w, RoundHalfEven(static_cast<double>(w) * 0.26));
        return true;
    } catch (const Refused&) {
        return false;
    }
}

} // namespace nurivox::window
