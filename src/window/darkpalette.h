#pragma once

#include <QPalette>

namespace nurivox::window {

// The window's colours when it is dark (the Controls menu's Theme, or a dark desktop).
QPalette DarkPalette();

} // namespace nurivox::window
