#include "detailrows.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

void LoadDetailRecordset(AppState& state, const QString& masterId)
{
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT     AyahRef, Data, DataPos, DataRef From AP_Detail_TAB  Where (MasterID = ")
            + runtime::WholeNumberText(masterId, "MasterID") + QStringLiteral(")   ORDER BY AyahRef"),
        *state.MainConnection);
    state.DetailRecordset = std::move(rows);
}

} // namespace nurivox
