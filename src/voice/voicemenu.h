#pragma once

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QString>

namespace nurivox {

// Fills the Voice menu from the catalogue: each voice on the item of its
// SortOrderUser (0..19), captioned "Description [folder]", tagged with its
// MasterID. Items are never hidden again.
void SetupMenu(AppState& state, Ui& ui);

// A click on Voice menu item index: the folder chooser for that item's voice,
// then the answer stored. An item that stands for no voice does nothing.
void MnuDPVoice_Click(AppState& state, Ui& ui, int index);

// Stores PathAnswer as the voice's folder unless it is "CANCEL", then loads
// that voice's detail rows and the switched-on masters again.
void SaveVoiceFolder(AppState& state, const QString& masterId);

} // namespace nurivox
