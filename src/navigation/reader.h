#pragma once

#include "command/goto.h"
#include "control/controlgroups.h"
#include "import/textimport.h"

#include "render/pagemaker.h"
#include "startup/catalogue.h"
#include "startup/options.h"
#include "ui/taskrunner.h"
#include "ui/ui.h"
#include "user/userstore.h"
#include "voice/playback.h"
#include "voice/recitationstate.h"
#include <QJsonArray>
#include <QJsonObject>

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace nurivox {

// How far the result page zooms out and in.
inline constexpr double MinZoom = 0.5;
inline constexpr double MaxZoom = 3.0;
// How slow and how fast the recitations play.
inline constexpr double MinSpeed = 0.5;
inline constexpr double MaxSpeed = 1.5;

// The bounds of a search keyword (its stars left out).
inline constexpr int MaxKeywordLength = 200;
inline constexpr int MaxKeywordWildcards = 10;

// The reader's core: what both the window and nurivox-cli run. It owns the
// parts of the reader's state, each with one owner (the options, the master
// catalogue with its one writer, the control page's groups, the recitation
// state; the page on show belongs to the page maker), and hands every
// procedure only the parts it uses. Everything here is called on the thread
// of the event loop; pages and media searches run through the TaskRunners.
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
    // The double-click in the result page with selectedText selected.
    // The page on show has an ayah table whose id is exactly tableId.
    bool PageHasAyahTable(const QString& tableId) const;
    void ResultPageDoubleClick(const QString& selectedText);
    // A click on item index of the Voice menu.
    void VoiceMenuClicked(int index);
    // Recites ayahRef as a right-click on it would (a recitation going on).
    void PlayAyah(qint16 ayahRef);

    // The AyahRef of the ayah text names as the Go-to box reads it ("2:255", "Kahf 10");
    // Error(BadValue) saying why it names none.
    qint16 AyahRefOfPlace(const QString& text);

    // The Go-to box: the surah of the place text names (ParseGoTo), opened
    // with that ayah at its top; every list is set back, as none describes
    // the page. Error(BadValue) says why a text names no place.
    void GoTo(const QString& text);

    // Back and forward through the pages shown (filters, whole-Quran
    // searches, Go-to places; a row command redraws the page on show and a
    // search in it narrows it, and neither is a place of its own).
    // The page is made again, a Go-to place at its ayah. Error(BadValue) when
    // there is no page that way.
    void Back();
    void Forward();
    // Bookmarks, kept in the user store (User.db, made on the first one):
    // on the ayah whose table id (AyahRef) is ayahRef, with an optional note.
    // Error(BadValue) for an ayah the Quran does not have, or, to remove, one
    // without a bookmark.
    void Bookmark(const QString& ayahRef, const QString& note = QString());
    void Unbookmark(const QString& ayahRef);
    void ListBookmarks();
    // Adds a bookmark on the ayah, or takes off the one it has; true when it now has one.
    bool ToggleBookmark(const QString& ayahRef);
    // The bookmarks as the bookmarks list shows them, in Quran order.
    struct BookmarkEntry {
        int surah = 0;
        int ayah = 0;
        QString surahName; // "البقرة - Al-Baqarah"
        QString beginning; // the first words of the first text switched on
        QString note;
    };
    QList<BookmarkEntry> BookmarkEntries();
    // The note of the bookmark on surah:ayah (one is made when there is none).
    void SetBookmarkNote(int surah, int ayah, const QString& note);
    void RemoveBookmark(int surah, int ayah);
    // The bookmarks as JSON, and those of such a file added (see UserStore).
    QByteArray ExportBookmarks();
    int ImportBookmarks(const QByteArray& json);

    // Copies the ayah whose table id (AyahRef) is ayahRef with its reference:
    // the texts of the switched-on masters in their rows' order, then a line
    // "Al-Baqarah 2:255", as plain text and as HTML. Error(BadValue) for an
    // ayah the Quran does not have.
    void CopyAyah(const QString& ayahRef);
    // The same for several ayahs (the ayahs of a selection), in Quran order:
    // each ayah's texts, a blank line between ayahs, and one reference line
    // for them all ("Al-Baqarah 2:255-257", or from one surah to another).
    void CopyAyahs(const QStringList& ayahRefs);

    // The result page's zoom: "in" and "out" by a tenth (from half to three
    // times its size), "reset" to its own size; kept in the user store and
    // given again at the next start. Error(BadValue) for another word.
    void Zoom(const QString& how);

    // The user store's names of the two start-up options, each on unless set to "0".
    static constexpr const char* ResumeOption = "resume"; // "Open where I left off"
    static constexpr const char* RememberChoicesOption = "remember-choices"; // "Remember my texts and voice"
    bool OptionOn(const char* name);
    void SetOptionOn(const char* name, bool on);
    // A value the user set (the window's language), kept in the user store;
    // none where the folder has no store.
    std::optional<QString> KeptValue(const QString& name);
    void KeepValue(const QString& name, const QString& value);

    // The ayah (its AyahRef) the user brought to the top of the view by
    // scrolling: kept with the page on show as where the reader is.
    void KeepPosition(qint16 ayahRef);
    // The screen is a person's, not a script's: what they do may make the
    // user store (a scripted run keeps where it is only in a folder that has
    // one, so a fresh folder runs exactly as it always did).
    void SetMayMakeUserStore(bool may) { m_mayMakeUserStore = may; }

    // A reciter's recordings in folder become a voice: a master of the voice
    // type named name (the folder stored relative to the program folder when
    // it lies inside it) with a row for every ayah naming its file as the
    // folder lays them out (DownloadedVoiceLayout), or, when a voice of that
    // folder exists, that voice with its rows made again. The Voice menu and
    // the control page are shown again. Returns the voice's MasterID.
    // Error(BadValue) when the Voice menu has no room for another voice.
    qint64 AddRecitationVoice(const QString& name, const QString& folder);

    // The speed of the recitations, from half to one and a half times the
    // reciter's own; kept in the user store and given again at the next
    // start. Error(BadValue) for anything else.
    void SetSpeed(const QString& rate);

    // The voice that plays folder taken away (its master and rows; its files
    // are the caller's to remove), the Voice menu and control page shown
    // again. Returns the folder relative to the program folder.
    // Error(BadValue) when no voice plays it.
    QString RemoveRecitationVoice(const QString& folder);
    // A downloaded reciter taken away, its voice and its folder reciters/<id>
    // with its files, once the user answers Yes to the question. Error(BadValue)
    // for an id that is no plain name or names no downloaded reciter.
    void RemoveDownloadedReciter(const QString& reciterId);

    // A translation or commentary the user brings becomes a master of its type
    // (ImportText), listed on the control page at once. Returns what came in.
    ImportReport ImportText(const TextImport& request);
    // What a screen reader is told of the result page: "surahs", each surah's
    // Latin name, number of ayahs and Arabic name, and "rows", the language (when
    // known) and direction of the text each of the four rows shows now.
    QJsonObject PageLabelData();
    // The imported texts, by name.
    QStringList ImportedTexts();
    // An imported text taken away with its rows, once the user answers Yes;
    // the control page shown again. Error(BadValue) for no imported text of that name.
    void RemoveImportedText(const QString& name);

    // The colours of the window and its pages: "dark", "light", or "system"
    // (the desktop's); kept in the user store and given again at the next
    // start. Error(BadValue) for another word.
    void SetTheme(const QString& how);

    bool CanGoBack() const { return m_historyAt > 0 || (m_offHistory && m_historyAt >= 0); }
    bool CanGoForward() const { return m_historyAt + 1 < m_history.size(); }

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

private:
    class Busy;
    void makePage(const Command& command, const std::shared_ptr<Busy>& busy);
    void resetEveryList();

    void replay(qsizetype at);
    UserStore& userStore();
    bool knowsMushafPlaces();
    std::optional<bool> m_mushafPlaces;
    // The user store, when the folder has one or this run may make it; else null.
    UserStore* keepingStore();
    // The start-up choices of texts and voice given again from the last run.
    void restoreChoices();
    void restoreDownloadedVoices();
    qint64 addVoiceMaster(const QString& name, const QString& folder);
    // A folder as a voice keeps it: relative to the program folder when it lies inside it.
    QString inProgramFolder(const QString& folder) const;
    // The voices changed: the Voice menu and the control page are shown again.
    void showVoicesAgain();
    // The AyahRef of surah:ayah, 0 when the catalogue has no such ayah.
    qint16 ayahRefAt(int surah, int ayah);
    void keepChoice(const Command& command);
    // Keeps the page whose command is m_positionCommand with ayahRef at its top.
    void keepPosition(qint16 ayahRef);
    // A page of a place is on show (ayahAtTop the ayah it opened at, 0 for none).
    void pageShown(const QString& address, bool inPageSearch, bool startUp, qint16 ayahAtTop);
    void resumeAt(const UserStore::Position& position);
    // The catalogue's surahs, read once (the Go-to box, a copy's reference).
    const QList<SurahName>& surahNames();
    // The surah and ayah of an AyahRef given as text.
    std::pair<int, int> ayahOf(const QString& ayahRef);

    std::unique_ptr<UserStore> m_userStore;

    // The ayah the next page made opens at (set by a Go-to, taken by makePage).
    qint16 m_nextAyahAtTop = 0;
    // The pages shown, by their command and the ayah they opened at.
    struct Visit {
        QString address;
        qint16 ayahAtTop = 0;
    };
    QList<Visit> m_history;
    qsizetype m_historyAt = -1;
    // The history entry the next page made stands for (a page made again from it), or -1.
    qsizetype m_nextVisit = -1;
    // The page on show is a search in the page of the history's place m_historyAt.
    bool m_offHistory = false;
    // Sets back what a Go-to, Back, Forward or resume hands the next page, however its command ends.
    class NextPageSetBack {
    public:
        explicit NextPageSetBack(Reader& reader) : m_reader(reader) { }
        ~NextPageSetBack()
        {
            m_reader.m_nextAyahAtTop = 0;
            m_reader.m_nextVisit = -1;
        }
        NextPageSetBack(const NextPageSetBack&) = delete;
        NextPageSetBack& operator=(const NextPageSetBack&) = delete;

    private:
        Reader& m_reader;
    };
    QList<SurahName> m_surahNames;

    bool m_mayMakeUserStore = false;
    QJsonArray m_surahLabels; // each surah's name and number of ayahs, read once
    // The start-up's own first page is on its way; the place of the last run opens after it.
    bool m_startingUp = false;
    std::optional<UserStore::Position> m_resumeAt;
    // The command of the page on show that brings it back (an in-page search
    // keeps the page it searched), and the position last kept.
    QString m_positionCommand;
    std::pair<int, int> m_keptPosition {0, 0};
    QString m_keptCommand;

    Options m_options;
    Catalogue m_catalogue;
    ControlGroups m_groups;
    RecitationState m_recitation;
    Ui* m_ui = nullptr;
    std::shared_ptr<std::atomic<bool>> m_attached = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<PageMaker> m_pages;
    std::unique_ptr<Playback> m_playback;
};

// Why a folder cannot show a page of the mushaf, a hizb quarter or a ruku.
QString NoMushafPlacesMessage();

} // namespace nurivox
