#pragma once

#include "platform/db/recordset.h"
#include "ui/voicemenu.h"

#include <QList>
#include <QtGlobal>

namespace nurivox {

// What recitation keeps between clicks, on the event loop's side.
struct RecitationState {
    // The detail rows of the voice loaded last: the rows playback reads.
    db::Recordset DetailRecordset;
    // The ayah last right-clicked; 0 before the first.
    qint16 CurrentAyahRef = 0;
    // The Voice menu of the main window.
    VoiceMenu VoiceMenuItems;
    // The AyahRefs of the page on show, in its order, each once: the ayahs a
    // recitation goes on through.
    QList<qint16> AyahsOnPage;
};

} // namespace nurivox
