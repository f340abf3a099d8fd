#include "detailrows.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

void LoadDetailRecordset(db::Connection& connection, RecitationState& recitation, const QString& masterId)
{
    // Read at the first right-click rather than at start-up: the detail rows
    // never change while the reader runs.
    db::Recordset rows;
    rows.OpenWhenUsed(QStringLiteral("SELECT     AyahRef, Data, DataPos, DataRef From AP_Detail_TAB  Where (MasterID = ")
            + runtime::WholeNumberText(masterId, "MasterID") + QStringLiteral(")   ORDER BY AyahRef"),
        connection);
    recitation.DetailRecordset = std::move(rows);
}

} // namespace nurivox
