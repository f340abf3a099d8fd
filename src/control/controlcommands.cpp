/*
 * Checks and applies the control page's commands against the MasterID groups that the page
 * recorded when it was written. ControlCommandRefusal picks the group by the command's kind and
 * row and requires the value to be one of its ids. ApplyControlChoice then builds up to two UPDATE
 * statements on AP_Master_TAB: one switches off the group, or in a text row only the master at
 * that row, and one switches on the chosen master. It runs both in one transaction and reloads the
 * selected masters. ApplyControlCommand adds, for a voice, loading that voice's rows and reciting
 * the current ayah.
 */
#include "controlcommands.h"

#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "voice/detailrows.h"
#include "voice/playback.h"

namespace nurivox {

namespace {

// Whole ids are compared, not substrings: 2 is in "1,2,3" but not in "12,20", and the empty pieces
// of ",," are skipped.
bool inIdList(const QString& ids, qint64 id)
{
    return ids.split(u',', Qt::SkipEmptyParts).contains(QString::number(id));
}

} // namespace

TranslatedText ControlCommandRefusal(const ControlGroups& groups, const Command& command)
{
    QString group;
    // Row 0 checks the Arabic texts, a positive row the translations and commentaries, and Voice
    // or SetVoiceFolder the voices. A Row command with a negative row falls to the unknown-choice
    // message.
    if (command.kind == CommandKind::Row && command.row == 0)
        group = groups.MatanMasterIds;
    else if (command.kind == CommandKind::Row && command.row > 0)
        group = groups.TranslationTafseerMasterIds;
    else if (command.kind == CommandKind::Voice || command.kind == CommandKind::SetVoiceFolder)
        group = groups.VoiceMasterIds;
    else
        return TranslatedText::translate("ControlCommands", "The control page has no choice named \"%1\".").arg(command.name);
    qint64 id = 0;
    try {
        // A value that is no whole number is refused with that error's own message.
        id = runtime::WholeNumber(command.value, "MasterID");
    } catch (const Error& e) {
        return TranslatedText(e.message());
    }
    if (!inIdList(group, id))
        return TranslatedText::translate("ControlCommands", "\"%1\" is not one of the choices the control page offers for %2.")
            .arg(command.value, command.name);
    // An empty text means the command is accepted; callers test isEmpty.
    return {};
}

void ShowControlCommandRefused(Ui& ui, const TranslatedText& refusal)
{
    ui.ShowTranslatedMessage(refusal + QStringLiteral("\r\n\r\n") + TranslatedText::translate("ControlCommands", "Nothing was changed."),
        TranslatedText::translate("ControlCommands", ".:: Nurivox ::. Control command refused"), MessageStyle::Critical);
}

void ApplyControlChoice(Catalogue& catalogue, const ControlGroups& groups, const Command& command)
{
    // A refused command throws before any statement runs, so the selection is not reloaded either.
    if (const TranslatedText refusal = ControlCommandRefusal(groups, command); !refusal.isEmpty())
        throw Error(Error::Kind::BadCommand, refusal.text());
    QString a;
    QString b;
    // Switching off a group that has no members is nothing to do; the
    // statement would only be invalid.
    const auto inGroup = [](const QString& ids) { return !ids.isEmpty(); };
    // The master goes into the statements unquoted.
    const QString id = runtime::WholeNumberText(command.value, "MasterID");
    // Row 0 clears every Arabic text's on flag and position, then puts the chosen one on at
    // position 0.
    if (command.kind == CommandKind::Row && command.row == 0) {
        if (inGroup(groups.MatanMasterIds))
            a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                + QStringLiteral(", SortOrderUser = 0   WHERE     (MasterID IN (") + groups.MatanMasterIds + QStringLiteral("))");
        b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True")
            + QStringLiteral(", SortOrderUser = 0                     WHERE     (MasterID = ") + id + QStringLiteral(")");
    } else if (command.kind == CommandKind::Row) {
        // For row n only the masters already at position n are switched off, so a choice in row 2
        // leaves rows 1 and 3 as they were; the chosen master then takes position n.
        const QString n = QString::number(command.row);
        if (inGroup(groups.TranslationTafseerMasterIds))
            a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                + QStringLiteral(", SortOrderUser = 0   WHERE     (MasterID IN (") + groups.TranslationTafseerMasterIds
                + QStringLiteral(")") + QStringLiteral(" AND SortOrderUser = ") + n + QStringLiteral(")");
        b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True") + QStringLiteral(", SortOrderUser = '")
            + n + QStringLiteral("' WHERE     (MasterID = ") + id + QStringLiteral(")");
    } else if (command.kind == CommandKind::Voice) {
        if (inGroup(groups.VoiceMasterIds))
            a = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("False")
                + QStringLiteral("    WHERE     (MasterID IN (") + groups.VoiceMasterIds + QStringLiteral("))");
        b = QStringLiteral("UPDATE   AP_Master_TAB   SET UserSelection = ") + QStringLiteral("True")
            + QStringLiteral("    WHERE     (MasterID = ") + id + QStringLiteral(")");
    }
    {
        // Both statements or neither: a failing second one must not leave a row switched off.
        db::Transaction transaction(*catalogue.MainConnection);
        if (!a.isEmpty())
            catalogue.MainConnection->Execute(a);
        if (!b.isEmpty())
            catalogue.MainConnection->Execute(b);
        transaction.Commit();
    }
    // Reloaded after the commit, so the catalogue's selection is read from the table as changed.
    LoadSelectedMasters(catalogue);
}

void ApplyControlCommand(
    Catalogue& catalogue, const ControlGroups& groups, RecitationState& recitation, Playback& playback, const Command& command)
{
    ApplyControlChoice(catalogue, groups, command);
    if (command.kind == CommandKind::Voice) {
        // The chosen voice's rows are loaded into recitation before PlayVoice reads it for the
        // current ayah.
        LoadDetailRecordset(*catalogue.MainConnection, recitation, command.value);
        playback.PlayVoice(catalogue, recitation, recitation.CurrentAyahRef);
    }
}

} // namespace nurivox
