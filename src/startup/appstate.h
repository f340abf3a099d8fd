#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "ui/voicemenu.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace nurivox {

// The reader's shared state: one instance, made at start-up and handed to every
// procedure that needs it, alive until the program ends. The members keep the
// names the rest of the code and its readers know them by.
struct AppState {
    // The one connection; every record set is opened on it.
    std::unique_ptr<db::Connection> MainConnection;
    // All masters with their type's system term (statement M).
    db::Recordset MastersRecordset;
    // MasterIDs of the switched-on text masters, "1,2,3", or "0" for none.
    QString SelectedMasterIds;
    // The detail rows of the chosen voice.
    db::Recordset DetailRecordset;
    // The program folder, without a trailing separator.
    QString AppFolder;
    // -1 once the user pressed Esc; the renderer reads and clears it.
    qint16 CancelFlag = 0;
    // The folder chooser's last answer: a folder path or "CANCEL".
    QString PathAnswer;

    // The rows of the page on show; row commands and the in-page search read it.
    db::Recordset ResultRecordset;
    // The SelectedMasterIds those rows were read with; empty when none were.
    QString ResultSelectedMasterIds;
    // The first step of a word, root, subject or whole-Quran selection.
    db::Recordset MatchRecordset;
    // The word-index rows of the matched ayahs, for marking, and the
    // statement they were (or will be) read by.
    db::Recordset WordRecordset;
    QString WordRecordsetStatement;
    // The last filter or search rendered; a row command keeps its marking.
    QString LastFilterKind;
    QString LastFilterValue;

    // The MasterIDs of each group of the control page, "1,2", as written with it.
    QString MatanMasterIds;
    QString TranslationTafseerMasterIds;
    QString VoiceMasterIds;

    // The ayah last right-clicked; 0 before the first.
    qint16 CurrentAyahRef = 0;
    // The Voice menu of the main window.
    VoiceMenu VoiceMenuItems;
    // A playback is running (its media search lets other events in).
    bool PlaybackRunning = false;
    // Whole-Quran searches may use the full-text index when the database has
    // one (tests switch it off to compare with the plain statement).
    bool UseSearchIndex = true;
    // A row command may keep the rows on show of the masters it leaves alone
    // (tests switch it off to compare with the whole statement).
    bool ReuseShownRows = true;
    // Where the media search found each file: "folder\nname" -> the folder
    // holding it (with its trailing separator).
    QHash<QString, QString> FoundMediaFolders;
};

} // namespace nurivox
