#include "cliui.h"

#include "platform/db/value.h"
#include "ui/eventlines.h"

#include <QFileInfo>

namespace nurivox {

Ui::Answer CliUi::ShowMessage(const QString& prompt, const QString& title, int style)
{
    const Answer answer = style == YesNo ? m_yesNoAnswer : Answer::Ok;
    const QString word = answer == Answer::Yes ? QStringLiteral("yes") : answer == Answer::No ? QStringLiteral("no") : QStringLiteral("ok");
    PrintEvent(QStringLiteral("message"), QStringLiteral("%1 | %2 | %3 -> %4").arg(QString::number(style), title, prompt, word));
    return answer;
}

void CliUi::SetLabelCaption(const QString& caption)
{
    PrintEvent(QStringLiteral("label"), caption);
}

void CliUi::ShowResultPage(const QString& path)
{
    PrintEvent(QStringLiteral("page"), QFileInfo(path).fileName());
}

void CliUi::ShowControlPage(const QString& path)
{
    PrintEvent(QStringLiteral("page"), QFileInfo(path).fileName());
}

void CliUi::ShowVoiceMenu(const VoiceMenu& menu)
{
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        if (menu.items[i].visible)
            PrintEvent(
                QStringLiteral("menu"), QStringLiteral("%1 | %2 | %3").arg(QString::number(i), menu.items[i].caption, menu.items[i].tag));
    }
}

QString CliUi::Play(const QString& path, double seconds)
{
    PrintEvent(QStringLiteral("play"), path + QStringLiteral(" @ ") + db::formatNumber(seconds));
    return {};
}

QString CliUi::ChooseFolder(const QString& masterId)
{
    const QString answer = m_folderAnswers.isEmpty() ? QStringLiteral("CANCEL") : m_folderAnswers.takeFirst();
    PrintEvent(QStringLiteral("chooser"), masterId + QStringLiteral(" -> ") + answer);
    return answer;
}

void CliUi::SetSearchBoxText(const QString& text)
{
    PrintEvent(QStringLiteral("search-box"), text);
}

void CliUi::SetClipboardText(const QString& text)
{
    PrintEvent(QStringLiteral("clipboard"), text);
}

} // namespace nurivox
