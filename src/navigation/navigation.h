#pragma once

#include "command.h"
#include "startup/appstate.h"
#include "ui/ui.h"

#include <QString>

namespace nurivox {

// Carries out the command of a navigation address: checks a search's length,
// applies a control page command, opens a voice's folder chooser, renders a
// filter, search or row command into Main.htm and shows it. Errors that no
// step handles (writing the page file, a control command) reach the caller.
void HandleCommand(AppState& state, Ui& ui, const QString& address);

// A web view is about to navigate to url. Returns true to cancel it: an
// address with "__" is a command, handled here, after which the list pages
// set their other lists back to entry 0. The result view navigates freely.
bool BeforeNavigate(AppState& state, Ui& ui, View view, const QString& url);

// The set-up of the main window: the Voice menu, the switched-on masters, the
// control page, the four list pages and the first result page, surah 1.
void LoadReader(AppState& state, Ui& ui);

} // namespace nurivox
