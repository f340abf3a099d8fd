#pragma once

#include "controlgroups.h"

#include "command/command.h"
#include "startup/catalogue.h"
#include "ui/ui.h"
#include "voice/playback.h"
#include "voice/recitationstate.h"

#include <QString>

namespace nurivox {

// Applies a choice of the control page to the master table: Row0 the Arabic
// text, Row1..Row3 a translation or commentary row, Voice the reciter (which
// then recites the current ayah again). The selection is reloaded whatever
// the command. The value must be a whole number (Error(BadValue), nothing
// changed); a statement over an empty group is left out. The two statements
// of a choice run together or not at all. A choice the control page cannot
// have sent (see ControlCommandRefusal) is Error(BadCommand) and changes
// nothing.
void ApplyControlCommand(
    Catalogue& catalogue, const ControlGroups& groups, RecitationState& recitation, Playback& playback, const Command& command);

// The same choice made in the master table alone, the voice not recited
// (a choice of the last run given again at the start).
void ApplyControlChoice(Catalogue& catalogue, const ControlGroups& groups, const Command& command);

// Why the control page cannot have sent the command, or "" when it can: the
// name is exactly Row0..Row3, Voice or SetV, and the value a master of the
// group that list or button offers (Row0 an Arabic text, Row1..Row3 a
// translation or commentary, Voice and SetV a voice), as the page was written.
TranslatedText ControlCommandRefusal(const ControlGroups& groups, const Command& command);

// The message for a refused control command.
void ShowControlCommandRefused(Ui& ui, const TranslatedText& refusal);

} // namespace nurivox
