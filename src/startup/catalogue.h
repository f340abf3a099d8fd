#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QString>

#include <memory>

namespace nurivox {

// The master catalogue and the switched-on masters: the one writer of the
// database lives here, on the thread of the event loop. Pages are made
// elsewhere from a snapshot of it.
struct Catalogue {
    // The connection every catalogue read and write goes through.
    std::unique_ptr<db::Connection> MainConnection;
    // All masters with their type's system term (statement M).
    db::Recordset MastersRecordset;
    // MasterIDs of the switched-on text masters, "1,2,3", or "0" for none.
    QString SelectedMasterIds;

    // A copy of the catalogue's rows for work off the event loop: it shares
    // nothing with MastersRecordset, which goes on changing.
    std::shared_ptr<const db::ResultData> Snapshot() const;
};

} // namespace nurivox
