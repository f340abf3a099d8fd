#include "reader.h"

#include "command/command.h"
#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "platform/db/insertstatement.h"
#include "platform/db/quoting.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/schema.h"
#include "startup/startup.h"
#include "voice/recitationplan.h"
#include "voice/voicemenu.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace nurivox {

// The busy pointer while a command runs, whichever way it ends; a command
// whose page is made off the event loop keeps it until the page is done.
// Once the reader has let go of its screen (the program closes), a command
// that ends no longer touches it.
class Reader::Busy {
public:
    Busy(Ui& ui, std::shared_ptr<const std::atomic<bool>> attached) : m_ui(&ui), m_attached(std::move(attached)) { m_ui->SetBusy(true); }
    ~Busy() { release(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    void release()
    {
        Ui* ui = std::exchange(m_ui, nullptr);
        if (ui && *m_attached)
            ui->SetBusy(false);
    }

private:
    Ui* m_ui;
    std::shared_ptr<const std::atomic<bool>> m_attached;
};

Reader::Reader() = default;

Reader::~Reader() = default;

void Reader::Start(const QString& programFolder)
{
    Main(m_options, m_catalogue, programFolder);
}

void Reader::Attach(Ui& ui, TaskRunner& pages, TaskRunner& media)
{
    m_ui = &ui;
    *m_attached = true;
    m_pages = std::make_unique<PageMaker>(pages, ui);
    m_playback = std::make_unique<Playback>(media, ui, m_options);
}

namespace {

std::optional<Ui::Theme> themeNamed(const QString& how)
{
    if (how == QLatin1String("dark"))
        return Ui::Theme::Dark;
    if (how == QLatin1String("light"))
        return Ui::Theme::Light;
    if (how == QLatin1String("system"))
        return Ui::Theme::System;
    return std::nullopt;
}

} // namespace

void Reader::LoadReader()
{
    // What the user keeps comes back only where they kept something: a fresh
    // folder starts as it always did, and gets no store of its own. A store
    // that cannot be read keeps nothing from coming back, and nothing else
    // from working.
    const bool kept = UserStore::ExistsIn(m_options.AppFolder);
    if (kept) {
        try {
            restoreDownloadedVoices();
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "a downloaded voice cannot be given back:" << e.message();
        }
        try {
            // The choices were reset as every start resets them; the user's own come back over them.
            if (OptionOn(RememberChoicesOption))
                restoreChoices();
            if (OptionOn(ResumeOption))
                m_resumeAt = userStore().LastPosition();
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "what the user kept cannot be read:" << e.message();
        }
    }
    SetupMenu(m_catalogue, m_recitation.VoiceMenuItems, *m_ui);
    LoadSelectedMasters(m_catalogue);
    m_ui->ShowControlPage(BuildControlPage(m_options.AppFolder, m_catalogue, m_groups, m_recitation));
    m_ui->ShowListPages(m_options.AppFolder);
    if (kept) {
        try {
            bool number = false;
            const double zoom = userStore().Option(QStringLiteral("zoom")).value_or(QString()).toDouble(&number);
            if (number && zoom >= MinZoom && zoom <= MaxZoom)
                m_ui->SetZoom(zoom);
            const double speed = userStore().Option(QStringLiteral("speed")).value_or(QString()).toDouble(&number);
            if (number && speed >= MinSpeed && speed <= MaxSpeed)
                m_ui->SetPlaybackRate(speed);
            if (const std::optional<QString> theme = userStore().Option(QStringLiteral("theme")))
                m_ui->SetTheme(themeNamed(*theme).value_or(Ui::Theme::System));
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "what the user kept cannot be read:" << e.message();
        }
    }
    // The start's own first page, then the place where the last run was left.
    m_startingUp = true;
    HandleCommand(QStringLiteral("__Surah = 1"));
}

void Reader::SetSpeed(const QString& rate)
{
    bool number = false;
    const double speed = rate.trimmed().toDouble(&number);
    if (!number || !(speed >= MinSpeed && speed <= MaxSpeed))
        throw Error(
            Error::Kind::BadValue, QStringLiteral("speed takes a number from %1 to %2, not %3").arg(MinSpeed).arg(MaxSpeed).arg(rate));
    const double rounded = std::round(speed * 100) / 100;
    userStore().SetOption(QStringLiteral("speed"), QString::number(rounded));
    m_ui->SetPlaybackRate(rounded);
}

void Reader::SetTheme(const QString& how)
{
    const std::optional<Ui::Theme> theme = themeNamed(how);
    if (!theme)
        throw Error(Error::Kind::BadValue, QStringLiteral("theme takes dark, light or system, not %1").arg(how));
    userStore().SetOption(QStringLiteral("theme"), how);
    m_ui->SetTheme(*theme);
}

bool Reader::OptionOn(const char* name)
{
    if (!UserStore::ExistsIn(m_options.AppFolder))
        return true;
    return userStore().Option(QLatin1String(name)) != QLatin1String("0");
}

std::optional<QString> Reader::KeptValue(const QString& name)
{
    if (!UserStore::ExistsIn(m_options.AppFolder))
        return std::nullopt;
    return userStore().Option(name);
}

void Reader::KeepValue(const QString& name, const QString& value)
{
    userStore().SetOption(name, value);
}

void Reader::SetOptionOn(const char* name, bool on)
{
    userStore().SetOption(QLatin1String(name), on ? QStringLiteral("1") : QStringLiteral("0"));
}

UserStore* Reader::keepingStore()
{
    if (m_userStore || m_mayMakeUserStore || UserStore::ExistsIn(m_options.AppFolder))
        return &userStore();
    return nullptr;
}

namespace {

// The control page's rows and the voice, by their command names.
const std::array<const char*, 5> ChoiceNames {"Row0", "Row1", "Row2", "Row3", "Voice"};

// The master chosen for a row or the voice, or "" when none is.
QString chosenMaster(db::Connection& connection, const ControlGroups& groups, const QString& name)
{
    QString ids;
    QString row;
    if (name == QLatin1String("Row0")) {
        ids = groups.MatanMasterIds;
    } else if (name.startsWith(QLatin1String("Row"))) {
        ids = groups.TranslationTafseerMasterIds;
        row = QStringLiteral(" AND SortOrderUser = %1").arg(runtime::WholeNumberText(name.mid(3), "row"));
    } else {
        ids = groups.VoiceMasterIds;
    }
    if (ids.isEmpty())
        return {};
    db::Recordset chosen;
    chosen.Open(QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE MasterID IN (%1) AND UserSelection <> 0%2 ORDER BY MasterID")
                    .arg(ids, row),
        connection);
    return chosen.Eof() ? QString() : QString::number(static_cast<qint64>(chosen.Field(0).toDouble()));
}

} // namespace

void Reader::restoreChoices()
{
    const std::optional<QString> kept = userStore().Option(QStringLiteral("choices"));
    if (!kept)
        return;
    // The groups as the control page offers them; a master the content no
    // longer has, or no longer offers there, is left as the start set it.
    ControlGroups groups;
    RecitationState unused;
    ControlPageText(m_catalogue, groups, unused);
    QStringList emptyRows;
    for (const QString& choice : kept->split(u';', Qt::SkipEmptyParts)) {
        const QString name = choice.section(u'=', 0, 0);
        const QString id = choice.section(u'=', 1);
        if (!std::any_of(ChoiceNames.begin(), ChoiceNames.end(), [&name](const char* n) { return name == QLatin1String(n); }))
            continue;
        if (id.isEmpty()) {
            if (name.startsWith(QLatin1String("Row")) && name != QLatin1String("Row0"))
                emptyRows << name.mid(3);
            continue;
        }
        const Command command = MakeCommand(name, id, true);
        if (ControlCommandRefusal(groups, command).isEmpty())
            ApplyControlChoice(m_catalogue, groups, command);
    }
    // A row the user had emptied (its text moved to another row) is empty again.
    if (!emptyRows.isEmpty() && !groups.TranslationTafseerMasterIds.isEmpty())
        m_catalogue.MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False, SortOrderUser = 0 WHERE "
                                                           "MasterID IN (%1) AND SortOrderUser IN (%2)")
                                                .arg(groups.TranslationTafseerMasterIds, emptyRows.join(u',')));
}

void Reader::keepChoice(const Command& command)
{
    if (command.kind != CommandKind::Row && command.kind != CommandKind::Voice)
        return;
    UserStore* store = keepingStore();
    if (!store || !OptionOn(RememberChoicesOption))
        return;
    QStringList choices;
    for (const char* name : ChoiceNames)
        choices << QStringLiteral("%1=%2").arg(
            QLatin1String(name), chosenMaster(*m_catalogue.MainConnection, m_groups, QLatin1String(name)));
    store->SetOption(QStringLiteral("choices"), choices.join(u';'));
}

void Reader::KeepPosition(qint16 ayahRef)
{
    if (m_positionCommand.isEmpty() || ayahRef <= 0)
        return;
    // A store that cannot be written keeps nothing, and says so in the log, not at every scroll.
    try {
        keepPosition(ayahRef);
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "where the reader is cannot be kept:" << e.message();
    }
}

void Reader::keepPosition(qint16 ayahRef)
{
    UserStore* store = keepingStore();
    if (!store)
        return;
    const std::pair<int, int> at = ayahOf(QString::number(ayahRef));
    if (at == m_keptPosition && m_positionCommand == m_keptCommand)
        return;
    store->SavePosition({m_positionCommand, at.first, at.second});
    m_keptCommand = m_positionCommand;
    // Another page at the same ayah is kept without a line: the line says where the reader is.
    if (std::exchange(m_keptPosition, at) != at)
        m_ui->ShowPosition(at.first, at.second);
}

void Reader::HandleCommand(const QString& address)
{
    auto busy = std::make_shared<Busy>(*m_ui, m_attached);
    const std::optional<Command> command = DecodeCommand(address);
    if (!command)
        return;

    if (command->isSearchName) {
        QString keyword = command->value;
        if (runtime::TrimBlanks(keyword.remove(u'*')).size() < 3) {
            busy->release();
            m_ui->ShowMessage(QStringLiteral("Please specify atleast 3 characters to search..."),
                QStringLiteral(".:: Nurivox ::. Search criteria not valid!"), MessageStyle::Information);
            return;
        }
        // A keyword is matched against every row of the Quran: its length and
        // its wildcards are bounded so that no search can hold the reader up.
        if (keyword.size() > MaxKeywordLength || keyword.count(u'%') + keyword.count(u'_') > MaxKeywordWildcards) {
            busy->release();
            m_ui->ShowMessage(QStringLiteral("A search keyword can have at most %1 characters, and at most %2 of them can be the "
                                             "wildcards % and _.")
                                  .arg(MaxKeywordLength)
                                  .arg(MaxKeywordWildcards),
                QStringLiteral(".:: Nurivox ::. Search criteria not valid!"), MessageStyle::Information);
            return;
        }
    }
    // A name the reader does not know has no condition: it would show every
    // row of every master. It is refused and the page on show stays (the
    // control page refuses the names it does not offer with its own message).
    if (command->kind == CommandKind::Other && !command->fromControlPage)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the address %1 names no command the reader knows").arg(address));
    const bool mushaf
        = command->kind == CommandKind::Page || command->kind == CommandKind::HizbQuarter || command->kind == CommandKind::Ruku;
    if (mushaf && !knowsMushafPlaces())
        throw Error(Error::Kind::BadCommand, NoMushafPlacesMessage());

    if (command->fromControlPage) {
        // Only the choices the control page offers change the master table.
        if (const QString refusal = ControlCommandRefusal(m_groups, *command); !refusal.isEmpty()) {
            busy->release();
            ShowControlCommandRefused(*m_ui, refusal);
            return;
        }
        if (command->kind != CommandKind::SetVoiceFolder) {
            // A page still being made reads the database: it gives way before
            // the one writer changes the catalogue.
            if (command->rendersPage())
                m_pages->Abandon();
            ApplyControlCommand(m_catalogue, m_groups, m_recitation, *m_playback, *command);
            // Keeping the choice is no reason for the choice not to show.
            try {
                keepChoice(*command);
            } catch (const Error& e) {
                qCWarning(lcNavigation) << "the choice cannot be kept:" << e.message();
            }
        } else {
            const db::Value index = LookupField(m_catalogue.MastersRecordset, QStringLiteral("MasterID"),
                runtime::WholeNumberText(command->value, "voice MasterID"), QStringLiteral("SortOrderUser"));
            MnuDPVoice_Click(m_catalogue, m_recitation, *m_ui, runtime::ToInt16(index.toDouble()));
        }
    }

    if (command->rendersPage())
        makePage(*command, busy);
}

void Reader::makePage(const Command& command, const std::shared_ptr<Busy>& busy)
{
    PageRequest request {command, m_catalogue.SelectedMasterIds, m_catalogue.Snapshot(), m_options};
    const qint16 ayahAtTop = std::exchange(m_nextAyahAtTop, qint16(0));
    const qsizetype visit = std::exchange(m_nextVisit, qsizetype(-1));
    // A row command redraws the page on show: no new place to come back to.
    const QString address = command.kind == CommandKind::Row ? QString() : QStringLiteral("__%1 = %2").arg(command.name, command.value);
    // A search in the page on show narrows that page: where the reader is, is
    // still on the page it searched, which alone brings its ayahs back.
    const bool inPageSearch = command.isSearchName && !command.value.contains(u'*');
    const bool startUp = std::exchange(m_startingUp, false);
    m_pages->Make(std::move(request), [this, busy, ayahAtTop, visit, address, inPageSearch, startUp](const PageOutcome& outcome) {
        // A page stopped early holds its first ayahs only.
        if (outcome.pageOnShowChanged)
            m_recitation.AyahsOnPage
                = outcome.stopped ? outcome.ayahs.first(std::min<qsizetype>(outcome.ayahsShown, outcome.ayahs.size())) : outcome.ayahs;
        switch (outcome.result) {
        case PageOutcome::Result::Written:
            m_ui->ShowResultPage(outcome.path);
            if (ayahAtTop && outcome.ayahs.contains(ayahAtTop))
                m_ui->ShowAyah(ayahAtTop);
            if (visit >= 0) {
                m_historyAt = visit;
                m_offHistory = false;
            } else if (inPageSearch) {
                m_offHistory = true;
            } else if (!address.isEmpty()) {
                // A search in the page on show narrows it: made again later, it
                // would search another page. Back leads to the page it searched.
                const Visit here {address, ayahAtTop};
                const bool same = m_historyAt >= 0 && m_history[m_historyAt].address == here.address
                    && m_history[m_historyAt].ayahAtTop == here.ayahAtTop;
                if (!same) {
                    m_history.resize(m_historyAt + 1); // a new page ends the way forward
                    m_history.append(here);
                    m_historyAt = m_history.size() - 1;
                }
                m_offHistory = false;
            }
            if (outcome.nothingFoundFor)
                m_ui->ShowNothingFound(*outcome.nothingFoundFor, outcome.searchedWholeQuran);
            if (outcome.stopped)
                m_ui->ShowPageStopped(outcome.ayahsShown, outcome.ayahsInAll);
            if (!address.isEmpty())
                pageShown(address, inPageSearch, startUp, outcome.ayahs.contains(ayahAtTop) ? ayahAtTop : outcome.ayahs.value(0));
            break;
        case PageOutcome::Result::Failed:
            m_ui->ReportFailure(outcome.failure);
            break;
        case PageOutcome::Result::Superseded:
            qCInfo(lcRender) << "a page gave way to a newer command" << outcome.failure;
            break;
        }
        busy->release();
    });
}

void Reader::pageShown(const QString& address, bool inPageSearch, bool startUp, qint16 ayahAtTop)
{
    if (!inPageSearch)
        m_positionCommand = address;
    if (startUp) {
        // The start's own page keeps nothing: where the last run was left opens now.
        if (const std::optional<UserStore::Position> resume = std::exchange(m_resumeAt, std::nullopt)) {
            // A place that cannot be opened again leaves the start's page on show.
            try {
                resumeAt(*resume);
            } catch (const Error& e) {
                qCWarning(lcNavigation) << "the place of the last run cannot be opened:" << e.message();
            }
        }
        return;
    }
    // A page without ayahs (a search that found none) leaves the reader where it was.
    if (ayahAtTop > 0) {
        // Keeping the place is no reason for the page not to show.
        try {
            keepPosition(ayahAtTop);
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "where the reader is cannot be kept:" << e.message();
        }
    }
}

void Reader::resumeAt(const UserStore::Position& position)
{
    const std::optional<Command> command = DecodeCommand(position.command);
    // Only a filter or a whole-Quran search of the reader's own lists is a page to open again.
    if (!command || command->fromControlPage || command->kind == CommandKind::Other || command->kind == CommandKind::Row
        || !command->rendersPage() || (command->isSearchName && !command->value.contains(u'*')))
        return;
    m_nextAyahAtTop = ayahRefAt(position.surah, position.ayah);
    const NextPageSetBack setBack(*this);
    HandleCommand(position.command);
}

void Reader::resetEveryList()
{
    const auto reset = [this](View v, const char* id) { m_ui->ResetList(v, QLatin1String(id)); };
    reset(View::Word, "cmbWord");
    reset(View::Subject, "cmbSubject");
    reset(View::Surah, "cmbSurah");
    reset(View::Surah, "cmbParah");
    reset(View::Surah, "cmbRoot");
    for (const char* id : {"cmbPage", "cmbHizb", "cmbRuku"})
        reset(View::Page, id);
}

const QList<SurahName>& Reader::surahNames()
{
    if (m_surahNames.isEmpty()) {
        db::Recordset rows;
        rows.Open(QStringLiteral("SELECT SurahNo, Surah, TotalAyahs FROM MD_Surah_TAB ORDER BY SurahNo"), *m_catalogue.MainConnection);
        for (; !rows.Eof(); rows.MoveNext())
            m_surahNames.append(
                {static_cast<int>(rows.Field(0).toDouble()), rows.Field(1).toString(), static_cast<int>(rows.Field(2).toDouble())});
    }
    return m_surahNames;
}

qint16 Reader::ayahRefAt(int surah, int ayah)
{
    db::Recordset row;
    row.Open(QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = %1 AND AyahNo = %2").arg(surah).arg(ayah),
        *m_catalogue.MainConnection);
    return row.Eof() ? qint16(0) : runtime::ToInt16(row.Field(0).toDouble());
}

qint16 Reader::AyahRefOfPlace(const QString& text)
{
    const GoToPlace place = ParseGoTo(text, surahNames());
    if (place.page > 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" names a page, not an ayah").arg(text));
    const qint16 ref = ayahRefAt(place.surah, place.ayah);
    if (ref == 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no ayah of this program folder's content").arg(text));
    return ref;
}

void Reader::GoTo(const QString& text)
{
    GoToPlace place = ParseGoTo(text, surahNames());
    if (place.page > 0 && !knowsMushafPlaces())
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no place in the Quran: %2").arg(text, NoMushafPlacesMessage()));
    if (place.page > 0) {
        // The page opens in its surah, at the ayah it begins with.
        db::Recordset first;
        first.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef WHERE "
                                  "p.PageNo = %1 ORDER BY p.AyahRef LIMIT 1")
                       .arg(place.page),
            *m_catalogue.MainConnection);
        if (first.Eof())
            throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no place in the Quran: %2").arg(text, NoMushafPlacesMessage()));
        place.surah = static_cast<int>(first.Field(0).toDouble());
        place.ayah = static_cast<int>(first.Field(1).toDouble());
    }
    // A folder whose catalogue lacks the ayah opens the surah at its top.
    m_nextAyahAtTop = ayahRefAt(place.surah, place.ayah);
    {
        const NextPageSetBack setBack(*this);
        HandleCommand(QStringLiteral("__Surah = %1").arg(place.surah));
    }
    resetEveryList();
}

qint64 Reader::AddRecitationVoice(const QString& name, const QString& folder)
{
    const qint64 id = addVoiceMaster(name, folder);
    // Kept in the user store too: a content rebuilt without it gets it back at the next start.
    try {
        userStore().SetOption(QStringLiteral("voice:") + inProgramFolder(folder), name);
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "the downloaded voice cannot be kept:" << e.message();
    }
    showVoicesAgain();
    return id;
}

QString Reader::inProgramFolder(const QString& folder) const
{
    const QDir program(m_options.AppFolder);
    const QString cleaned = QDir::cleanPath(program.absoluteFilePath(folder));
    const QString relative = program.relativeFilePath(cleaned);
    return relative.startsWith(QLatin1String("..")) ? cleaned : relative;
}

void Reader::showVoicesAgain()
{
    LoadSelectedMasters(m_catalogue);
    SetupMenu(m_catalogue, m_recitation.VoiceMenuItems, *m_ui);
    m_ui->ShowControlPage(BuildControlPage(m_options.AppFolder, m_catalogue, m_groups, m_recitation));
}

QString Reader::RemoveRecitationVoice(const QString& folder)
{
    const QString relative = inProgramFolder(folder);
    db::Connection& db = *m_catalogue.MainConnection;
    db::Recordset master;
    master.Open(
        QStringLiteral("SELECT MasterID, UserSelection FROM AP_Master_TAB WHERE Data = '%1' AND MasterTypeID = (SELECT MasterTypeID "
                       "FROM AP_TypesMaster_TAB WHERE SysTerm = '%2')")
            .arg(db::escapeQuotes(relative), schema::Voice),
        db);
    if (master.Eof())
        throw Error(Error::Kind::BadValue, QStringLiteral("no voice plays the folder %1").arg(relative));
    const QString id = QString::number(static_cast<qint64>(master.Field(0).toDouble()));
    {
        db::Transaction transaction(db);
        db.Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = %1").arg(id));
        db.Execute(QStringLiteral("DELETE FROM AP_Master_TAB WHERE MasterID = %1").arg(id));
        transaction.Commit();
    }
    if (UserStore::ExistsIn(m_options.AppFolder)) {
        try {
            userStore().RemoveOption(QStringLiteral("voice:") + relative);
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "the removed voice stays in the user store:" << e.message();
        }
    }
    showVoicesAgain();
    return relative;
}

void Reader::RemoveDownloadedReciter(const QString& reciterId)
{
    // The id names a folder under reciters/ and nothing else.
    static const QRegularExpression plainId(QStringLiteral("^[a-z0-9][a-z0-9._-]{0,63}$"));
    if (!plainId.match(reciterId).hasMatch() || reciterId.contains(QLatin1String("..")))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is no reciter's id").arg(reciterId));
    const QString relative = QStringLiteral("reciters/") + reciterId;
    QDir folder(QDir(m_options.AppFolder).filePath(relative));
    db::Recordset master;
    master.Open(
        QStringLiteral("SELECT Master FROM AP_Master_TAB WHERE Data = '%1'").arg(db::escapeQuotes(relative)), *m_catalogue.MainConnection);
    if (master.Eof() && !folder.exists())
        throw Error(Error::Kind::BadValue, QStringLiteral("no reciter %1 was downloaded").arg(reciterId));
    const QString name = master.Eof() ? reciterId : master.Field(0).toString();
    const qsizetype files = folder.entryList(QDir::Files).size();
    if (m_ui->ShowMessage(QStringLiteral("Remove the reciter %1 and its %2 files?").arg(name).arg(files),
            QStringLiteral(".:: Nurivox ::. Remove a reciter"), MessageStyle::YesNo)
        != Ui::Answer::Yes)
        return;
    if (!master.Eof())
        RemoveRecitationVoice(relative);
    if (folder.exists() && !folder.removeRecursively())
        throw Error(Error::Kind::File, QStringLiteral("some files of %1 cannot be removed").arg(folder.path()));
}

ImportReport Reader::ImportText(const TextImport& request)
{
    const ImportReport report = nurivox::ImportText(*m_catalogue.MainConnection, request);
    showVoicesAgain(); // the control page's lists name the new master
    return report;
}

QJsonObject Reader::PageLabelData()
{
    db::Connection& db = *m_catalogue.MainConnection;
    if (m_surahLabels.isEmpty()) {
        db::Recordset surahs;
        surahs.Open(QStringLiteral("SELECT Surah, TotalAyahs FROM MD_Surah_TAB ORDER BY SurahNo"), db);
        for (; !surahs.Eof(); surahs.MoveNext()) {
            // "البقرة - Al-Baqarah": its Latin name, its number of ayahs, its Arabic name.
            const QString name = surahs.Field(0).toString();
            const qsizetype dash = name.lastIndexOf(QLatin1String(" - "));
            m_surahLabels.append(QJsonArray {
                dash < 0 ? name : name.mid(dash + 3), static_cast<int>(surahs.Field(1).toDouble()), dash < 0 ? name : name.left(dash)});
        }
    }
    const QMap<qint64, QString> languages = MasterLanguages(db);
    QJsonArray rows {QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()};
    db::Recordset shown;
    shown.Open(QStringLiteral("SELECT m.MasterID, m.SortOrderUser, m.TextDirection FROM AP_Master_TAB m JOIN AP_TypesMaster_TAB t "
                              "ON t.MasterTypeID = m.MasterTypeID WHERE m.UserSelection = True AND t.SysTerm IN (%1)")
                   .arg(schema::TermList({schema::Matan, schema::Translation, schema::Tafseer})),
        db);
    for (; !shown.Eof(); shown.MoveNext()) {
        const int row = static_cast<int>(shown.Field(1).toDouble());
        if (row < 0 || row >= rows.size())
            continue;
        QJsonObject about;
        const QString language = languages.value(static_cast<qint64>(shown.Field(0).toDouble()));
        if (!language.isEmpty())
            about.insert(QStringLiteral("lang"), language);
        const QString direction = shown.Field(2).toString().toLower();
        if (direction == QLatin1String("rtl") || direction == QLatin1String("ltr"))
            about.insert(QStringLiteral("dir"), direction);
        rows[row] = about;
    }
    return QJsonObject {{QStringLiteral("surahs"), m_surahLabels}, {QStringLiteral("rows"), rows}};
}

QStringList Reader::ImportedTexts()
{
    return ImportedTextNames(*m_catalogue.MainConnection);
}

void Reader::RemoveImportedText(const QString& name)
{
    if (!ImportedTexts().contains(name))
        throw Error(Error::Kind::BadValue, QStringLiteral("no imported text is named %1").arg(name));
    if (m_ui->ShowMessage(QStringLiteral("Remove the imported text %1 and its rows?").arg(name),
            QStringLiteral(".:: Nurivox ::. Remove an imported text"), MessageStyle::YesNo)
        != Ui::Answer::Yes)
        return;
    nurivox::RemoveImportedText(*m_catalogue.MainConnection, name);
    showVoicesAgain();
}

void Reader::restoreDownloadedVoices()
{
    // Each kept voice whose master a rebuilt content lacks comes back, one file per ayah.
    bool added = false;
    for (const auto& [key, name] : userStore().OptionsStartingWith(QStringLiteral("voice:"))) {
        const QString folder = key.mid(6);
        if (!QDir(m_options.AppFolder).exists(folder))
            continue;
        db::Recordset master;
        master.Open(QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE Data = '%1'").arg(db::escapeQuotes(folder)),
            *m_catalogue.MainConnection);
        if (!master.Eof())
            continue; // the content has it
        addVoiceMaster(name, folder);
        added = true;
    }
    // The Voice menu is filled from the masters as they are now.
    if (added)
        LoadSelectedMasters(m_catalogue);
}

qint64 Reader::addVoiceMaster(const QString& name, const QString& folder)
{
    const QString stored = inProgramFolder(folder);
    const QString cleaned = QDir::cleanPath(QDir(m_options.AppFolder).absoluteFilePath(folder));
    db::Connection& db = *m_catalogue.MainConnection;
    const auto number = [&db](const QString& sql) { return db::FirstNumber(sql, db).value_or(-1); };
    const QString voiceType = QStringLiteral("(SELECT MasterTypeID FROM AP_TypesMaster_TAB WHERE SysTerm = '%1')").arg(schema::Voice);
    qint64 id = number(QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE MasterTypeID = %1 AND Data = '%2'")
                           .arg(voiceType, db::escapeQuotes(stored)));
    db::Transaction transaction(db);
    if (id < 0) {
        const qint64 slot
            = number(QStringLiteral("SELECT MAX(SortOrderUser) FROM AP_Master_TAB WHERE MasterTypeID = %1").arg(voiceType)) + 1;
        if (slot >= VoiceMenu::Size)
            throw Error(Error::Kind::BadValue, QStringLiteral("the Voice menu has room for %1 voices, and has them").arg(VoiceMenu::Size));
        id = number(QStringLiteral("SELECT MAX(MasterID) FROM AP_Master_TAB")) + 1;
        db::InsertStatement master(db,
            QStringLiteral("INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, Data, "
                           "UserSelection, DefaultSelection, SortOrderUser, SortOrderDef) VALUES (?, %1, ?, ?, ?, 0, 0, ?, ?)")
                .arg(voiceType));
        master.Run({db::Value::integer(id), db::Value::text(name), db::Value::text(name), db::Value::text(stored), db::Value::integer(slot),
            db::Value::integer(slot)});
    } else {
        // More of the reciter came: its rows are made again from what its folder holds now.
        db.Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = %1").arg(id));
    }
    DownloadedVoiceLayout layout(cleaned);
    qint64 detail = number(QStringLiteral("SELECT MAX(DetailID) FROM AP_Detail_TAB")) + 1;
    db::InsertStatement rows(
        db, QStringLiteral("INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos) VALUES (?, ?, ?, ?, ?)"));
    db::Recordset ayahs;
    ayahs.Open(QStringLiteral("SELECT AyahRef, SurahNo, AyahNo FROM MD_Ayah_TAB ORDER BY AyahRef"), db);
    for (; !ayahs.Eof(); ayahs.MoveNext()) {
        const DownloadedVoiceLayout::File file
            = layout.of(static_cast<int>(ayahs.Field(1).toDouble()), static_cast<int>(ayahs.Field(2).toDouble()));
        rows.Run({db::Value::integer(detail++), db::Value::integer(static_cast<qint64>(ayahs.Field(0).toDouble())), db::Value::integer(id),
            db::Value::text(file.name), file.position.isEmpty() ? db::Value() : db::Value::text(file.position)});
    }
    transaction.Commit();
    return id;
}

bool Reader::knowsMushafPlaces()
{
    // A folder made before the mushaf's divisions were known has no table of them,
    // and a content made from a script may know none.
    if (!m_mushafPlaces) {
        db::Recordset table;
        table.Open(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'MD_AyahPlace_TAB'"),
            *m_catalogue.MainConnection);
        m_mushafPlaces = !table.Eof() && table.Field(0).toDouble() > 0;
        if (*m_mushafPlaces) {
            // A content made from a script may have the table and no rows in it.
            db::Recordset rows;
            rows.Open(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM MD_AyahPlace_TAB LIMIT 1)"), *m_catalogue.MainConnection);
            m_mushafPlaces = !rows.Eof() && rows.Field(0).toDouble() > 0;
        }
    }
    return *m_mushafPlaces;
}

QString NoMushafPlacesMessage()
{
    return QStringLiteral("this program folder's content knows no mushaf pages, hizb quarters or rukus (a folder made by an older "
                          "nurivox-builddb, or from a content without them)");
}

UserStore& Reader::userStore()
{
    if (!m_userStore)
        m_userStore = std::make_unique<UserStore>(m_options.AppFolder);
    return *m_userStore;
}

std::pair<int, int> Reader::ayahOf(const QString& ayahRef)
{
    const QString number = runtime::WholeNumberText(ayahRef.trimmed(), "AyahRef");
    db::Recordset ayah;
    ayah.Open(QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE AyahRef = %1").arg(number), *m_catalogue.MainConnection);
    if (ayah.Eof())
        throw Error(Error::Kind::BadValue, QStringLiteral("the Quran has no ayah %1").arg(ayahRef));
    return {static_cast<int>(ayah.Field(0).toDouble()), static_cast<int>(ayah.Field(1).toDouble())};
}

void Reader::Bookmark(const QString& ayahRef, const QString& note)
{
    const auto [surah, ayah] = ayahOf(ayahRef);
    userStore().AddBookmark({surah, ayah, note});
}

void Reader::Unbookmark(const QString& ayahRef)
{
    const auto [surah, ayah] = ayahOf(ayahRef);
    if (!userStore().RemoveBookmark(surah, ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 has no bookmark").arg(surah).arg(ayah));
}

bool Reader::ToggleBookmark(const QString& ayahRef)
{
    const auto [surah, ayah] = ayahOf(ayahRef);
    if (userStore().RemoveBookmark(surah, ayah))
        return false;
    userStore().AddBookmark({surah, ayah, QString()});
    return true;
}

QList<Reader::BookmarkEntry> Reader::BookmarkEntries()
{
    QList<BookmarkEntry> entries;
    if (!m_userStore && !UserStore::ExistsIn(m_options.AppFolder))
        return entries; // a fresh folder has none, and gets no store for being asked
    const QList<SurahName>& names = surahNames();
    for (const UserStore::Bookmark& b : userStore().Bookmarks()) {
        BookmarkEntry entry {b.surah, b.ayah, {}, {}, b.note};
        const auto named = std::find_if(names.begin(), names.end(), [&b](const SurahName& s) { return s.number == b.surah; });
        if (named != names.end())
            entry.surahName = named->name;
        db::Recordset text;
        text.Open(QStringLiteral("SELECT d.Data FROM MD_Ayah_TAB a JOIN AP_Detail_TAB d ON d.AyahRef = a.AyahRef JOIN AP_Master_TAB m ON "
                                 "m.MasterID = d.MasterID WHERE a.SurahNo = %1 AND a.AyahNo = %2 AND d.MasterID IN (%3) ORDER BY "
                                 "m.SortOrderUser LIMIT 1")
                      .arg(b.surah)
                      .arg(b.ayah)
                      .arg(m_catalogue.SelectedMasterIds.isEmpty() ? QStringLiteral("0") : m_catalogue.SelectedMasterIds),
            *m_catalogue.MainConnection);
        if (!text.Eof()) {
            // The first words, cut at a blank.
            const QString data = text.Field(0).toString().simplified();
            entry.beginning
                = data.size() <= 60 ? data : data.left(data.lastIndexOf(u' ', 60) > 20 ? data.lastIndexOf(u' ', 60) : 60) + u'…';
        }
        entries.append(entry);
    }
    return entries;
}

void Reader::SetBookmarkNote(int surah, int ayah, const QString& note)
{
    userStore().AddBookmark({surah, ayah, note});
}

void Reader::RemoveBookmark(int surah, int ayah)
{
    if (!userStore().RemoveBookmark(surah, ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 has no bookmark").arg(surah).arg(ayah));
}

QByteArray Reader::ExportBookmarks()
{
    return userStore().ExportBookmarks();
}

int Reader::ImportBookmarks(const QByteArray& json)
{
    return userStore().ImportBookmarks(json);
}

void Reader::ListBookmarks()
{
    QStringList lines;
    for (const UserStore::Bookmark& b : userStore().Bookmarks())
        lines << QStringLiteral("%1:%2 | %3").arg(b.surah).arg(b.ayah).arg(b.note);
    m_ui->ShowBookmarks(lines);
}

void Reader::CopyAyah(const QString& ayahRef)
{
    CopyAyahs({ayahRef});
}

void Reader::CopyAyahs(const QStringList& ayahRefs)
{
    // Each ayah once, in Quran order, every one checked before anything is copied.
    QList<std::pair<int, std::pair<int, int>>> ayahs;
    for (const QString& ref : ayahRefs) {
        const std::pair<int, int> at = ayahOf(ref);
        const int number = runtime::WholeNumberText(ref.trimmed(), "AyahRef").toInt();
        if (std::none_of(ayahs.begin(), ayahs.end(), [number](const auto& a) { return a.first == number; }))
            ayahs.append({number, at});
    }
    if (ayahs.isEmpty())
        throw Error(Error::Kind::BadValue, QStringLiteral("no ayah to copy"));
    std::sort(ayahs.begin(), ayahs.end());

    const QList<SurahName>& names = surahNames();
    // The catalogue names a surah "البقرة - Al-Baqarah": the reference takes the latin name.
    const auto latinName = [&names](int surah) {
        const auto named = std::find_if(names.begin(), names.end(), [surah](const SurahName& s) { return s.number == surah; });
        QString name = named == names.end() ? QString() : named->name;
        if (const qsizetype dash = name.indexOf(QLatin1String(" - ")); dash >= 0)
            name = name.mid(dash + 3);
        return name;
    };
    const auto [firstSurah, firstAyah] = ayahs.first().second;
    const auto [lastSurah, lastAyah] = ayahs.last().second;
    QString reference = QStringLiteral("%1 %2:%3").arg(latinName(firstSurah)).arg(firstSurah).arg(firstAyah).trimmed();
    if (ayahs.size() > 1 && lastSurah == firstSurah)
        reference += QStringLiteral("-%1").arg(lastAyah);
    else if (ayahs.size() > 1)
        reference += QStringLiteral(" - %1 %2:%3").arg(latinName(lastSurah)).arg(lastSurah).arg(lastAyah);

    QStringList blocks;
    QString html;
    for (const auto& ayah : std::as_const(ayahs)) {
        db::Recordset rows;
        rows.Open(
            QStringLiteral("SELECT d.Data, m.TextDirection FROM AP_Detail_TAB d INNER JOIN AP_Master_TAB m ON m.MasterID = d.MasterID "
                           "WHERE d.AyahRef = %1 AND d.MasterID IN (%2) ORDER BY m.SortOrderUser")
                .arg(ayah.first)
                .arg(m_catalogue.SelectedMasterIds),
            *m_catalogue.MainConnection);
        QStringList text;
        for (; !rows.Eof(); rows.MoveNext()) {
            // An imported text keeps "<", ">" and "&" as the page's references to them.
            const QString data = rows.Field(0)
                                     .toString()
                                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            if (data.trimmed().isEmpty())
                continue;
            text << data;
            const bool rtl = rows.Field(1).toString().compare(QLatin1String("rtl"), Qt::CaseInsensitive) == 0;
            html += QStringLiteral("<p dir=\"%1\">%2</p>").arg(rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), data.toHtmlEscaped());
        }
        if (!text.isEmpty())
            blocks << text.join(u'\n');
    }
    blocks << QStringLiteral("— ") + reference;
    html += QStringLiteral("<p>— %1</p>").arg(reference.toHtmlEscaped());
    // Ayahs apart by a blank line; the reference right under the last.
    QString plain = blocks.mid(0, blocks.size() - 1).join(QStringLiteral("\n\n"));
    m_ui->SetClipboardRichText((plain.isEmpty() ? QString() : plain + u'\n') + blocks.last(), html);
}

void Reader::Zoom(const QString& how)
{
    bool number = false;
    double zoom = UserStore::ExistsIn(m_options.AppFolder)
        ? userStore().Option(QStringLiteral("zoom")).value_or(QStringLiteral("1")).toDouble(&number)
        : 1.0;
    if (!number || zoom < MinZoom || zoom > MaxZoom)
        zoom = 1.0;
    if (how == QLatin1String("in"))
        zoom = std::min(MaxZoom, std::round(zoom * 11) / 10);
    else if (how == QLatin1String("out"))
        zoom = std::max(MinZoom, std::round(zoom * 10 / 1.1) / 10);
    else if (how == QLatin1String("reset"))
        zoom = 1.0;
    else
        throw Error(Error::Kind::BadValue, QStringLiteral("zoom takes in, out or reset, not %1").arg(how));
    userStore().SetOption(QStringLiteral("zoom"), QString::number(zoom));
    m_ui->SetZoom(zoom);
}

void Reader::Back()
{
    if (!CanGoBack())
        throw Error(Error::Kind::BadValue, QStringLiteral("there is no page to go back to"));
    // From a search in the page on show, back is the page it searched.
    replay(m_offHistory ? m_historyAt : m_historyAt - 1);
}

void Reader::Forward()
{
    if (!CanGoForward())
        throw Error(Error::Kind::BadValue, QStringLiteral("there is no page to go forward to"));
    replay(m_historyAt + 1);
}

void Reader::replay(qsizetype at)
{
    const Visit visit = m_history[at];
    m_nextAyahAtTop = visit.ayahAtTop;
    m_nextVisit = at;
    {
        const NextPageSetBack setBack(*this);
        HandleCommand(visit.address);
    }
    resetEveryList();
}

bool Reader::BeforeNavigate(View view, const QString& url)
{
    if (view == View::Main || !url.contains(QLatin1String("__")))
        return false;
    HandleCommand(url);
    // The lists set back the choices that no longer describe the page on
    // show: a choice in one list sets back every other list, a search of the
    // whole Quran every list. A search in the page on show, and the control
    // page, leave them as they are.
    const auto reset = [this](View v, const char* id) { m_ui->ResetList(v, QLatin1String(id)); };
    // The mushaf's lists, but the one that was chosen.
    const auto resetMushafLists = [&](const char* chosen = "") {
        for (const char* id : {"cmbPage", "cmbHizb", "cmbRuku"})
            if (std::strcmp(id, chosen) != 0)
                reset(View::Page, id);
    };
    switch (view) {
    case View::Page:
        reset(View::Word, "cmbWord");
        reset(View::Subject, "cmbSubject");
        reset(View::Surah, "cmbRoot");
        reset(View::Surah, "cmbParah");
        reset(View::Surah, "cmbSurah");
        resetMushafLists(AddressNames(url, CommandKind::Page) ? "cmbPage"
                : AddressNames(url, CommandKind::HizbQuarter) ? "cmbHizb"
                                                              : "cmbRuku");
        break;
    case View::Word:
        reset(View::Subject, "cmbSubject");
        reset(View::Surah, "cmbRoot");
        reset(View::Surah, "cmbParah");
        reset(View::Surah, "cmbSurah");
        break;
    case View::Subject:
        reset(View::Word, "cmbWord");
        reset(View::Surah, "cmbRoot");
        reset(View::Surah, "cmbParah");
        reset(View::Surah, "cmbSurah");
        break;
    case View::Surah:
        reset(View::Word, "cmbWord");
        reset(View::Subject, "cmbSubject");
        if (AddressNames(url, CommandKind::Parah)) {
            reset(View::Surah, "cmbRoot");
            reset(View::Surah, "cmbSurah");
        } else if (AddressNames(url, CommandKind::Root)) {
            reset(View::Surah, "cmbParah");
            reset(View::Surah, "cmbSurah");
        } else {
            reset(View::Surah, "cmbParah");
            reset(View::Surah, "cmbRoot");
        }
        break;
    case View::Search:
        if (url.section(QLatin1String("__"), 1).contains(u'*'))
            resetEveryList();
        break;
    case View::Control:
    case View::Main:
        break;
    }
    if (view == View::Word || view == View::Subject || view == View::Surah)
        resetMushafLists();
    return true;
}

void Reader::ResultPageContextMenu(const QString& tableId)
{
    try {
        m_recitation.CurrentAyahRef = runtime::ToInt16(tableId);
    } catch (const std::exception& e) {
        logSwallowed(lcVoice(), "ResultPageContextMenu", e);
        return;
    }
    m_playback->PlayVoice(m_catalogue, m_recitation, m_recitation.CurrentAyahRef);
}

bool Reader::PageHasAyahTable(const QString& tableId) const
{
    // The pages write an ayah table's id as its AyahRef's plain digits.
    bool number = false;
    const int ref = tableId.toInt(&number);
    return number && QString::number(ref) == tableId && ref <= std::numeric_limits<qint16>::max()
        && m_recitation.AyahsOnPage.contains(static_cast<qint16>(ref));
}

void Reader::ResultPageDoubleClick(const QString& selectedText)
{
    nurivox::ResultPageDoubleClick(*m_ui, selectedText);
}

void Reader::VoiceMenuClicked(int index)
{
    MnuDPVoice_Click(m_catalogue, m_recitation, *m_ui, index);
}

void Reader::PlayAyah(qint16 ayahRef)
{
    m_recitation.CurrentAyahRef = ayahRef;
    m_playback->PlayVoice(m_catalogue, m_recitation, ayahRef);
}

bool Reader::RequestStop()
{
    const bool page = m_pages && m_pages->RequestStop();
    const bool search = m_playback && m_playback->RequestStop();
    return page || search;
}

void Reader::Abandon()
{
    *m_attached = false;
    if (m_pages)
        m_pages->Abandon();
    if (m_playback)
        m_playback->Abandon();
}

void Reader::Detach()
{
    Abandon();
    m_pages.reset();
    m_playback.reset();
    m_ui = nullptr;
}

bool Reader::IsBusy() const
{
    return (m_pages && m_pages->IsMaking()) || (m_playback && m_playback->IsSearching());
}

void Reader::SetFirstRowHook(std::function<void()> hook)
{
    m_pages->SetFirstRowHook(std::move(hook));
}

} // namespace nurivox
