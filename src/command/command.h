#pragma once

#include <QString>

#include <optional>

namespace nurivox {

// What a command asks for. The names the pages send are compared here and
// nowhere else; the rest of the reader works with the kind.
enum class CommandKind {
    Surah, // "Surah"
    Parah, // "Parah"
    Word, // "Word"
    Root, // "Root"
    Lemma, // "Lemma": the lemma in Arabic letters, from the word study table
    Subject, // "Subject"
    Page, // "Page": a page of the common Madani mushaf, 1 to 604
    HizbQuarter, // "Hizb": a quarter of a hizb, 1 to 240, or a run of them ("9-12", a whole hizb)
    Ruku, // "Ruku": a ruku, 1 to 556
    Search, // "Search", "Search_UR", "Search_AR", "Search_EN"
    Row, // any name that begins with "Row": the page on show again, with the masters as they are now
    Voice, // "Voice"
    SetVoiceFolder, // "SetV"
    Other, // any other name: rendered like a filter without a condition
};

// A navigation command decoded once.
struct Command {
    CommandKind kind = CommandKind::Other;
    QString name; // as the page wrote it
    QString value;
    // The row of the control page a row command names, 0 to 3, for the names
    // Row0 to Row3 exactly; -1 for every other name.
    int row = -1;
    // The name's first six characters, in upper case, are SEARCH: the keyword
    // must hold three characters (the kind may still be Other: "search").
    bool isSearchName = false;
    // The address came from the control page (it holds "_Control.htm").
    bool fromControlPage = false;

    // The kinds whose page shows the ayahs of a filter or search; a row
    // command shows those of the page on show again.
    bool rendersPage() const { return kind != CommandKind::Voice && kind != CommandKind::SetVoiceFolder; }
};

// The command in a navigation address, read from its first "__": the name runs
// up to the first "=" behind it, less the one character just before the "="
// (pages write "__Name = value"), the value from behind that "=" to the end;
// both without surrounding blanks. nullopt when the address holds no "__";
// Error(BadCommand) when it holds "__" but no "=" behind it, or "=" right
// behind it.
std::optional<Command> DecodeCommand(const QString& address);

// The address holds "__" followed by the name of kind anywhere in it, not
// only at its first "__" (the surah page's list resets look at it so).
bool AddressNames(const QString& address, CommandKind kind);

// What a navigation from one of the reader's own pages asks for. ownPage is the
// path of the page on show as the window loaded it, target the address of the
// navigation (WebPage::addressOf). The page's own load is never a command;
// any other target is one when it holds "__" once the page's folder is taken
// off its front, and the command's address is what is left. So the folder's
// own name, whatever it holds ("__", "_Control.htm"), never makes or changes
// a command. nullopt when the navigation is no command.
std::optional<QString> CommandAddressOf(const QString& ownPage, const QString& target);

// The command a name and value make, as DecodeCommand gives it.
Command MakeCommand(const QString& name, const QString& value, bool fromControlPage = false);

} // namespace nurivox
