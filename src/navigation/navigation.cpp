/*
 * Carries out navigation commands for the main window. HandleCommand decodes an address, refuses
 * short searches and refused control commands, applies control commands, then renders the result
 * page into Main.htm and shows it. BeforeNavigate passes list-page commands to HandleCommand and
 * then resets the other lists, and LoadReader sets up the window before opening surah 1. The
 * hourglass spans each command.
 */
#include "navigation.h"

#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "render/pagefile.h"
#include "render/resultpage.h"
#include "startup/startup.h"
#include "voice/voicemenu.h"

namespace nurivox {

namespace {

// The pointer is the hourglass while a command runs, whichever way it ends.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : m_ui(ui) { m_ui.SetBusy(true); }
    // Runs on every exit, exceptions included; after the early returns that already cleared the
    // pointer for a message, it clears it once more.
    ~BusyPointer() { m_ui.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& m_ui;
};

} // namespace

void HandleCommand(AppState& state, Ui& ui, const QString& address)
{
    BusyPointer busy(ui);
    const std::optional<Command> command = DecodeCommand(address);
    if (!command)
        return;
    QString value = command->value;
    const QString& name = command->name;

    // Matches any name that begins with "search" in any letter case.
    if (name.left(6).toUpper() == QLatin1String("SEARCH")) {
        QString keyword = value;
        // Stars do not count towards the length: "*ab*" leaves "ab", two characters, and is
        // refused.
        if (runtime::TrimBlanks(keyword.remove(u'*')).size() < 3) {
            ui.SetBusy(false);
            ui.ShowMessage(QStringLiteral("Please specify atleast 3 characters to search..."),
                QStringLiteral(".:: Nurivox ::. Search criteria not valid!"), Ui::Information);
            return;
        }
    }

    if (address.contains(QLatin1String("_Control.htm"))) {
        // Only the choices the control page offers change the master table.
        if (const QString refusal = ControlCommandRefusal(state, name, value); !refusal.isEmpty()) {
            ui.SetBusy(false);
            ShowControlCommandRefused(ui, refusal);
            return;
        }
        if (name != QLatin1String("SetV")) {
            ApplyControlCommand(state, ui, QStringLiteral("CONTROL"), name, value);
        } else {
            // Turns the voice's MasterID into that master's SortOrderUser, which MnuDPVoice_Click
            // takes as its menu index.
            const db::Value index = LookupField(state.MastersRecordset, QStringLiteral("MasterID"),
                runtime::WholeNumberText(value, "voice MasterID"), QStringLiteral("SortOrderUser"));
            MnuDPVoice_Click(state, ui, runtime::ToInt16(index.toDouble()));
        }
    }

    // Voice and SetV commands make no result page, so the page on show stays.
    if (name != QLatin1String("Voice") && name != QLatin1String("SetV")) {
        PageFileWriter file(state, QStringLiteral("Main.htm"));
        file.Write(RenderResultPage(state, ui, name, value, &file));
        ui.ShowResultPage(file.Commit());
    }
}

bool BeforeNavigate(AppState& state, Ui& ui, View view, const QString& url)
{
    if (view == View::Main || !url.contains(QLatin1String("__")))
        return false;
    HandleCommand(state, ui, url);
    switch (view) {
    case View::Word:
        ui.ResetList(View::Subject, QStringLiteral("cmbSubject"));
        ui.ResetList(View::Surah, QStringLiteral("cmbRoot"));
        ui.ResetList(View::Surah, QStringLiteral("cmbParah"));
        break;
    case View::Subject:
        ui.ResetList(View::Word, QStringLiteral("cmbWord"));
        ui.ResetList(View::Surah, QStringLiteral("cmbRoot"));
        ui.ResetList(View::Surah, QStringLiteral("cmbParah"));
        break;
    case View::Surah:
        ui.ResetList(View::Word, QStringLiteral("cmbWord"));
        ui.ResetList(View::Subject, QStringLiteral("cmbSubject"));
        // The Surah view holds three lists: a Parah choice resets Root, a Root choice resets
        // Parah, and a Surah choice leaves both.
        if (url.contains(QLatin1String("__Parah")))
            ui.ResetList(View::Surah, QStringLiteral("cmbRoot"));
        else if (url.contains(QLatin1String("__Root")))
            ui.ResetList(View::Surah, QStringLiteral("cmbParah"));
        break;
    case View::Search:
    case View::Control:
    case View::Main:
        break;
    }
    return true;
}

void LoadReader(AppState& state, Ui& ui)
{
    SetupMenu(state, ui);
    LoadSelectedMasters(state);
    ui.ShowControlPage(BuildControlPage(state));
    ui.ShowListPages(state.AppFolder);
    HandleCommand(state, ui, QStringLiteral("__Surah = 1"));
}

} // namespace nurivox
