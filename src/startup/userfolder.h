#pragma once

#include <QString>

#include <functional>

namespace nurivox {

namespace db {
class Connection;
}

// An installed reader keeps its content read-only (share/nurivox) and reads
// and writes a program folder of the user's own, made from that content on
// the first start and moved onto a newer content when one is installed.
inline constexpr auto UserFolderName = "Nurivox";
// In a per-user folder: the stamp of the installed content it was made from.
inline constexpr auto InstalledFromFileName = ".installed-from";
// In an installed content: what tells one content (and package) from another.
inline constexpr auto ContentStampFileName = ".content-stamp";

// $XDG_DATA_HOME/Nurivox, else ~/.local/share/Nurivox.
QString PerUserFolderPath();

struct ProgramFolderChoice {
    QString folder;
    QString note; // one line worth telling (a folder made, a newer content taken or not), else empty
};

// The program folder of a start without --folder: the executable's own
// folder when it is a program folder, else (an installed reader, whose
// content lies at installedRelative from the executable's folder) the
// per-user folder, made or brought up to date. Throws Error when the
// per-user folder cannot be made at all.
ProgramFolderChoice DefaultProgramFolder(const QString& executableFolder, const QString& installedRelative);

// Makes userFolder from the installed content, or, when it was made from
// another content, makes it anew from this one and moves onto it everything
// the user had there that the content does not hold (User.db, downloaded
// reciters, their own files), their edited Reciters.json and the folders they
// gave the recitations. All of it is made beside the folder and takes its
// place by renames at the end: a failure leaves the old folder as it was
// (and says so in the note), and a start killed half way is undone by the
// next one (each step is written down beside the folder before it is taken);
// a folder a running reader holds is left for a later start. beforeStep is called with the name of each step before it is
// taken (tests stop the work there as a failure would). Throws Error when a
// folder that did not exist cannot be made.
ProgramFolderChoice PrepareUserFolder(
    const QString& installed, const QString& userFolder, const std::function<void(const QString&)>& beforeStep = {});

// The folders the user gave the recitations (the Voice menu) live in the
// database: a content made anew keeps them for every recitation it still has
// (by its MasterID). Returns what went wrong, or an empty text.
QString KeepRecitationFolders(db::Connection& connection, const QString& previousDatabase);

} // namespace nurivox
