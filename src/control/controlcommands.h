#pragma once

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QString>

namespace nurivox {

// Applies a choice of the control page to the master table: "Row0" the Arabic
// text, "Row1".."Row3" a translation or commentary row, "Voice" the reciter
// (which then recites the current ayah again). The selection is reloaded
// whatever the name. value must be a whole number (Error(BadValue),
// nothing changed); a statement over an empty group is left out.
void ApplyControlCommand(AppState& state, Ui& ui, const QString& mode, const QString& name, const QString& value);

} // namespace nurivox
