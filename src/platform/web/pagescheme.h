#pragma once

#include <QUrl>

namespace nurivox::web {

// The scheme of the result pages in the result view, "nurivox-page:/G/page"
// for the first ayahs of page G and ".../rest" for the rest of it. It must be
// registered before the application object is made.
inline constexpr auto PageScheme = "nurivox-page";
void RegisterPageScheme();
QUrl PageUrl(int generation, const char* part);

// Before the application object is made: when the browser engine draws
// without a GPU (--disable-gpu among its flags, as ./run.sh and the tests
// set it), its frames are drawn by Qt Quick's software renderer rather than
// through an emulated OpenGL, which would hold the event loop tens of
// milliseconds for every frame. True when it chose the software renderer.
bool ChooseRendering();

} // namespace nurivox::web
