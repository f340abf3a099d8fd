#pragma once

#include "controlgroups.h"

#include "startup/catalogue.h"
#include "voice/recitationstate.h"

#include <QString>

namespace nurivox {

// Writes Control.htm into the program folder: a list for the Arabic text
// (row 0), three lists for translations and commentaries (rows 1 to 3), a
// radio button and a folder link for each voice. Leaves the MasterIDs of each
// group in groups, opens the switched-on voice's detail rows, and returns the
// page file's path.
QString BuildControlPage(const QString& folder, Catalogue& catalogue, ControlGroups& groups, RecitationState& recitation);

// The text of the control page, without writing it.
QString ControlPageText(Catalogue& catalogue, ControlGroups& groups, RecitationState& recitation);

} // namespace nurivox
