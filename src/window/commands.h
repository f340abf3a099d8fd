#pragma once

#include "startup/appstate.h"
#include "startup/ui.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace nurivox {

// An address that holds "__" but cannot be read as a command.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Command {
    QString name;
    QString value;
};

// The command in a navigation address, read from its first "__": the name runs
// up to the first "=" behind it, less the one character just before the "="
// (pages write "__Name = value"), the value from behind that "=" to the end;
// both without surrounding blanks. nullopt when the address holds no "__";
// CommandError when it holds "__" but no "=" behind it, or "=" right behind it.
std::optional<Command> DecodeCommand(const QString& address);

// Carries out the command of a navigation address: checks a search's length,
// renders a filter or search into Main.htm and shows it. Errors that no step
// handles (writing the page file, a control command) reach the caller.
void HandleCommand(AppState& state, Ui& ui, const QString& address);

// The data steps of opening the main window: the switched-on masters and the
// first result page, surah 1.
void LoadReader(AppState& state, Ui& ui);

} // namespace nurivox
