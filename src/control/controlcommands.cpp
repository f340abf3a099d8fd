#include "controlcommands.h"

#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "voice/detailrows.h"
#include "voice/playback.h"

namespace nurivox {

namespace {

bool inIdList(const QString& ids, qint64 id)
{
    return ids.split(u',', Qt::SkipEmptyParts).contains(QString::number(id));
}

} // namespace

QString ControlCommandRefusal(const AppState& state, const QString& name, const QString& value)
{
    static const QStringList TextRows = {QStringLiteral("Row1"), QStringLiteral("Row2"), QStringLiteral("Row3")};
    QString group;
    if (name == QLatin1String("Row0"))
        group = state.MatanMasterIds;
    else if (TextRows.contains(name))
        group = state.TranslationTafseerMasterIds;
    else if (name == QLatin1String("Voice") || name == QLatin1String("SetV"))
        group = state.VoiceMasterIds;
    else
        return QStringLiteral("The control page has no choice named \"%1\".").arg(name);
    qint64 id = 0;
    try {
        id = runtime::WholeNumber(value, "MasterID");
    } catch (const Error& e) {
        return e.message();
    }
    if (!inIdList(group, id))
        return QStringLiteral("\"%1\" is not one of the choices the control page offers for %2.").arg(value, name);
    return {};
}

void ShowControlCommandRefused(Ui& ui, const QString& refusal)
{
    ui.ShowMessage(
        refusal + QStringLiteral("\r\n\r\nNothing was changed."), QStringLiteral(".:: Nurivox ::. Control command refused"), Ui::Critical);
}

void ApplyControlCommand(AppState& state, Ui& ui, const QString& mode, const QString& name, const QString& value)
{
    if (mode == QLatin1String("CONTROL")) {
        if (const QString refusal = ControlCommandRefusal(state, name, value); !refusal.isEmpty())
            throw Error(Error::Kind::BadCommand, refusal);
    }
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
    {
        // Both statements or neither: a failing second one must not leave a row switched off.
        db::Transaction transaction(*state.MainConnection);
        if (!a.isEmpty())
            state.MainConnection->Execute(a);
        if (!b.isEmpty())
            state.MainConnection->Execute(b);
        transaction.Commit();
    }
    LoadSelectedMasters(state);
    if (name == QLatin1String("Voice")) {
        LoadDetailRecordset(state, value);
        PlayVoice(state, ui, state.CurrentAyahRef);
    }
}

} // namespace nurivox
