#pragma once

#include "startup/appstate.h"

#include <QString>

namespace nurivox {

// Writes Control.htm: a list for the Arabic text (row 0), three lists for
// translations and commentaries (rows 1 to 3), a radio button and a folder link
// for each voice. Leaves the MasterIDs of each group in the state, opens the
// switched-on voice's detail rows, and returns the page file's path.
QString BuildControlPage(AppState& state);

// The text of the control page, without writing it.
QString ControlPageText(AppState& state);

} // namespace nurivox
