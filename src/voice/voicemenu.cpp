#include "voicemenu.h"

#include "detailrows.h"
#include "platform/db/quoting.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/schema.h"

namespace nurivox {

void SetupMenu(AppState& state, Ui& ui)
{
    VoiceMenu& menu = state.VoiceMenuItems;
    menu.visible = false;
    db::Recordset& masters = state.MastersRecordset;
    {
        db::FilterReset reset(masters);
        masters.MoveFirst();
        masters.Filter(QStringLiteral("(SysTerm_MasterTypeID='") + schema::Voice + QStringLiteral("')"));
        for (masters.MoveFirst(); !masters.Eof(); masters.MoveNext()) {
            const double index = masters.Field(QStringLiteral("SortOrderUser")).toDouble();
            if (index < 0 || index > VoiceMenu::Size - 1)
                continue;
            VoiceMenu::Item& item = menu.items[static_cast<int>(index)];
            item.visible = true;
            item.caption = masters.Field(QStringLiteral("Description")).toString() + QStringLiteral(" [")
                + masters.Field(QStringLiteral("Data")).toString() + QStringLiteral("]");
            item.tag = masters.Field(QStringLiteral("MasterID")).toString();
            menu.visible = true;
        }
    }
    ui.ShowVoiceMenu(menu);
}

void MnuDPVoice_Click(AppState& state, Ui& ui, int index)
{
    if (index < 0 || index >= VoiceMenu::Size)
        throw Error(Error::Kind::BadValue, QStringLiteral("the Voice menu has no item %1").arg(index));
    const QString masterId = state.VoiceMenuItems.items[index].tag;
    if (masterId.isEmpty())
        return;
    // The answer is taken fresh for this voice: a chooser closed without one
    // answers "CANCEL", never an earlier choice.
    state.PathAnswer = ui.ChooseFolder(masterId);
    SaveVoiceFolder(state, masterId);
    if (state.PathAnswer != QLatin1String("CANCEL"))
        SetupMenu(state, ui);
}

void SaveVoiceFolder(AppState& state, const QString& masterId)
{
    const QString id = runtime::WholeNumberText(masterId, "voice MasterID");
    if (state.PathAnswer != QLatin1String("CANCEL"))
        state.MainConnection->Execute(QStringLiteral("UPDATE   AP_Master_TAB   SET Data = '") + db::escapeQuotes(state.PathAnswer)
            + QStringLiteral("'    WHERE     (MasterID = ") + id + QStringLiteral(")"));
    LoadDetailRecordset(state, masterId);
    LoadSelectedMasters(state);
}

} // namespace nurivox
