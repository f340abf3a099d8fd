#pragma once

#include "layout.h"

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;

namespace nurivox::media {
class MediaPlayer;
}

namespace nurivox::web {
class WebView;
}

namespace nurivox::window {

class Recitation;
class SliderImage;
class TransportBar;

// Registers the window's pictures and font substitutes; call once before any window is made.
void InitResources();

// The reader's one working window: six web views, the results label, the
// pictures, the player and the menus, placed by the twips layout. It is the
// screen the core talks to (Ui) and hands every event to the core's handlers.
class MainWindow : public QMainWindow, public Ui {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Scripted use: message boxes and the folder chooser are still shown, and
    // answered at once with these answers; every event is printed as a line.
    void setScripted(Answer yesNoAnswer, QStringList folderAnswers, bool printEvents = true);
    bool isScripted() const { return m_scripted; }

    // The set-up of the window: the Voice menu, the masters, the control page,
    // the four list pages and the first result page, surah 1. firstPageShown
    // follows once that page has loaded.
    void setUp();

    web::WebView* view(View which) const;
    AppState& state() const { return m_state; }
    QLabel* resultsLabel() const { return m_lblSearch; }
    QWidget* controlWidget(const char* name) const;
    const WindowLayout& layout() const { return m_layout; }
    // A navigation command or click has been handled, a result page is loading.
    int handledEvents() const { return m_handledEvents; }
    // The address of the last navigation command, as it reached the core.
    const QString& lastCommandAddress() const { return m_lastCommandAddress; }
    bool resultPageLoading() const { return m_resultPending; }
    // What the window showed and played, "style | title | prompt" and "path @ seconds".
    const QStringList& shownMessages() const { return m_shownMessages; }
    const QStringList& handedToPlayer() const { return m_handedToPlayer; }
    media::MediaPlayer* player() const { return m_player; }
    TransportBar* transportBar() const { return m_playerBar; }
    Recitation* recitation() const { return m_recitation; }

    void toggleControlPane(); // MnuHidePane_Click and the slider image
    void showAbout(bool modal = true);
    void voiceMenuClicked(int index);

    // Ui
    Answer ShowMessage(const QString& prompt, const QString& title, int style) override;
    void SetLabelCaption(const QString& caption) override;
    void SetBusy(bool busy) override;
    void ShowResultPage(const QString& path) override;
    void ShowControlPage(const QString& path) override;
    void ShowListPages(const QString& programFolder) override;
    void ShowVoiceMenu(const VoiceMenu& menu) override;
    void ResetList(View view, const QString& elementId) override;
    QString Play(const QString& path, double seconds) override;
    QString ChooseFolder(const QString& masterId) override;
    void SetSearchBoxText(const QString& text) override;
    void SetClipboardText(const QString& text) override;
    void ProcessEvents() override;

    // Reports a failure that reached the window's edge: a message box, or in
    // scripted use the line "error: ...".
    void reportFailure(const QString& message);

signals:
    void firstPageShown();
    // The folder chooser is about to be shown (modal); tests answer it through this.
    void chooserShown(QDialog* chooser);
    void eventHandled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createViews();
    void createMenus();
    void arrange();
    void applyLayout();
    void onNavigationCommand(View view, const QString& address);
    void printEvent(const QString& kind, const QString& text) const;
    // Runs the handler of an event from the event loop; what it lets through is reported.
    void guarded(const char* where, const std::function<void()>& handler);
    // The same for an event the scripted steps wait for: it counts as handled.
    void handleEvent(const char* where, const std::function<void()>& handler);
    double pixelsPerTwip() const;

    AppState& m_state;
    std::array<web::WebView*, 6> m_views {};
    QLabel* m_lblSearch = nullptr;
    QLabel* m_imgBanner = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_picSearch = nullptr;
    SliderImage* m_imgMain = nullptr;
    media::MediaPlayer* m_player = nullptr;
    TransportBar* m_playerBar = nullptr;
    Recitation* m_recitation = nullptr;
    QMenu* m_setDataPath = nullptr;
    std::array<QAction*, VoiceMenu::Size> m_voiceActions {};
    WindowLayout m_layout;

    bool m_scripted = false;
    bool m_printEvents = false;
    QStringList m_shownMessages;
    QStringList m_handedToPlayer;
    Answer m_yesNoAnswer = Answer::No;
    QStringList m_folderAnswers;
    int m_busyDepth = 0;
    int m_handledEvents = 0;
    QString m_lastCommandAddress;
    bool m_resultPending = false;
    bool m_firstPageShown = false;
};

} // namespace nurivox::window
