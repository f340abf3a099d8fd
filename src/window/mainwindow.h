#pragma once

#include "download/reciterdownload.h"

#include "layout.h"

#include "navigation/reader.h"
#include "ui/ui.h"

#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMessageBox;

class QInputDialog;
class QTimer;

namespace nurivox {
class ThreadTaskRunner;
}

namespace nurivox::media {
class MediaPlayer;
}

namespace nurivox::web {
class WebView;
}

namespace nurivox::window {

class BookmarksDialog;
class WordPanel;
class ImportDialog;
class FindBar;
class ShortcutsDialog;
class FolderChooser;
class Recitation;
class ResultView;
class SliderImage;
class TodayDialog;
class TransportBar;

// Registers the window's pictures and font substitutes; call once before any window is made.
void InitResources();

// The reader's one working window: six web views, the results label, the
// pictures, the player and the menus, placed by the twips layout. It is the
// screen the core talks to (Ui) and hands every event to the core. Pages and
// media searches run on threads of their own, so the window stays live while
// they run.
class MainWindow : public QMainWindow, public Ui {
    Q_OBJECT
public:
    explicit MainWindow(Reader& reader, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The set-up of the window: the Voice menu, the masters, the control page,
    // the five list pages and the first result page, surah 1. firstPageShown
    // follows once that page has loaded. The core talks to screen: the window
    // itself, or a decorator of it (a scripted run).
    void setUp(Ui& screen);
    void setUp() { setUp(*this); }

    web::WebView* view(View which) const;
    ResultView* resultView() const { return m_resultView; }
    FindBar* findBar() const { return m_findBar; }
    Reader& reader() const { return m_reader; }
    QLabel* resultsLabel() const { return m_resultsLabel; }
    // The short notice over the result page, saying what a key just did; hidden when none is due.
    QLabel* notice() const { return m_notice; }
    QWidget* controlWidget(const char* name) const;
    const WindowLayout& layout() const { return m_layout; }
    // Events handled so far (a navigation command, a click, a menu command).
    int handledEvents() const { return m_handledEvents; }
    // Nothing the last event started still runs: its page is made and loaded
    // in the view, its media file looked for and handed to the player.
    bool isIdle() const;
    // The address of the last navigation command, as it reached the core.
    const QString& lastCommandAddress() const { return m_lastCommandAddress; }
    media::MediaPlayer* player() const { return m_player; }
    TransportBar* transportBar() const { return m_transportBar; }
    Recitation* recitation() const { return m_recitation; }

    void toggleControlPane(); // MnuHidePane_Click and the slider image
    void showAbout(bool modal = true);
    // The Go-to box's place shown: the surah, with the ayah at the top.
    void goTo(const QString& text);
    // Calls then with the AyahRef of the ayah at the top of the result view, if it has one.
    void withTopAyah(const std::function<void(const QString&)>& then);
    // Ctrl+D: the ayah's bookmark set or taken off, and said so.
    void toggleBookmark(const QString& ayahRef);
    // A few words over the foot of the result page for a moment.
    void showNotice(const QString& text);
    // Back and forward through the pages shown (Alt+Left, Alt+Right, the mouse's buttons).
    void goBack();
    void goForward();
    void voiceMenuClicked(int index);
    // The bookmarks list and Help's list of shortcuts (modal).
    void showBookmarks();
    void showShortcuts();
    // The keys of the menus' commands, each with its caption: Help's list of shortcuts.
    QList<std::pair<QKeySequence, QString>> menuShortcuts() const;
    // Copies the ayahs of the selection, or the ayah the reader has before them.
    void copyAyahs();
    bool isDark() const { return m_dark; }
    // The reciter catalogue downloads read (empty: the program folder's Reciters.json).
    void setReciterCatalogue(const QString& file) { m_reciterCatalogue = file; }
    // The language the window speaks (en, ar, ur), given before setUp; the
    // Language menu shows it, and the pages' own words follow it.
    void setLanguage(const QString& language) { m_language = language; }
    const QString& language() const { return m_language; }
    // Starts downloading a reciter's range beside the window; its lines go to
    // the screen, and when it ends the reciter is a voice (an event handled).
    // Error when the catalogue, the reciter or the range is wrong, or a
    // download already runs.
    download::ReciterDownload* startDownload(const QString& reciterId, const QString& range);
    void showDownloads();
    // Controls > Import a Translation or Commentary: the dialog, modal.
    void showImport();
    // The line under the window says where the top of the result view is:
    // the ayah table with this id ("" for none), and the reader holds it as its place.
    void showViewTop(const QString& tableId);
    QLabel* whereLabel() const { return m_whereLabel; }
    // The panel beside the page shows the study of the unit'th word of the
    // Arabic row of the ayah whose AyahRef is ayahRef, as a click on it does.
    void showWordStudied(int ayahRef, int unit);
    WordPanel* wordPanel() const { return m_wordPanel; }
    QFrame* wordBox() const { return m_wordBox; }
    // Tells the result page on show what a screen reader says of its ayahs and rows.
    void labelResultPage();
    // One of items, chosen in a list box titled title; none (and a box saying none) when there are no items.
    std::optional<QString> chooseOne(const QStringList& items, const QString& none, const QString& title, const QString& label);
    // Gives the pages the words of their lists in the window's language.
    void givePagesTheirWords();
    // The order Tab takes through the views and the recitation's controls.
    void applyTabOrder();
    // The download under way, if any (a dialog opened later follows it).
    download::ReciterDownload* runningDownload() const { return m_download; }
    // Takes a downloaded reciter away after asking, unless it is being downloaded.
    void removeReciter(const QString& id);
    // The reciters downloaded into the program folder: (id, the name the user knows it by).
    QList<std::pair<QString, QString>> downloadedReciters();
    // Memorising: the range from one ayah to another of a surah (as the Go-to
    // box reads them) recited as method orders it, each piece times times,
    // the whole order rounds times (Repeat: each ayah times times). hideAhead
    // hides the Arabic from the range's first ayah on until each is revealed.
    // Error(BadValue) for a range that is none.
    void memorise(const QString& from, const QString& to, memorisation::Method method, int times, int rounds, bool hideAhead);
    void askMemorise();
    // The order a recite-order: step names (METHOD:RANGE:N), recited.
    void reciteOrderOf(const QString& argument);
    // An order waits for its surah's page before it recites.
    bool isOrderWaiting() const { return !m_orderWaiting.isNull(); }
    // The Arabic of the ayahs from the one read (focused, else at the top) on, hidden or shown again.
    void setHideAhead(bool on);
    // Tells the result page on show which of its ayahs are bookmarked (a mark on each).
    void showBookmarkMarks();
    // Controls > Memorise > Today: what is due, modal; a passage opened is recalled.
    void showToday();
    // Recall of the ayahs first to last of surah (recalling.cpp): the surah
    // shown with first at the top (opened when the page on show does not hold
    // them), the passage's Arabic hidden from the ayah recalled on, each ayah
    // graded by the learner and kept by the memorisation with its mistakes.
    // Error(BadValue) for ayahs the content does not have.
    void recallPassage(int surah, int first, int last);
    // What the last recall came to ("" before any): the line shown when it ended or was left.
    const QString& recallSummary() const { return m_recallSummary; }

    // Ui
    Answer ShowMessage(const QString& prompt, const QString& title, MessageStyle style) override;
    void SetLabelCaption(const QString& caption) override;
    void SetBusy(bool busy) override;
    bool ShowsPageStarts() const override { return true; }
    bool ShowsUnshownFinds() const override { return true; }
    void ShowResultPageStart(const QString& pageStart) override;
    void ShowResultPage(const QString& path) override;
    void ResultPageWithdrawn() override;
    void ShowPageStopped(qint64 ayahsShown, qint64 ayahsInAll) override;
    void ShowNothingFound(const QString& keyword, bool wholeQuran) override;
    void ShowFoundInUnshownTexts(const QList<std::pair<QString, qint64>>& texts) override;
    void ShowAyah(qint16 ayahRef) override;
    void SetZoom(double factor) override;
    void SetTheme(Theme theme) override;
    void SetPlaybackRate(double rate) override;
    void ShowControlPage(const QString& path) override;
    void ShowListPages(const QString& programFolder) override;
    void ShowVoiceMenu(const VoiceMenu& menu) override;
    void ResetList(View view, const QString& elementId) override;
    QString Play(const QString& path, double seconds) override;
    std::optional<QString> ChooseFolder(const QString& masterId) override;
    void SetSearchBoxText(const QString& text) override;
    void ShowResumedSearch(const QString& keyword) override;
    void SetClipboardText(const QString& text) override;
    void SetClipboardRichText(const QString& text, const QString& html) override;
    // A failure that reached the window's edge: one message box.
    void ReportFailure(const QString& message) override;

signals:
    void firstPageShown();
    // A message box or the folder chooser is about to be shown (modal); a
    // scripted run and the tests answer them through these.
    void messageBoxShown(QMessageBox* box);
    void chooserShown(FolderChooser* chooser);
    void bookmarksShown(BookmarksDialog* dialog);
    // A list to choose one item from (a reciter or a text to remove), about to be shown.
    void choiceShown(QInputDialog* dialog);
    void importShown(ImportDialog* dialog);
    void shortcutsShown(ShortcutsDialog* dialog);
    void todayShown(TodayDialog* dialog);
    void eventHandled();
    // The word panel has drawn the study of a word; a word's gloss is shown on hover.
    void wordShown(const wordstudy::StudiedWord& word);
    void glossShown(const QString& gloss);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc and Space, wherever the focus is in the window; true when taken.
    bool takeKey(const QKeyEvent& key);

private:
    struct MenuCommand;
    // The menus' commands in their order (menus.cpp).
    static const std::vector<MenuCommand> MenuCommands;

    void createViews();
    void createMenus();
    void addStartOptions(QMenu& menu);
    void addSpeeds(QMenu& menu);
    void addMemoriseMenu(QMenu& menu);
    // Word study (studying.cpp): the panel, the page's words and the lemma list.
    void createWordStudy();
    void addWordStudyMenu(QMenu& menu);
    void readWordStudyOptions();
    bool wordStudyAvailable();
    void tellPageOfWordStudy();
    void sayWordStudyNeedsContent();
    void onWordReported(const QString& event);
    void onHoverWord(const QString& place);
    void addLemmaList();
    // The order recited, rounds times: the surah is opened first when the page
    // on show does not hold it; hideAhead as memorise has it.
    void reciteOrder(memorisation::Method method, const QList<memorisation::Ayah>& order, int rounds, bool hideAhead);
    void addThemes(QMenu& menu);
    void addLanguages(QMenu& menu);
    void addVoiceFolders(QMenu& menu);
    // The result page's ayah read from the keyboard moves to the next or the previous.
    void moveAyah(bool next);
    void reciteTopAyah();
    void zoom(const QString& word);
    void askRemoveReciter();
    void askRemoveImportedText();
    // "Controls > Hide the Ayahs Ahead" as the menu bar says it: how memorising is left.
    QString hideAheadMenuPath() const;
    // The controls placed in twips (geometry.cpp).
    void arrange();
    void applyLayout();
    void startRecall(qint16 from, qint16 to);
    void onRecallReported(const QString& event);
    void endRecall(bool left);
    void keepToLeastSize();
    void askGoTo();
    void goWhereYouCan(bool back);
    void onNavigationCommand(View view, const QString& address);
    // Runs the handler of an event from the event loop; what it lets through
    // is reported to the screen.
    void guarded(const char* where, const std::function<void()>& handler);
    // The same for an event the scripted steps wait for: it counts as handled.
    void handleEvent(const char* where, const std::function<void()>& handler);
    double pixelsPerTwip() const;

    Reader& m_reader;
    Ui* m_screen = this;
    nurivox::ThreadTaskRunner* m_pageRunner;
    nurivox::ThreadTaskRunner* m_mediaRunner;
    std::array<web::WebView*, 7> m_views {};
    ResultView* m_resultView = nullptr;
    FindBar* m_findBar = nullptr;
    QLabel* m_resultsLabel = nullptr; // how many ayahs the page on show holds
    QLabel* m_whereLabel = nullptr; // where the top of the result view is
    QLabel* m_banner = nullptr; // the program's name over the control pane
    QLabel* m_emblem = nullptr;
    QLabel* m_searchPicture = nullptr; // the magnifier beside the search page
    QLabel* m_notice = nullptr; // what a key just did, for a moment
    QTimer* m_noticeTimer = nullptr;
    SliderImage* m_paneSlider = nullptr; // slides the control pane in and out
    media::MediaPlayer* m_player = nullptr;
    TransportBar* m_transportBar = nullptr;
    Recitation* m_recitation = nullptr;
    QPointer<QObject> m_orderWaiting;
    QMenu* m_voiceMenu = nullptr;
    std::array<QAction*, VoiceMenu::Size> m_voiceActions {};
    // The start-up options' menu items, by the user store's option names.
    QList<std::pair<const char*, QAction*>> m_optionActions;
    WindowLayout m_layout;

    int m_busyDepth = 0;
    int m_handledEvents = 0;
    QString m_lastCommandAddress;
    // The path each list and control view loaded itself: its own loads are never commands.
    QHash<View, QString> m_ownPages;
    bool m_firstPageShown = false;
    QPalette m_desktopPalette;
    bool m_desktopIsDark = false;
    bool m_dark = false;
    bool m_pageListsMissing = false;
    bool m_controlLoading = false;
    QString m_reciterCatalogue;
    QString m_language = QStringLiteral("en");
    QString m_resultLabels; // what the result pages were last told for a screen reader
    QPointer<download::ReciterDownload> m_download;
    // The recall under way: its passage's AyahRefs, the page it is on, and what was graded.
    struct RecallRun {
        qint16 from = 0;
        qint16 to = 0;
        int generation = 0;
        QStringList graded; // "2:3 Good", "2:4 Good, taken as Hard: 1 mistake"
        QList<int> grades; // the grades taken, in order
    };
    std::optional<RecallRun> m_recall;
    QString m_recallSummary;
    WordPanel* m_wordPanel = nullptr;
    QFrame* m_wordBox = nullptr; // the panel with its title and close button
    QAction* m_hoverGlossAction = nullptr;
    bool m_wordStudyNoticeGiven = false;
    QStringList m_lemmas;
};

} // namespace nurivox::window
