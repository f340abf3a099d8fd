#pragma once

#include <QString>

#include <optional>

namespace nurivox {

struct Command {
    QString name;
    QString value;
};

// The command in a navigation address, read from its first "__": the name runs
// up to the first "=" behind it, less the one character just before the "="
// (pages write "__Name = value"), the value from behind that "=" to the end;
// both without surrounding blanks. nullopt when the address holds no "__";
// Error(BadCommand) when it holds "__" but no "=" behind it, or "=" right
// behind it.
std::optional<Command> DecodeCommand(const QString& address);

} // namespace nurivox
