#pragma once

#include <QString>

namespace nurivox {

// The MasterIDs of each group of the control page, "1,2", as written with
// the page; the control commands switch off within these groups.
struct ControlGroups {
    QString MatanMasterIds;
    QString TranslationTafseerMasterIds;
    QString VoiceMasterIds;
};

} // namespace nurivox
