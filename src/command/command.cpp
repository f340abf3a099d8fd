/*
 * Turns navigation addresses from the reader's pages into Commands. CommandAddressOf first takes
 * the page's folder off the target and says whether what is left is a command; DecodeCommand then
 * splits that address at its first "__" and the next "=" into name and value; MakeCommand maps the
 * name to a kind through the Kinds table and works out the row and search flags. AddressNames
 * instead scans a whole address for any name of a kind.
 */
#include "command.h"

#include "platform/error/error.h"
#include "platform/runtime/runtime.h"

namespace nurivox {

namespace {

struct Named {
    const char* name;
    CommandKind kind;
};

// Each kind by the names the pages send for it.
const Named Kinds[] = {
    {"Surah", CommandKind::Surah},
    {"Parah", CommandKind::Parah},
    {"Word", CommandKind::Word},
    {"Root", CommandKind::Root},
    {"Lemma", CommandKind::Lemma},
    {"Subject", CommandKind::Subject},
    {"Page", CommandKind::Page},
    {"Hizb", CommandKind::HizbQuarter},
    {"Ruku", CommandKind::Ruku},
    {"Search", CommandKind::Search},
    {"Search_UR", CommandKind::Search},
    {"Search_AR", CommandKind::Search},
    {"Search_EN", CommandKind::Search},
    {"Voice", CommandKind::Voice},
    {"SetV", CommandKind::SetVoiceFolder},
};

CommandKind kindOf(const QString& name)
{
    for (const Named& k : Kinds) {
        if (name == QLatin1String(k.name))
            return k.kind;
    }
    // Names compare exactly; only the row test looks at a prefix.
    if (name.left(3) == QLatin1String("Row"))
        return CommandKind::Row;
    return CommandKind::Other;
}

} // namespace

// A name matches anywhere, also inside a longer one: "x__Search_AR=y" holds "__Search", so it
// names Search through both rows.
bool AddressNames(const QString& address, CommandKind kind)
{
    for (const Named& k : Kinds) {
        if (k.kind == kind && address.contains(QStringLiteral("__") + QLatin1String(k.name)))
            return true;
    }
    return false;
}

Command MakeCommand(const QString& name, const QString& value, bool fromControlPage)
{
    Command command;
    command.kind = kindOf(name);
    command.name = name;
    command.value = value;
    // Only the four-character names Row0 to Row3 set row; "Row7" or "Row12" are still Row with row
    // -1.
    if (name.size() == 4 && command.kind == CommandKind::Row && name.at(3) >= u'0' && name.at(3) <= u'3')
        command.row = name.at(3).unicode() - u'0';
    // The test ignores case and kind: "search" or "SEARCHx" sets it while kind stays Other.
    command.isSearchName = name.left(6).toUpper() == QLatin1String("SEARCH");
    command.fromControlPage = fromControlPage;
    return command;
}

std::optional<QString> CommandAddressOf(const QString& ownPage, const QString& target)
{
    if (target == ownPage)
        return std::nullopt;
    // The folder keeps its slash: "/p/WebSurah.Htm" gives "/p/", so "/p/__Surah = 2" leaves
    // "__Surah = 2". Without a slash the folder is empty and the whole target is tested.
    const QString folder = ownPage.left(ownPage.lastIndexOf(u'/') + 1);
    const QString address = !folder.isEmpty() && target.startsWith(folder) ? target.mid(folder.size()) : target;
    if (!address.contains(QLatin1String("__")))
        return std::nullopt;
    return address;
}

std::optional<Command> DecodeCommand(const QString& address)
{
    const qsizetype p = address.indexOf(QLatin1String("__"));
    if (p < 0)
        return std::nullopt;
    const qsizetype q = address.indexOf(u'=', p);
    if (q < 0)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the address %1 holds no \"=\" behind \"__\"").arg(address));
    // For "__Surah = 2", p is 0 and q is 8, so 8 - 1 - 2 = 5 characters: "Surah". "__X=" gives an
    // empty name of kind Other.
    const qsizetype nameLength = q - 1 - (p + 2);
    if (nameLength < 0)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the address %1 has \"=\" right behind \"__\"").arg(address));
    // The whole address is searched for "_Control.htm", including any part before "__".
    return MakeCommand(runtime::TrimBlanks(address.mid(p + 2, nameLength)), runtime::TrimBlanks(address.mid(q + 1)),
        address.contains(QLatin1String("_Control.htm")));
}

} // namespace nurivox
