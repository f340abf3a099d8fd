#include "resume.h"

#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "voice/recitationstate.h"

#include <algorithm>
#include <array>

namespace nurivox {

namespace {

// The control page's rows and the voice, by their command names.
const std::array<const char*, 5> ChoiceNames {"Row0", "Row1", "Row2", "Row3", "Voice"};

} // namespace

void Resume::RestoreAtStart()
{
    // The choices were reset as every start resets them; the user's own come back over them.
    if (m_preferences.OptionOn(Preferences::RememberChoicesOption))
        restoreChoices();
    if (m_preferences.OptionOn(Preferences::ResumeOption))
        m_lastPlace = m_kept.Store().LastPosition();
}

void Resume::restoreChoices()
{
    const std::optional<QString> kept = m_kept.Store().Option(QStringLiteral("choices"));
    if (!kept)
        return;
    // The groups as the control page offers them; a master the content no
    // longer has, or no longer offers there, is left as the start set it.
    ControlGroups groups;
    RecitationState unused;
    ControlPageText(m_catalogue, groups, unused);
    QList<int> emptyRows;
    for (const QString& choice : kept->split(u';', Qt::SkipEmptyParts)) {
        const QString name = choice.section(u'=', 0, 0);
        const QString id = choice.section(u'=', 1);
        if (!std::any_of(ChoiceNames.begin(), ChoiceNames.end(), [&name](const char* n) { return name == QLatin1String(n); }))
            continue;
        if (id.isEmpty()) {
            if (name.startsWith(QLatin1String("Row")) && name != QLatin1String("Row0"))
                emptyRows << name.mid(3).toInt();
            continue;
        }
        const Command command = MakeCommand(name, id, true);
        if (ControlCommandRefusal(groups, command).isEmpty())
            ApplyControlChoice(m_catalogue, groups, command);
    }
    // A row the user had emptied (its text moved to another row) is empty again.
    m_content.EmptyRows(groups.TranslationTafseerMasterIds, emptyRows);
}

void Resume::KeepChoice(const Command& command)
{
    if (command.kind != CommandKind::Row && command.kind != CommandKind::Voice)
        return;
    UserStore* store = m_kept.Keeping();
    if (!store || !m_preferences.OptionOn(Preferences::RememberChoicesOption))
        return;
    QStringList choices;
    for (const char* name : ChoiceNames) {
        const QLatin1String choice(name);
        const QString chosen = choice == QLatin1String("Row0") ? m_content.ChosenMaster(m_groups.MatanMasterIds, std::nullopt)
            : choice.startsWith(QLatin1String("Row"))          ? m_content.ChosenMaster(m_groups.TranslationTafseerMasterIds, name[3] - '0')
                                                               : m_content.ChosenMaster(m_groups.VoiceMasterIds, std::nullopt);
        choices << QStringLiteral("%1=%2").arg(choice, chosen);
    }
    store->SetOption(QStringLiteral("choices"), choices.join(u';'));
}

void Resume::KeepPosition(qint16 ayahRef)
{
    if (m_positionCommand.isEmpty() || ayahRef <= 0)
        return;
    // A store that cannot be written keeps nothing, and says so in the log, not at every scroll.
    try {
        savePosition(ayahRef);
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "where the reader is cannot be kept:" << e.message();
    }
}

void Resume::savePosition(qint16 ayahRef)
{
    UserStore* store = m_kept.Keeping();
    if (!store)
        return;
    const std::pair<int, int> at = m_content.PlaceOf(QString::number(ayahRef));
    if (at == m_keptPosition && m_positionCommand == m_keptCommand)
        return;
    store->SavePosition({m_positionCommand, at.first, at.second});
    m_keptCommand = m_positionCommand;
    // Another page at the same ayah is kept without a line: the line says where the reader is.
    if (std::exchange(m_keptPosition, at) != at)
        m_ui->ShowPosition(at.first, at.second);
}

void Resume::PageShown(const QString& address, bool inPageSearch, bool startUp, qint16 ayahAtTop)
{
    if (!inPageSearch)
        m_positionCommand = address;
    // The start's own page keeps nothing; a page without ayahs (a search that
    // found none) leaves the reader where it was, and keeping the place is no
    // reason for the page not to show.
    if (!startUp)
        KeepPosition(ayahAtTop);
}

std::optional<Resume::Place> Resume::TakeLastPlace()
{
    const std::optional<UserStore::Position> position = std::exchange(m_lastPlace, std::nullopt);
    if (!position)
        return std::nullopt;
    const std::optional<Command> command = DecodeCommand(position->command);
    // Only a filter or a whole-Quran search of the reader's own lists is a page to open again.
    if (!command || command->fromControlPage || command->kind == CommandKind::Other || command->kind == CommandKind::Row
        || !command->rendersPage() || (command->isSearchName && !command->value.contains(u'*')))
        return std::nullopt;
    return Place {position->command, m_content.AyahRefAt(position->surah, position->ayah)};
}

} // namespace nurivox
