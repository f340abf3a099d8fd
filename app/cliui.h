/*
 * Declares CliUi, the screen interface of nurivox-cli, which prints each event instead of showing
 * it and answers dialogs only from values given when it is built.
 */
#pragma once

#include "ui/ui.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace nurivox {

// The screen of nurivox-cli: every event is one line on stdout.
class CliUi : public Ui {
public:
    // The answer list is moved in and is used up by ChooseFolder, one entry per chooser.
    CliUi(Answer yesNoAnswer, QStringList folderAnswers) : m_yesNoAnswer(yesNoAnswer), m_folderAnswers(std::move(folderAnswers)) { }

    Answer ShowMessage(const QString& prompt, const QString& title, MessageStyle style) override;
    void SetLabelCaption(const QString& caption) override;
    // Busy state and list resets print nothing, so no event line comes from them.
    void SetBusy(bool) override { }
    void ShowResultPage(const QString& path) override;
    void ShowControlPage(const QString& path) override;
    void ShowVoiceMenu(const VoiceMenu& menu) override;
    void ResetList(View, const QString&) override { }
    QString Play(const QString& path, double seconds) override;
    std::optional<QString> ChooseFolder(const QString& masterId) override;
    void SetSearchBoxText(const QString& text) override;
    void SetClipboardText(const QString& text) override;
    void ShowBookmarks(const QStringList& bookmarks) override;
    void ShowMemorisation(const QString& label, const QString& text) override;
    void ShowWordStudy(const QString& text) override;
    void ShowPosition(int surah, int ayah) override;
    void ShowTop(int surah, int ayah) override;
    void ReportFailure(const QString& message) override;

private:
    // Given to every Yes/No message for the whole run.
    Answer m_yesNoAnswer;
    QStringList m_folderAnswers; // the chooser's answers, in order
};

} // namespace nurivox
