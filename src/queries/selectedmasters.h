#pragma once

#include "startup/catalogue.h"

namespace nurivox {

// Rebuilds SelectedMasterIds from the switched-on text masters and reopens the
// masters catalogue, so that both show the selection as stored now.
void LoadSelectedMasters(Catalogue& catalogue);

} // namespace nurivox
