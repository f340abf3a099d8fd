/*
 * Turns each call of the screen interface into one event line on stdout through PrintEvent, under
 * a fixed label such as "message", "page" or "menu", or under the caller's own label for
 * memorisation. Questions are never put to a person: Yes/No messages get the answer fixed at
 * construction, and folder choosers take the stored answers front-first, acting as CANCEL once
 * none is left. Page paths are cut to their file names.
 */
#include "cliui.h"

#include "platform/db/value.h"
#include "ui/eventlines.h"
#include "voice/voicemenu.h"

#include <QDir>
#include <QFileInfo>

namespace nurivox {

Ui::Answer CliUi::ShowMessage(const QString& prompt, const QString& title, MessageStyle style)
{
    // Messages of every other style are answered Ok; the printed line carries the answer given, so
    // the output shows which branch the caller then takes.
    const Answer answer = style == MessageStyle::YesNo ? m_yesNoAnswer : Answer::Ok;
    PrintEvent(QStringLiteral("message"), MessageEventText(prompt, title, style, answer));
    return answer;
}

void CliUi::SetLabelCaption(const QString& caption)
{
    PrintEvent(QStringLiteral("label"), caption);
}

void CliUi::ShowResultPage(const QString& path)
{
    // Only the file name is printed, so the event lines do not carry the program folder's path and
    // read the same in any folder.
    PrintEvent(QStringLiteral("page"), QFileInfo(path).fileName());
}

void CliUi::ShowControlPage(const QString& path)
{
    PrintEvent(QStringLiteral("page"), QFileInfo(path).fileName());
}

void CliUi::ShowVoiceMenu(const VoiceMenu& menu)
{
    // The number printed is the slot in the menu, not a running count: with only slots 0 and 2
    // visible, the lines read "0 | ..." and "2 | ...".
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        if (menu.items[i].visible)
            PrintEvent(
                QStringLiteral("menu"), QStringLiteral("%1 | %2 | %3").arg(QString::number(i), menu.items[i].caption, menu.items[i].tag));
    }
}

QString CliUi::Play(const QString& path, double seconds)
{
    // The seconds are written by db::formatNumber after " @ ", and no sound is played.
    PrintEvent(QStringLiteral("play"), path + QStringLiteral(" @ ") + db::formatNumber(seconds));
    return {};
}

std::optional<QString> CliUi::ChooseFolder(const QString& masterId)
{
    // Each call uses up one stored answer; once the list is empty, every later chooser is closed
    // as CANCEL.
    const QString given = m_folderAnswers.isEmpty() ? QStringLiteral("CANCEL") : m_folderAnswers.takeFirst();
    std::optional<QString> answer;
    // The option's word for a chooser closed without a folder.
    if (given != QLatin1String("CANCEL")) {
        // As the window's chooser: a folder it cannot open is refused with
        // its message, and the chooser is closed without an answer.
        if (const std::optional<QString> fault = FolderAnswerFault(given))
            ShowMappingPathMessage(*this, *fault);
        else
            answer = QDir::cleanPath(given);
    }
    // The chooser line is printed in every case, with an empty answer for a cancel or a refused
    // folder.
    PrintEvent(QStringLiteral("chooser"), ChooserEventText(masterId, answer));
    return answer;
}

void CliUi::ShowBookmarks(const QStringList& bookmarks)
{
    for (const QString& bookmark : bookmarks)
        PrintEvent(QStringLiteral("bookmark"), bookmark);
}

void CliUi::ShowMemorisation(const QString& label, const QString& text)
{
    // The caller's label is the event's name, so memorisation lines come out under whatever label
    // it passes.
    PrintEvent(label, text);
}

void CliUi::ShowWordStudy(const QString& text)
{
    PrintEvent(QStringLiteral("word"), text);
}

void CliUi::ShowPosition(int surah, int ayah)
{
    // Printed as surah:ayah, for example 2:255.
    PrintEvent(QStringLiteral("position"), QStringLiteral("%1:%2").arg(surah).arg(ayah));
}

void CliUi::ShowTop(int surah, int ayah)
{
    PrintEvent(QStringLiteral("top"), TopEventText(surah, ayah));
}

void CliUi::SetSearchBoxText(const QString& text)
{
    PrintEvent(QStringLiteral("search-box"), text);
}

void CliUi::SetClipboardText(const QString& text)
{
    PrintEvent(QStringLiteral("clipboard"), text);
}

void CliUi::ReportFailure(const QString& message)
{
    // A failure goes to stdout as an error: line among the other events, not to stderr.
    PrintEvent(QStringLiteral("error"), message);
}

} // namespace nurivox
