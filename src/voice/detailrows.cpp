#include "detailrows.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

void LoadDetailRecordset(AppState& state, const QString& masterId)
{
    runtime::WholeNumber(masterId, "MasterID");
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT     AyahRef, Data, DataPos, DataRef From AP_Detail_TAB  Where (MasterID = ") + masterId
                  + QStringLiteral(")   ORDER BY AyahRef"),
              *state.MainConnection);
    state.DetailRecordset = std::move(rows);
}

} // namespace nurivox
