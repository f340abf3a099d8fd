#pragma once

#include <QString>

#include <array>

namespace nurivox {

// The Voice menu: 20 items, each standing for the voice whose SortOrderUser
// is its index. Before it is first filled only item 0 shows ("Voice 1").
struct VoiceMenu {
    static constexpr int Size = 20;
    struct Item {
        bool visible = false;
        QString caption;
        QString tag; // the voice's MasterID
    };
    bool visible = false; // the "Set Data Path" submenu
    std::array<Item, Size> items;

    VoiceMenu()
    {
        for (int i = 0; i < Size; ++i)
            items[i].caption = QStringLiteral("Voice %1").arg(i + 1);
        items[0].visible = true;
    }
};

// The web views of the main window.
enum class View { Main, Control, Search, Surah, Word, Subject };

// What the core asks of the screen. The reader implements it with windows;
// nurivox-cli and the tests implement it without.
class Ui {
public:
    enum class Answer { Ok, Yes, No };
    // Message box styles, as the system numbers them.
    static constexpr int Critical = 16;
    static constexpr int YesNo = 4;
    static constexpr int Information = 64;

    virtual ~Ui() = default;

    virtual Answer ShowMessage(const QString& prompt, const QString& title, int style) = 0;
    // The results label; shown at once, even while a render runs.
    virtual void SetLabelCaption(const QString& caption) = 0;
    // The hourglass pointer while a command runs.
    virtual void SetBusy(bool busy) = 0;
    // The result view is sent to a freshly written page file.
    virtual void ShowResultPage(const QString& path) = 0;
    // The control view is sent to the control page.
    virtual void ShowControlPage(const QString& path) = 0;
    // The Voice menu was filled anew.
    virtual void ShowVoiceMenu(const VoiceMenu& menu) = 0;
    // Sets a list of a list page back to its entry 0; a page without the
    // element is no error.
    virtual void ResetList(View view, const QString& elementId) = 0;
    // The media player: open the file, go to the position, play. Throws when
    // the player rejects either.
    virtual void Play(const QString& path, double seconds) = 0;
    // Shows the folder chooser for one voice (its MasterID) and returns the
    // chosen folder, or "CANCEL" however the chooser was closed without one.
    virtual QString ChooseFolder(const QString& masterId) = 0;
    // The search page's text box T1; throws when the page has none.
    virtual void SetSearchBoxText(const QString& text) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // Lets pending window events run (a long media search stays responsive).
    virtual void ProcessEvents() {}
};

} // namespace nurivox
