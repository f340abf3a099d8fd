#pragma once

#include "ui/ui.h"

#include <QObject>
#include <QStringList>

namespace nurivox::window {

class MainWindow;

// The window as a scripted run sees it (nurivox --steps, the GUI tests):
// every call reaches the real window, message boxes and the folder chooser
// are shown and answered in the real dialogs with the script's answers, and
// every event is printed as the line nurivox-cli prints (when asked to) and
// kept for the tests.
class ScriptedUi : public QObject, public Ui {
    Q_OBJECT
public:
    ScriptedUi(MainWindow& window, Answer yesNoAnswer, QStringList folderAnswers, bool printEvents, QObject* parent = nullptr);

    void setAnswers(Answer yesNoAnswer, QStringList folderAnswers);

    // What the window showed and played: "style | title | prompt" and "path @ seconds".
    const QStringList& shownMessages() const { return m_shownMessages; }
    const QStringList& handedToPlayer() const { return m_handedToPlayer; }
    // Failures that reached the window's edge.
    const QStringList& failures() const { return m_failures; }

    Answer ShowMessage(const QString& prompt, const QString& title, MessageStyle style) override;
    void SetLabelCaption(const QString& caption) override;
    Answer ShowTranslatedMessage(const TranslatedText& prompt, const TranslatedText& title, MessageStyle style) override;
    void SetTranslatedLabelCaption(const TranslatedText& caption) override;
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
    void ShowBookmarks(const QStringList& bookmarks) override;
    void ShowMemorisation(const QString& label, const QString& text) override;
    void ShowWordStudy(const QString& text) override;
    void ShowPosition(int surah, int ayah) override;
    void ShowTop(int surah, int ayah) override;
    void ShowDownload(const QString& text) override;
    // In a scripted run a failure is a line, not a message box.
    void ReportFailure(const QString& message) override;

private:
    void print(const QString& kind, const QString& text) const;

    MainWindow& m_window;
    Answer m_yesNoAnswer;
    QStringList m_folderAnswers;
    bool m_printEvents;
    QStringList m_shownMessages;
    QStringList m_handedToPlayer;
    QStringList m_failures;
};

} // namespace nurivox::window
