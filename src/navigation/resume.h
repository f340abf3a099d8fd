#pragma once

#include "command/command.h"
#include "content/contentstore.h"
#include "control/controlgroups.h"
#include "startup/catalogue.h"
#include "ui/ui.h"
#include "user/keptstore.h"
#include "user/preferences.h"

#include <QString>

#include <optional>
#include <utility>

namespace nurivox {

// Where the reader was left and what the user chose, kept in the user store
// and given back at the next start: the page on show with the ayah at the
// top of the view, and the texts of the control page's rows and the voice.
class Resume {
public:
    Resume(KeptStore& kept, ContentStore& content, Preferences& preferences, Catalogue& catalogue, ControlGroups& groups)
        : m_kept(kept), m_content(content), m_preferences(preferences), m_catalogue(catalogue), m_groups(groups)
    {
    }
    // The screen where the kept position is told; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // The start, in a folder with a store: the choices of texts and voice
    // given back over those the start reset (remember-choices on), and the
    // place of the last run read, to open after the start's own page (resume on).
    void RestoreAtStart();
    // A control page command chose a row's text or the voice: the choices
    // are kept (remember-choices on, a store that may be kept in).
    void KeepChoice(const Command& command);

    // The ayah (its AyahRef) the user brought to the top of the view by
    // scrolling: kept with the page on show as where the reader is. A store
    // that cannot be written keeps nothing, and says so in the log.
    void KeepPosition(qint16 ayahRef);
    // A page of a place is on show, opened at ayahAtTop (0 for none): unless
    // it is a search in the page on show, its command is where the reader is;
    // but for the start's own page, the ayah is kept as the position.
    void PageShown(const QString& address, bool inPageSearch, bool startUp, qint16 ayahAtTop);

    // The place of the last run, taken once: its command and the AyahRef to
    // open at (0 where the content lacks the ayah). None when there is none,
    // or it is no filter or whole-Quran search of the reader's own lists.
    struct Place {
        QString command;
        qint16 ayahAtTop = 0;
    };
    std::optional<Place> TakeLastPlace();

private:
    void restoreChoices();
    // Keeps the page whose command is m_positionCommand with ayahRef at its top.
    void savePosition(qint16 ayahRef);

    KeptStore& m_kept;
    ContentStore& m_content;
    Preferences& m_preferences;
    Catalogue& m_catalogue;
    ControlGroups& m_groups;
    Ui* m_ui = nullptr;

    std::optional<UserStore::Position> m_lastPlace;
    // The command of the page on show that brings it back (an in-page search
    // keeps the page it searched), and the position last kept.
    QString m_positionCommand;
    std::pair<int, int> m_keptPosition {0, 0};
    QString m_keptCommand;
};

} // namespace nurivox
