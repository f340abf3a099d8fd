#pragma once

#include "recitationstate.h"

#include "startup/catalogue.h"
#include "ui/ui.h"

#include <QString>

#include <optional>

namespace nurivox {

// Fills the Voice menu from the catalogue: each voice on the item of its
// SortOrderUser (0..19), captioned "Description [folder]", tagged with its
// MasterID. Items are never hidden again.
void SetupMenu(Catalogue& catalogue, VoiceMenu& menu, Ui& ui);

// A click on Voice menu item index: the folder chooser for that item's voice,
// then the answer stored. An item that stands for no voice does nothing.
void MnuDPVoice_Click(Catalogue& catalogue, RecitationState& recitation, Ui& ui, int index);

// Stores the chosen folder as the voice's folder unless the chooser was
// cancelled (no folder), then loads that voice's detail rows and the
// switched-on masters again.
void SaveVoiceFolder(Catalogue& catalogue, RecitationState& recitation, const QString& masterId, const std::optional<QString>& folder);

// What is wrong with a folder given as a chooser's answer: nothing (nullopt)
// for a folder that exists, given as a full path; else the first line of the
// message that refuses it.
std::optional<QString> FolderAnswerFault(const QString& answer);

// The chooser's message for a folder that cannot be opened or stored:
// description, CR LF, "Specified path is invalid and cannot be mapped
// properly...", titled ".:: Nurivox ::. Mapping Path exception" (style 16).
void ShowMappingPathMessage(Ui& ui, const QString& description);

} // namespace nurivox
