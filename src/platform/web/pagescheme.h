#pragma once

#include <QUrl>

namespace nurivox::web {

// The scheme of the result pages in the result view, "nurivox-page:/G/page"
// for the first ayahs of page G and ".../rest" for the rest of it. It must be
// registered before the application object is made.
inline constexpr auto PageScheme = "nurivox-page";
void RegisterPageScheme();
QUrl PageUrl(int generation, const char* part);

} // namespace nurivox::web
