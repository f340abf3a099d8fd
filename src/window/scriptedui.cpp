/*
 * Stands in for the interactive interface during scripted runs. Most calls still reach the main
 * window, so its real boxes, dialogs and player run; the scripted answers are clicked into them,
 * and when printing is on each call also becomes an event line of a kind and a text. Message boxes
 * and folder choosers are answered by connecting to the window's shown signals for the length of
 * one call, then clicking a button from a later event once the dialog is up. Shown messages, files
 * handed to the player and reported failures are also collected in lists.
 */
#include "scriptedui.h"

#include "folderchooser.h"
#include "mainwindow.h"

#include "platform/db/value.h"
#include "platform/error/edge.h"
#include "platform/media/mediaplayer.h"
#include "ui/eventlines.h"
#include "voice/voicemenu.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace nurivox::window {

ScriptedUi::ScriptedUi(MainWindow& window, Answer yesNoAnswer, QStringList folderAnswers, bool printEvents, QObject* parent)
    : QObject(parent), m_window(window), m_yesNoAnswer(yesNoAnswer), m_folderAnswers(std::move(folderAnswers)), m_printEvents(printEvents)
{
    // What the real player did with each file it was handed.
    connect(window.player(), &media::MediaPlayer::started, this, [this](const QString& path, double seconds) {
        print(QStringLiteral("player"), QStringLiteral("%1 @ %2 playing").arg(path, QString::number(seconds, 'f', 1)));
    });
    connect(window.player(), &media::MediaPlayer::failed, this, [this](const QString& path, const QString& reason) {
        print(QStringLiteral("player"), QStringLiteral("%1 failed: %2").arg(path, reason));
    });
}

void ScriptedUi::setAnswers(Answer yesNoAnswer, QStringList folderAnswers)
{
    // Answers for dialogs still to come; the folder answers are used up one per chooser, in order.
    m_yesNoAnswer = yesNoAnswer;
    m_folderAnswers = std::move(folderAnswers);
}

void ScriptedUi::print(const QString& kind, const QString& text) const
{
    // With printing off no event lines come out; the lists are still filled.
    if (m_printEvents)
        PrintEvent(kind, text);
}

Ui::Answer ScriptedUi::ShowMessage(const QString& prompt, const QString& title, MessageStyle style)
{
    return ShowTranslatedMessage(TranslatedText(prompt), TranslatedText(title), style);
}

// The box shows the words in the window's language; the event line prints the core's own.
Ui::Answer ScriptedUi::ShowTranslatedMessage(const TranslatedText& prompt, const TranslatedText& title, MessageStyle style)
{
    // The script's button is pressed in the real box, once it is up.
    const QMessageBox::StandardButton button
        = style == MessageStyle::YesNo ? (m_yesNoAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) : QMessageBox::Ok;
    // With the box as context, the click waits until the box runs its own loop and is dropped if
    // the box is gone first. The connection lasts only for this call, so later boxes are not
    // answered by it.
    const QMetaObject::Connection answering = connect(&m_window, &MainWindow::messageBoxShown, this,
        [button](QMessageBox* box) { QTimer::singleShot(0, box, [box, button] { box->button(button)->click(); }); });
    const Answer answer = m_window.ShowMessage(prompt.translated(), title.translated(), style);
    disconnect(answering);
    // The list keeps the words as shown (style number | title | prompt); the event line keeps the
    // untranslated words and the answer.
    m_shownMessages
        << QStringLiteral("%1 | %2 | %3").arg(QString::number(static_cast<int>(style)), title.translated(), prompt.translated());
    print(QStringLiteral("message"), MessageEventText(prompt.text(), title.text(), style, answer));
    return answer;
}

void ScriptedUi::SetLabelCaption(const QString& caption)
{
    SetTranslatedLabelCaption(TranslatedText(caption));
}

void ScriptedUi::SetTranslatedLabelCaption(const TranslatedText& caption)
{
    print(QStringLiteral("label"), caption.text());
    m_window.SetLabelCaption(caption.translated());
}

void ScriptedUi::SetBusy(bool busy)
{
    m_window.SetBusy(busy);
}

void ScriptedUi::ShowResultPageStart(const QString& pageStart)
{
    m_window.ShowResultPageStart(pageStart);
}

void ScriptedUi::ShowResultPage(const QString& path)
{
    // Only the file name is printed, so event lines do not depend on the folder.
    print(QStringLiteral("page"), QFileInfo(path).fileName());
    m_window.ShowResultPage(path);
}

void ScriptedUi::ResultPageWithdrawn()
{
    m_window.ResultPageWithdrawn();
}

void ScriptedUi::ShowPageStopped(qint64 ayahsShown, qint64 ayahsInAll)
{
    m_window.ShowPageStopped(ayahsShown, ayahsInAll);
}

void ScriptedUi::SetZoom(double factor)
{
    m_window.SetZoom(factor);
}

void ScriptedUi::SetPlaybackRate(double rate)
{
    m_window.SetPlaybackRate(rate);
}

void ScriptedUi::SetTheme(Theme theme)
{
    m_window.SetTheme(theme);
}

void ScriptedUi::ShowFoundInUnshownTexts(const QList<std::pair<QString, qint64>>& texts)
{
    m_window.ShowFoundInUnshownTexts(texts);
}

void ScriptedUi::ShowAyah(qint16 ayahRef)
{
    m_window.ShowAyah(ayahRef);
}

void ScriptedUi::ShowNothingFound(const QString& keyword, bool wholeQuran)
{
    m_window.ShowNothingFound(keyword, wholeQuran);
}

void ScriptedUi::ShowControlPage(const QString& path)
{
    print(QStringLiteral("page"), QFileInfo(path).fileName());
    m_window.ShowControlPage(path);
}

void ScriptedUi::ShowListPages(const QString& programFolder)
{
    m_window.ShowListPages(programFolder);
}

void ScriptedUi::ShowVoiceMenu(const VoiceMenu& menu)
{
    // Only visible items are printed, each with its slot index, caption and tag.
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        const VoiceMenu::Item& item = menu.items[static_cast<size_t>(i)];
        if (item.visible)
            print(QStringLiteral("menu"), QStringLiteral("%1 | %2 | %3").arg(QString::number(i), item.caption, item.tag));
    }
    m_window.ShowVoiceMenu(menu);
}

void ScriptedUi::ResetList(View view, const QString& elementId)
{
    m_window.ResetList(view, elementId);
}

QString ScriptedUi::Play(const QString& path, double seconds)
{
    // The seconds go through db::formatNumber here, unlike the fixed one decimal of the player's
    // lines.
    const QString line = path + QStringLiteral(" @ ") + db::formatNumber(seconds);
    print(QStringLiteral("play"), line);
    m_handedToPlayer << line;
    return m_window.Play(path, seconds);
}

std::optional<QString> ScriptedUi::ChooseFolder(const QString& masterId)
{
    // The script's answer is given in the real dialog once it has opened.
    const QString wanted = m_folderAnswers.isEmpty() ? QStringLiteral("CANCEL") : m_folderAnswers.takeFirst();
    const QMetaObject::Connection answering = connect(&m_window, &MainWindow::chooserShown, this, [this, wanted](FolderChooser* chooser) {
        // The click is queued on activation and the slot lives with the chooser, so it runs after
        // the chooser's own handling and goes away with the chooser.
        connect(
            chooser, &FolderChooser::activated, chooser,
            [this, chooser, wanted] {
                if (wanted == QLatin1String("CANCEL")) {
                    chooser->cancelButton()->click();
                    return;
                }
                // A folder the chooser cannot open is refused as it refuses
                // a stored one, and the chooser is closed without an answer.
                if (const std::optional<QString> fault = FolderAnswerFault(wanted)) {
                    // The message goes through this object, so it is answered by the script and
                    // printed too.
                    ShowMappingPathMessage(*this, *fault);
                    chooser->cancelButton()->click();
                    return;
                }
                // A failure to open the folder is swallowed; the accept button is clicked either
                // way.
                catchAtEdge(
                    "scripted folder", [&] { chooser->openFolder(wanted); }, [](const QString&) {});
                chooser->acceptButton()->click();
            },
            Qt::QueuedConnection);
    });
    const std::optional<QString> answer = m_window.ChooseFolder(masterId);
    // Dropped once the dialog has returned, so a later chooser gets no leftover answer.
    disconnect(answering);
    print(QStringLiteral("chooser"), ChooserEventText(masterId, answer));
    return answer;
}

void ScriptedUi::SetSearchBoxText(const QString& text)
{
    print(QStringLiteral("search-box"), text);
    m_window.SetSearchBoxText(text);
}

void ScriptedUi::ShowResumedSearch(const QString& keyword)
{
    m_window.ShowResumedSearch(keyword);
}

// Bookmarks, memorisation, word study, position, top and download only print; the window is not
// told.
void ScriptedUi::ShowBookmarks(const QStringList& bookmarks)
{
    for (const QString& bookmark : bookmarks)
        print(QStringLiteral("bookmark"), bookmark);
}

void ScriptedUi::ShowMemorisation(const QString& label, const QString& text)
{
    print(label, text);
}

void ScriptedUi::ShowWordStudy(const QString& text)
{
    print(QStringLiteral("word"), text);
}

void ScriptedUi::ShowPosition(int surah, int ayah)
{
    print(QStringLiteral("position"), QStringLiteral("%1:%2").arg(surah).arg(ayah));
}

void ScriptedUi::ShowTop(int surah, int ayah)
{
    print(QStringLiteral("top"), TopEventText(surah, ayah));
}

void ScriptedUi::ShowDownload(const QString& text)
{
    print(QStringLiteral("download"), text);
}

void ScriptedUi::SetClipboardText(const QString& text)
{
    print(QStringLiteral("clipboard"), text);
    m_window.SetClipboardText(text);
}

void ScriptedUi::SetClipboardRichText(const QString& text, const QString& html)
{
    print(QStringLiteral("clipboard"), text);
    m_window.SetClipboardRichText(text, html);
}

void ScriptedUi::ReportFailure(const QString& message)
{
    // Failures are kept whether or not printing is on.
    m_failures << message;
    print(QStringLiteral("error"), message);
}

} // namespace nurivox::window
