#pragma once

#include "content/contentstore.h"
#include "startup/catalogue.h"
#include "ui/ui.h"
#include "user/keptstore.h"

#include <QString>

#include <functional>
#include <optional>

namespace nurivox {

// The voices the user adds: a reciter's recordings in a folder made a voice
// master, kept in the user store too, so that a content rebuilt without it
// gets it back at the next start; and taken away again.
class Voices {
public:
    Voices(KeptStore& kept, ContentStore& content, Catalogue& catalogue) : m_kept(kept), m_content(content), m_catalogue(catalogue) { }
    // The screen the questions are asked on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }
    // Run when the voices changed, for the Voice menu and the control page to be shown again.
    void SetOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // A reciter's recordings in folder become a voice: a master of the voice
    // type named name (the folder stored relative to the program folder when
    // it lies inside it) with a row for every ayah naming its file as the
    // folder lays them out (DownloadedVoiceLayout), or, when a voice of that
    // folder exists, that voice with its rows made again. Returns the voice's
    // MasterID. Error(BadValue) when the Voice menu has no room for another voice.
    qint64 Add(const QString& name, const QString& folder);
    // The voice that plays folder taken away (its master and rows; its files
    // are the caller's to remove). Returns the folder relative to the program
    // folder. Error(BadValue) when no voice plays it.
    QString Remove(const QString& folder);
    // A downloaded reciter taken away, its voice and its folder reciters/<id>
    // with its files, once the user answers Yes to the question. Error(BadValue)
    // for an id that is no plain name or names no downloaded reciter.
    void RemoveDownloadedReciter(const QString& reciterId);
    // Each voice kept in the user store whose master a rebuilt content lacks
    // comes back (the start, a folder with a store).
    void RestoreDownloaded();
    // The folder the voice whose MasterID is masterId plays, as its master
    // keeps it; none when it keeps none. Error(NoCurrentRow) for no such master.
    std::optional<QString> StoredFolderOf(const QString& masterId);

    // The program folder, where downloaded reciters go.
    const QString& ContentFolder() const { return m_kept.folder(); }
    // The content's connection, for a download to read a range's ayahs from.
    db::Connection& ContentConnection() { return *m_catalogue.MainConnection; }

private:
    // A folder as a voice keeps it: relative to the program folder when it lies inside it.
    QString inProgramFolder(const QString& folder) const;
    qint64 saveMaster(const QString& name, const QString& folder);
    void changed();

    KeptStore& m_kept;
    ContentStore& m_content;
    Catalogue& m_catalogue;
    Ui* m_ui = nullptr;
    std::function<void()> m_changed;
};

} // namespace nurivox
