#include "controlcommands.h"

#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "voice/detailrows.h"
#include "voice/playback.h"

namespace nurivox {

void ApplyControlCommand(AppState& state, Ui& ui, const QString& mode, const QString& name, const QString& value)
{
    QString a;
    QString b;
    // Switching off a group that has no members is nothing to do; the
    // statement would only be invalid.
    const auto inGroup = [](const QString& ids) { return !ids.isEmpty(); };
    if (mode == QLatin1String("CONTROL")) {
        // The master goes into the statements unquoted.
        const QString id
            = name.left(3) == QLatin1String("Row") || name == QLatin1String("Voice") ? runtime::WholeNumberText(value, "MasterID") : value;
        if (name == QLatin1String("Row0")) {
            if (inGroup(state.MatanMasterIds))
                a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                    + QStringLiteral(", SortOrderUser = 0   WHERE     (MasterID IN (") + state.MatanMasterIds + QStringLiteral("))");
            b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True")
                + QStringLiteral(", SortOrderUser = 0                     WHERE     (MasterID = ") + id + QStringLiteral(")");
        } else if (name.left(3) == QLatin1String("Row")) {
            const QString n = name.right(1);
            if (!n.at(0).isDigit() || n.at(0).unicode() > u'9')
                throw Error(Error::Kind::BadValue, QStringLiteral("the row %1 is not a number").arg(name));
            if (inGroup(state.TranslationTafseerMasterIds))
                a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                    + QStringLiteral(", SortOrderUser = 0   WHERE     (MasterID IN (") + state.TranslationTafseerMasterIds
                    + QStringLiteral(")") + QStringLiteral(" AND SortOrderUser = ") + n + QStringLiteral(")");
            b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True")
                + QStringLiteral(", SortOrderUser = '") + n + QStringLiteral("' WHERE     (MasterID = ") + id + QStringLiteral(")");
        } else if (name == QLatin1String("Voice")) {
            if (inGroup(state.VoiceMasterIds))
                a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                    + QStringLiteral("    WHERE     (MasterID IN (") + state.VoiceMasterIds + QStringLiteral("))");
            b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True")
                + QStringLiteral("    WHERE     (MasterID = ") + id + QStringLiteral(")");
        }
    }
    if (!a.isEmpty())
        state.MainConnection->Execute(a);
    if (!b.isEmpty())
        state.MainConnection->Execute(b);
    LoadSelectedMasters(state);
    if (name == QLatin1String("Voice")) {
        LoadDetailRecordset(state, value);
        PlayVoice(state, ui, state.CurrentAyahRef);
    }
}

} // namespace nurivox
