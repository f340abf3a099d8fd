/*
 * Stands in for the screen in tests: each Ui call is appended to a public list, so tests can
 * assert on what the core showed and in what order. The fields yesNoAnswer, rejectPlay,
 * folderAnswers and hasSearchBox choose how the screen answers back.
 */
#pragma once

#include "ui/ui.h"

#include <QStringList>

#include <stdexcept>

// A screen for tests: records what the core shows and answers Yes/No
// questions with a chosen answer.
class RecordingUi : public nurivox::Ui {
public:
    // No by default, so a cancel question stops nothing unless a test sets Yes.
    Answer yesNoAnswer = Answer::No;
    QStringList messages; // "style | title | prompt"
    QStringList captions;
    QStringList pages;

    Answer ShowMessage(const QString& prompt, const QString& title, nurivox::MessageStyle style) override
    {
        // The style is written as its number, which is where the "64 |" and "4 |" in the tests'
        // expected messages come from.
        messages << QStringLiteral("%1 | %2 | %3").arg(static_cast<int>(style)).arg(title, prompt);
        // Only YesNo questions get the chosen answer; every other style is answered Ok.
        return style == nurivox::MessageStyle::YesNo ? yesNoAnswer : Answer::Ok;
    }
    void SetLabelCaption(const QString& caption) override { captions << caption; }
    void SetBusy(bool busy) override { busyChanges << busy; }
    void ShowResultPage(const QString& path) override { pages << path; }
    void SetZoom(double factor) override { zooms << factor; }
    void SetTheme(Theme theme) override { themes << theme; }
    void SetPlaybackRate(double rate) override { rates << rate; }
    void ShowPosition(int surah, int ayah) override { positions << QStringLiteral("%1:%2").arg(surah).arg(ayah); }
    void ShowControlPage(const QString& path) override { controlPages << path; }
    void ShowVoiceMenu(const nurivox::VoiceMenu& menu) override
    {
        QStringList shown;
        // Hidden items are skipped but keep their index, so a gap in the numbers shows that an
        // item is hidden.
        for (int i = 0; i < nurivox::VoiceMenu::Size; ++i) {
            if (menu.items[i].visible)
                shown << QStringLiteral("%1 | %2 | %3").arg(QString::number(i), menu.items[i].caption, menu.items[i].tag);
        }
        menus << shown;
    }
    void ResetList(nurivox::View view, const QString& id) override { resets << QStringLiteral("%1:%2").arg(int(view)).arg(id); }
    QString Play(const QString& path, double seconds) override
    {
        // With rejectPlay set, a text is returned in place of the empty one and nothing is added
        // to played.
        if (rejectPlay)
            return QStringLiteral("the player rejects the file");
        played << QStringLiteral("%1 @ %2").arg(path).arg(seconds);
        return {};
    }
    std::optional<QString> ChooseFolder(const QString& masterId) override
    {
        chooserShown << masterId;
        // Answers are handed out in order, each one once; when none are left, no folder is
        // returned.
        if (folderAnswers.isEmpty())
            return std::nullopt;
        return folderAnswers.takeFirst();
    }
    void SetSearchBoxText(const QString& text) override
    {
        // Lets a test see how the core meets a screen whose call throws.
        if (!hasSearchBox)
            throw std::runtime_error("no T1");
        searchBox = text;
    }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    void ReportFailure(const QString& message) override { failures << message; }
    void ShowPageStopped(qint64 shown, qint64 inAll) override { stopped << QStringLiteral("%1/%2").arg(shown).arg(inAll); }

    QList<bool> busyChanges;
    QStringList controlPages;
    QList<QStringList> menus;
    QStringList resets;
    QStringList played;
    bool rejectPlay = false;
    QStringList folderAnswers;
    QStringList chooserShown;
    bool hasSearchBox = true;
    QString searchBox;
    QString clipboard;
    QStringList failures;
    QList<double> zooms;
    QList<Theme> themes;
    QList<double> rates;
    QStringList positions;
    QStringList stopped;
};
