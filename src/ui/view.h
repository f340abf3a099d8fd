#pragma once

namespace nurivox {

// The web views of the main window.
enum class View { Main, Control, Search, Surah, Word, Subject, Page };

} // namespace nurivox
