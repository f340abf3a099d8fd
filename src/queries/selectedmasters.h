#pragma once

#include "startup/appstate.h"

namespace nurivox {

// Rebuilds SelectedMasterIds from the switched-on text masters and reopens the
// masters catalogue, so that both show the selection as stored now.
void LoadSelectedMasters(AppState& state);

} // namespace nurivox
