#pragma once

#include "command/command.h"
#include "content/ayahcopy.h"
#include "content/contentstore.h"
#include "content/importedtexts.h"
#include "control/controlgroups.h"
#include "memorisation/memorisation.h"
#include "navigation/history.h"
#include "navigation/resume.h"
#include "render/pagemaker.h"
#include "startup/catalogue.h"
#include "startup/options.h"
#include "ui/taskrunner.h"
#include "ui/ui.h"
#include "user/bookmarks.h"
#include "user/keptstore.h"
#include "user/preferences.h"
#include "voice/playback.h"
#include "voice/recitationstate.h"
#include "voices/voices.h"
#include "wordstudy/wordstudy.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace nurivox {

class BusyPointer;

// The reader's core: what both the window and nurivox-cli run. It decides
// commands, runs the start-up and keeps the navigation rules (the lists set
// back, Go-to, back and forward over the History, what a written page does);
// everything else is a service of its own, one per concern, that it owns and
// hands out: the content's statements (ContentStore), the preferences, the
// bookmarks, the voices, the imported texts, the copy of ayahs, where the
// reader is resumed and what the learner memorises. It owns the parts of the reader's state, each with one
// owner (the options, the master catalogue with its one writer, the control
// page's groups, the recitation state; the page on show belongs to the page
// maker). Everything here is called on the thread of the event loop; pages
// and media searches run through the TaskRunners.
class Reader {
public:
    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The data steps of the start, before any screen: the program folder, the
    // database with its credentials, the catalogue, the reset of the choices.
    void Start(const QString& programFolder);
    // The screen, and where pages and media searches run.
    void Attach(Ui& ui, TaskRunner& pages, TaskRunner& media);

    // The set-up of the main window: the Voice menu, the switched-on masters,
    // the control page, the five list pages and the first result page, surah 1.
    void LoadReader();

    // Carries out the command of a navigation address: checks a search's
    // length, applies a control page command, opens a voice's folder chooser,
    // makes the page of a filter, search or row command and shows it once it
    // is written. Errors that no step handles reach the caller, or, once the
    // page is being made, the screen's ReportFailure.
    void HandleCommand(const QString& address);

    // A web view is about to navigate to url. Returns true to cancel it: an
    // address with "__" is a command, handled here, after which the list
    // pages set their other lists back to entry 0. The result view navigates
    // freely.
    bool BeforeNavigate(View view, const QString& url);

    // The right-click on a result page cell: tableId is the id of the cell's
    // table, the ayah's AyahRef. Anything that cannot be read ends it silently.
    void ResultPageContextMenu(const QString& tableId);
    // The page on show has an ayah table whose id is exactly tableId.
    bool PageHasAyahTable(const QString& tableId) const;
    // The double-click in the result page with selectedText selected.
    void DoubleClickOnPage(const QString& selectedText);
    // A click on item index of the Voice menu.
    void VoiceMenuClicked(int index);
    // Recites ayahRef as a right-click on it would (a recitation going on).
    void PlayAyah(qint16 ayahRef);
    // The AyahRefs of the page on show, in its order (a page stopped early: those shown).
    const QList<qint16>& AyahsOnPage() const { return m_recitation.AyahsOnPage; }

    // The ayah the reader holds as its place on the page on show (its
    // AyahRef, 0 when the page has none): the one the page was asked to open
    // at, else its first, until the screen tells where the top of its view
    // is (ViewTopAt). A row command redraws the page with it at the top.
    qint16 PlaceAyah() const { return m_placeAyah; }
    // The screen's view of the result page has this ayah at its top (a
    // scroll came to rest, a zoom, a resize); one not on the page is no place.
    void ViewTopAt(qint16 ayahRef);
    // A where step: the screen is told the place (ShowTop).
    void ShowWhere();

    // The AyahRef of the ayah text names as the Go-to box reads it ("2:255", "Kahf 10");
    // Error(BadValue) saying why it names none.
    qint16 AyahRefOfPlace(const QString& text);

    // The Go-to box: the surah of the place text names (ParseGoTo), opened
    // with that ayah at its top; every list is set back, as none describes
    // the page. Error(BadValue) says why a text names no place.
    void GoTo(const QString& text);

    // Back and forward through the pages shown (see History). The page is
    // made again, a Go-to place at its ayah. Error(BadValue) when there is no
    // page that way.
    void Back();
    void Forward();
    bool CanGoBack() const { return m_history.CanGoBack(); }
    bool CanGoForward() const { return m_history.CanGoForward(); }

    // The screen is a person's, not a script's: what they do may make the
    // user store (see KeptStore::SetMayMake).
    void SetMayMakeUserStore(bool may) { m_kept.SetMayMake(may); }

    // Esc: stops what is running (a page being made asks first; a media
    // search stops quietly). False when nothing runs: Esc then means nothing.
    bool RequestStop();
    // Leaves whatever runs for good and touches the screen no more: the
    // program closes. What still runs ends quietly.
    void Abandon();
    // Lets go of the screen and of the page maker and media search, once
    // their runners have stopped (no work of theirs runs any longer).
    void Detach();
    // A page is being made or a media file looked for.
    bool IsBusy() const;
    // Runs hook on the event loop when the next page reaches its first row
    // (nurivox-cli's and the window's scripted Esc during a command).
    void SetFirstRowHook(std::function<void()> hook);

    Options& options() { return m_options; }
    Catalogue& catalogue() { return m_catalogue; }
    ControlGroups& controlGroups() { return m_groups; }
    RecitationState& recitation() { return m_recitation; }
    PageMaker& pages() { return *m_pages; }
    Playback& playback() { return *m_playback; }
    // The services, one per concern.
    ContentStore& content() { return m_content; }
    Preferences& preferences() { return m_preferences; }
    Bookmarks& bookmarks() { return m_bookmarks; }
    Voices& voices() { return m_voices; }
    ImportedTexts& importedTexts() { return m_importedTexts; }
    AyahCopy& ayahCopy() { return m_ayahCopy; }
    Resume& resume() { return m_resume; }
    memorisation::Memorisation& memorisation() { return m_memorisation; }
    wordstudy::WordStudy& wordStudy() { return m_wordStudy; }
    const History& history() const { return m_history; }

private:
    // What a command hands the page it makes: the ayah it opens at (a Go-to,
    // Back, Forward or resume), the history's place it is made again from
    // (-1 for none), and whether it is the start's own page.
    struct NextPage {
        qint16 ayahAtTop = 0;
        qsizetype replayed = -1;
        bool startUp = false;
    };
    // What the page's callback needs once it is written.
    struct PageToShow {
        NextPage next;
        QString address; // "" for a row command, which redraws the page on show
        bool inPageSearch = false;
        QString wholeQuranKeyword; // a search of the whole Quran: its keyword, without the star
    };
    void HandleCommand(const QString& address, const NextPage& next);
    // A command of the control page; false when it is refused (the refusal shown).
    bool runControlPageCommand(const Command& command);
    void makePage(const Command& command, const std::shared_ptr<BusyPointer>& busy, const NextPage& next);
    void showWrittenPage(const PageOutcome& outcome, const PageToShow& shown);
    // The texts not on show in which alone a search of the whole Quran found its keyword, told to the screen.
    void showUnshownFinds(const QString& keyword);
    void openLastPlace();
    void replay(qsizetype at);
    void resetEveryList();
    // The screen the services show on, or none.
    void attachServices(Ui* ui);
    // The voices or texts changed: the Voice menu and the control page are shown again.
    void showVoicesAgain();

    Options m_options;
    Catalogue m_catalogue;
    ControlGroups m_groups;
    RecitationState m_recitation;

    ContentStore m_content {m_catalogue};
    KeptStore m_kept {m_options.AppFolder};
    Preferences m_preferences {m_kept};
    Bookmarks m_bookmarks {m_kept, m_content};
    Voices m_voices {m_kept, m_content, m_catalogue};
    ImportedTexts m_importedTexts {m_content};
    AyahCopy m_ayahCopy {m_content};
    Resume m_resume {m_kept, m_content, m_preferences, m_catalogue, m_groups};
    memorisation::Memorisation m_memorisation {m_kept, m_content};
    wordstudy::WordStudy m_wordStudy {m_catalogue};
    History m_history;
    qint16 m_placeAyah = 0;

    Ui* m_ui = nullptr;
    std::shared_ptr<std::atomic<bool>> m_attached = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<PageMaker> m_pages;
    std::unique_ptr<Playback> m_playback;
};

} // namespace nurivox
