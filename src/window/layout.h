#pragma once

namespace nurivox::window {

// A control's place in the main window, in twips (1440 to the inch), in
// single precision as the window's own coordinates are.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Every control the layout places, with the sizes it keeps from the window's
// design until the layout sets them.
struct WindowLayout {
    TwipsRect lblSearch {0, 0, 2115, 700};
    TwipsRect webSearch {0, 0, 7000, 700};
    TwipsRect picSearch {0, 0, 240, 240};
    TwipsRect webSubject {0, 0, 3500, 600};
    TwipsRect webWord {0, 0, 1550, 600};
    TwipsRect webSurah {0, 0, 3750, 600};
    // The mushaf's page, hizb-quarter and ruku lists: the top row's room
    // between the search picture and the gear.
    TwipsRect webPage {0, 0, 0, 600};
    TwipsRect mediaPlayer {0, 0, 0, 675};
    TwipsRect imgBanner {0, 0, 2250, 990};
    TwipsRect image1 {0, 0, 480, 480};
    TwipsRect webControl {0, 0, 3000, 0};
    TwipsRect webMain {0, 0, 0, 0};
    TwipsRect imgMain {0, 0, 300, 0};
    bool paneVisible = true;
};

// The widest the control pane grows, however wide the window: room for the
// longest names of the texts and recitations in its lists.
constexpr int MaxPaneWidth = 5100;
// The mushaf's lists show only where they have this much room, and take at
// most this much: room for the longest entry of each ("Page 604 · 112:1").
constexpr float MinPageListsWidth = 2400;
constexpr float MaxPageListsWidth = 6600;

struct TwipsSize {
    float width = 0;
    float height = 0;
};

// The least client area (below the menu bar) in which no control covers
// another: the top row side by side, the list row clear of the banner that
// reaches down into it, and a result view of a useful height.
TwipsSize LeastClientSize(const WindowLayout& layout);

// Places every control for a window of outer width w and height h. Steps run
// in order; a step that would make a width or height negative ends the
// arrangement there, and the controls of the later steps keep their earlier
// values. Returns false when it ended early.
bool ArrangeControls(WindowLayout& layout, float w, float h);

// The control pane against the right edge (at most MaxPaneWidth wide) with the
// slider image touching it, or, when the pane is hidden, the slider 1.5
// image widths from the right; then the result view up to the slider.
void WebControlWindowSetWidth(WindowLayout& layout, float w, int width);
// The result view gets width; the media player 150 less.
void WebMainWindowSetWidth(WindowLayout& layout, int width);

// Whole numbers as the window rounds them: to the nearest, halves to even.
int RoundHalfEven(double value);

} // namespace nurivox::window
