#pragma once

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QString>

namespace nurivox {

// Plays ayah ayahRef in the switched-on voice: looks its file up in the
// voice's folder, then below it, then in the other format (MP3/WMA), and hands
// file and start position to the player. Every failure ends in a message box;
// nothing escapes. The voice filter on the catalogue is always removed.
void PlayVoice(AppState& state, Ui& ui, qint16 ayahRef);

// The folder a voice's stored folder names: a relative one lies in the
// program folder, so that a copied program folder plays its own files; an
// absolute one (as the user chose it) stands as it is, and so does a blank one.
QString VoiceFolderPath(const AppState& state, const QString& stored);

// The player found, after it took a file, that it cannot play it (the file
// does not decode, the position lies past the end): the same message as a
// file the player refused at once.
void PlaybackFailed(Ui& ui, const QString& reason);

// The folder (with a trailing separator) at or below folder, depth-first in
// the file system's listing order, that holds fileName; empty when none does,
// when fileName is empty, or when folder is blank (a voice without a folder is
// never searched from the root). Links to folders are not followed, so a loop
// of links cannot make the search endless.
QString FindMediaFile(Ui& ui, const QString& folder, const QString& fileName);

// path names an ordinary, not hidden file that can be opened for reading.
bool FileExists(const QString& path);

// The right-click on a result page cell: tableId is the id of the cell's
// table, the ayah's AyahRef. Anything that cannot be read ends it silently.
void ResultPageContextMenu(AppState& state, Ui& ui, const QString& tableId);

// The double-click in the result page: the selected text goes to the search
// box and the clipboard; a failure ends it silently.
void ResultPageDoubleClick(Ui& ui, const QString& selectedText);

} // namespace nurivox
