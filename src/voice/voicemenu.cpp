/*
 * Fills the Voice menu, handles its clicks and stores the folder chosen for a voice. SetupMenu
 * walks the voice masters under a filter held only for that walk, then hands the menu to the Ui. A
 * click asks the Ui for a folder; SaveVoiceFolder writes it with an UPDATE and reloads the detail
 * rows and switched-on masters, and only an answered chooser refills the menu. FolderAnswerFault
 * and ShowMappingPathMessage judge and report a chooser's answer.
 */
#include "voicemenu.h"

#include <QDir>
#include <QFileInfo>

#include "detailrows.h"
#include "platform/db/criteria.h"
#include "platform/db/quoting.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/schema.h"

namespace nurivox {

void SetupMenu(Catalogue& catalogue, VoiceMenu& menu, Ui& ui)
{
    // The menu turns visible only when some voice lands on an item; items already filled stay as
    // they were.
    menu.visible = false;
    db::Recordset& masters = catalogue.MastersRecordset;
    {
        // The braces end reset's life with the filtered walk, before the menu is shown.
        db::FilterReset reset(masters);
        masters.MoveFirst();
        masters.Filter(db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Voice));
        for (masters.MoveFirst(); !masters.Eof(); masters.MoveNext()) {
            const double index = masters.Field(QStringLiteral("SortOrderUser")).toDouble();
            // A SortOrderUser outside 0..Size-1 is skipped; 3.7 is cut to item 3 by the cast, and
            // two voices on one item leave the later one's caption and tag.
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

void MnuDPVoice_Click(Catalogue& catalogue, RecitationState& recitation, Ui& ui, int index)
{
    // A bad index throws, while an item without a tag returns quietly.
    if (index < 0 || index >= VoiceMenu::Size)
        throw Error(Error::Kind::BadValue, QStringLiteral("the Voice menu has no item %1").arg(index));
    const QString masterId = recitation.VoiceMenuItems.items[index].tag;
    if (masterId.isEmpty())
        return;
    // The answer is taken fresh for this voice: a chooser closed without one
    // stores nothing, never an earlier choice.
    const std::optional<QString> folder = ui.ChooseFolder(masterId);
    // Runs on a cancelled chooser too: nothing is written, but the detail rows and masters are
    // loaded again.
    SaveVoiceFolder(catalogue, recitation, masterId, folder);
    if (folder)
        SetupMenu(catalogue, recitation.VoiceMenuItems, ui);
}

void SaveVoiceFolder(Catalogue& catalogue, RecitationState& recitation, const QString& masterId, const std::optional<QString>& folder)
{
    // The id goes through WholeNumberText and the folder through escapeQuotes before both are
    // joined into the statement text.
    const QString id = runtime::WholeNumberText(masterId, "voice MasterID");
    if (folder)
        catalogue.MainConnection->Execute(QStringLiteral("UPDATE   AP_Master_TAB   SET Data = '") + db::escapeQuotes(*folder)
            + QStringLiteral("'    WHERE     (MasterID = ") + id + QStringLiteral(")"));
    LoadDetailRecordset(*catalogue.MainConnection, recitation, masterId);
    LoadSelectedMasters(catalogue);
}

std::optional<QString> FolderAnswerFault(const QString& answer)
{
    // The checks run in order, so the first fault is the one reported: "   " is no folder,
    // "voices" is refused as not in full before it is looked for, a full path to a file is a file,
    // and a missing full path is not found.
    if (answer.trimmed().isEmpty())
        return QStringLiteral("No folder was given");
    if (!QDir::isAbsolutePath(answer))
        return QStringLiteral("Path not given in full: %1").arg(answer);
    const QFileInfo info(answer);
    if (info.exists() && !info.isDir())
        return QStringLiteral("Path is a file, not a folder: %1").arg(answer);
    if (!info.isDir())
        return QStringLiteral("Path not found: %1").arg(answer);
    return std::nullopt;
}

void ShowMappingPathMessage(Ui& ui, const QString& description)
{
    ui.ShowTranslatedMessage(TranslatedText(description) + QStringLiteral("\r\n")
            + TranslatedText::translate("VoiceMenu", "Specified path is invalid and cannot be mapped properly..."),
        TranslatedText::translate("VoiceMenu", ".:: Nurivox ::. Mapping Path exception"), MessageStyle::Critical);
}

} // namespace nurivox
