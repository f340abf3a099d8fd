/*
 * Reads the command out of a navigation address: its name and its value, or nothing when the
 * address carries no command.
 */
#include "command.h"

#include "platform/error/error.h"
#include "platform/runtime/runtime.h"

namespace nurivox {

std::optional<Command> DecodeCommand(const QString& address)
{
    const qsizetype p = address.indexOf(QLatin1String("__"));
    if (p < 0)
        return std::nullopt;
    const qsizetype q = address.indexOf(u'=', p);
    if (q < 0)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the address %1 holds no \"=\" behind \"__\"").arg(address));
    // For "__Surah = 18", p is 0 and q is 8, so the name spans 5 characters: "Surah".
    const qsizetype nameLength = q - 1 - (p + 2);
    if (nameLength < 0)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the address %1 has \"=\" right behind \"__\"").arg(address));
    return Command {runtime::TrimBlanks(address.mid(p + 2, nameLength)), runtime::TrimBlanks(address.mid(q + 1))};
}

} // namespace nurivox
