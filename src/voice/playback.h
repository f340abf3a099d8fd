#pragma once

#include "recitationstate.h"

#include "startup/catalogue.h"
#include "startup/options.h"
#include "ui/taskrunner.h"
#include "ui/ui.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace nurivox {

// Recitation of one ayah at a time: the voice's file is looked for off the
// event loop (a voice folder may hold thousands of folders), and what was
// found is handed to the player, or said, on the event loop.
class Playback {
public:
    Playback(TaskRunner& runner, Ui& ui, const Options& options);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Plays ayah ayahRef in the switched-on voice: looks its file up in the
    // voice's folder, then below it, then in the other format (MP3/WMA), and
    // hands file and start position to the player. Every failure ends in a
    // message box; nothing escapes. A newer call stops a search still running.
    void PlayVoice(Catalogue& catalogue, RecitationState& recitation, qint16 ayahRef);

    // A file is being looked for.
    bool IsSearching() const { return m_search != nullptr; }
    // Esc: stops the search quietly. False when none runs.
    bool RequestStop();
    // Stops the search for good (the program closes).
    void Abandon() { RequestStop(); }

    // Where the media search found each file: "folder\nname" -> the folder
    // holding it (with its trailing separator).
    QHash<QString, QString> FoundMediaFolders() const;
    // Where files were found is forgotten: the next click of each walks again.
    void ForgetFoundFolders();
    // How many folders the media search has listed so far.
    int FoldersListed() const { return m_foldersListed; }

private:
    struct Search;
    void locate(Search& search);
    void finish(const Search& search);
    QString findRemembered(const QString& folder, const QString& name, const std::atomic<bool>& cancelled);

    TaskRunner& m_runner;
    Ui& m_ui;
    const Options& m_options;
    std::shared_ptr<Search> m_search;
    mutable std::mutex m_foundLock;
    QHash<QString, QString> m_found;
    std::atomic<int> m_foldersListed {0};
};

// The folder a voice's stored folder names: a relative one lies in the
// program folder, so that a copied program folder plays its own files; an
// absolute one (as the user chose it) stands as it is, and so does a blank one.
QString VoiceFolderPath(const QString& appFolder, const QString& stored);

// The player found, after it took a file, that it cannot play it (the file
// does not decode, the position lies past the end): the same message as a
// file the player refused at once.
void PlaybackFailed(Ui& ui, const QString& reason);

// The folder (with a trailing separator) at or below folder, depth-first in
// the file system's listing order, that holds fileName; empty when none does,
// when fileName is empty, when folder is blank (a voice without a folder is
// never searched from the root), or once cancelled is set. Links to folders
// are not followed, so a loop of links cannot make the search endless. Each
// folder listed is counted in listed, when given.
QString FindMediaFile(
    const QString& folder, const QString& fileName, const std::atomic<bool>* cancelled = nullptr, std::atomic<int>* listed = nullptr);

// path names an ordinary, not hidden file that can be opened for reading.
bool FileExists(const QString& path);

// The double-click in the result page: the selected text goes to the search
// box and the clipboard; a failure ends it silently.
void ResultPageDoubleClick(Ui& ui, const QString& selectedText);

} // namespace nurivox
