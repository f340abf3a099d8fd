#include "reader.h"

#include "busypointer.h"
#include "searchkeyword.h"

#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/startup.h"
#include "voice/voicemenu.h"

#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace nurivox {

Reader::Reader()
{
    m_voices.SetOnChanged([this] { showVoicesAgain(); });
    m_importedTexts.SetOnChanged([this] { showVoicesAgain(); });
    m_bookmarks.KeepAlongside(m_memorisation.Transfer());
}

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
    attachServices(&ui);
}

void Reader::attachServices(Ui* ui)
{
    m_preferences.Attach(ui);
    m_bookmarks.Attach(ui);
    m_voices.Attach(ui);
    m_importedTexts.Attach(ui);
    m_ayahCopy.Attach(ui);
    m_resume.Attach(ui);
    m_memorisation.Attach(ui);
    m_wordStudy.Attach(ui);
}

void Reader::LoadReader()
{
    // What the user keeps comes back only where they kept something: a fresh
    // folder starts as it always did, and gets no store of its own. A store
    // that cannot be read keeps nothing from coming back, and nothing else
    // from working, and is said once.
    bool kept = m_kept.InFolder();
    if (kept) {
        try {
            m_kept.Store();
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "what the user kept cannot be read:" << e.message();
            kept = false;
        }
    }
    if (kept) {
        try {
            m_voices.RestoreDownloaded();
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "a downloaded voice cannot be given back:" << e.message();
        }
        try {
            m_resume.RestoreAtStart();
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
            m_preferences.ShowKeptLooks();
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "what the user kept cannot be read:" << e.message();
        }
    }
    // The start's own first page, then the place where the last run was left.
    HandleCommand(QStringLiteral("__Surah = 1"), NextPage {.startUp = true});
}

void Reader::HandleCommand(const QString& address)
{
    HandleCommand(address, NextPage {});
}

void Reader::HandleCommand(const QString& address, const NextPage& next)
{
    auto busy = std::make_shared<BusyPointer>(*m_ui, m_attached);
    const std::optional<Command> command = DecodeCommand(address);
    if (!command)
        return;

    if (command->isSearchName) {
        if (const TranslatedText refusal = SearchKeywordRefusal(command->value); !refusal.isEmpty()) {
            busy->release();
            m_ui->ShowTranslatedMessage(refusal, SearchKeywordRefusalTitle(), MessageStyle::Information);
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
    if (mushaf && !m_content.KnowsMushafPlaces())
        throw Error(Error::Kind::BadCommand, NoMushafPlacesMessage());

    if (command->fromControlPage && !runControlPageCommand(*command)) {
        busy->release();
        return;
    }
    if (command->rendersPage())
        makePage(*command, busy, next);
}

bool Reader::runControlPageCommand(const Command& command)
{
    // Only the choices the control page offers change the master table.
    if (const TranslatedText refusal = ControlCommandRefusal(m_groups, command); !refusal.isEmpty()) {
        ShowControlCommandRefused(*m_ui, refusal);
        return false;
    }
    if (command.kind == CommandKind::SetVoiceFolder) {
        const db::Value index = LookupField(m_catalogue.MastersRecordset, QStringLiteral("MasterID"),
            runtime::WholeNumberText(command.value, "voice MasterID"), QStringLiteral("SortOrderUser"));
        MnuDPVoice_Click(m_catalogue, m_recitation, *m_ui, runtime::ToInt16(index.toDouble()));
        return true;
    }
    // A page still being made reads the database: it gives way before
    // the one writer changes the catalogue.
    if (command.rendersPage())
        m_pages->Abandon();
    ApplyControlCommand(m_catalogue, m_groups, m_recitation, *m_playback, command);
    // Keeping the choice is no reason for the choice not to show.
    try {
        m_resume.KeepChoice(command);
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "the choice cannot be kept:" << e.message();
    }
    return true;
}

void Reader::makePage(const Command& command, const std::shared_ptr<BusyPointer>& busy, const NextPage& next)
{
    PageRequest request {command, m_catalogue.SelectedMasterIds, m_catalogue.Snapshot(), m_options};
    PageToShow shown {next, QString(), false, QString()};
    // A row command redraws the page on show: no new place to come back to,
    // and the reader stays at the ayah it had at the top.
    if (command.kind != CommandKind::Row)
        shown.address = QStringLiteral("__%1 = %2").arg(command.name, command.value);
    else if (shown.next.ayahAtTop == 0)
        shown.next.ayahAtTop = m_placeAyah;
    // A search in the page on show narrows that page: where the reader is, is
    // still on the page it searched, which alone brings its ayahs back.
    shown.inPageSearch = command.isSearchName && !command.value.contains(u'*');
    if (command.isSearchName && !shown.inPageSearch) {
        const qsizetype star = command.value.indexOf(u'*');
        shown.wholeQuranKeyword = command.value.left(star) + command.value.mid(star + 1);
    }
    m_pages->Make(std::move(request), [this, busy, shown](const PageOutcome& outcome) {
        // A page stopped early holds its first ayahs only.
        if (outcome.pageOnShowChanged)
            m_recitation.AyahsOnPage
                = outcome.stopped ? outcome.ayahs.first(std::min<qsizetype>(outcome.ayahsShown, outcome.ayahs.size())) : outcome.ayahs;
        switch (outcome.result) {
        case PageOutcome::Result::Written:
            showWrittenPage(outcome, shown);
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

void Reader::showWrittenPage(const PageOutcome& outcome, const PageToShow& shown)
{
    const qint16 ayahAtTop = shown.next.ayahAtTop;
    m_ui->ShowResultPage(outcome.path);
    if (ayahAtTop && outcome.ayahs.contains(ayahAtTop))
        m_ui->ShowAyah(ayahAtTop);
    if (outcome.pageOnShowChanged)
        m_placeAyah = m_recitation.AyahsOnPage.contains(ayahAtTop) ? ayahAtTop : m_recitation.AyahsOnPage.value(0);
    m_history.PageWritten({shown.next.replayed, shown.inPageSearch, {shown.address, ayahAtTop}});
    if (outcome.nothingFoundFor)
        m_ui->ShowNothingFound(*outcome.nothingFoundFor, outcome.searchedWholeQuran);
    if (outcome.stopped)
        m_ui->ShowPageStopped(outcome.ayahsShown, outcome.ayahsInAll);
    else if (!shown.wholeQuranKeyword.isEmpty() && !outcome.ayahs.isEmpty() && m_ui->ShowsUnshownFinds())
        showUnshownFinds(shown.wholeQuranKeyword);
    if (shown.address.isEmpty())
        return;
    m_resume.PageShown(
        shown.address, shown.inPageSearch, shown.next.startUp, outcome.ayahs.contains(ayahAtTop) ? ayahAtTop : outcome.ayahs.value(0));
    // The start's own page keeps nothing: where the last run was left opens now.
    if (shown.next.startUp)
        openLastPlace();
}

void Reader::showUnshownFinds(const QString& keyword)
{
    // A look-up through every text: on the pages' connection, so that the
    // window stays alive meanwhile; a newer page makes it moot.
    auto found = std::make_shared<QList<std::pair<QString, qint64>>>();
    m_pages->LookUp(
        m_options.AppFolder,
        [found, keyword, shownIds = m_catalogue.SelectedMasterIds](db::Connection& connection) {
            for (const ContentStore::UnshownFind& find : ContentStore::FoundOnlyInUnshownTexts(connection, keyword, shownIds))
                found->append({find.text, find.ayahs});
        },
        [this, found] {
            if (!found->isEmpty())
                m_ui->ShowFoundInUnshownTexts(*found);
        });
}

void Reader::openLastPlace()
{
    // A place that cannot be opened again leaves the start's page on show.
    try {
        if (const std::optional<Resume::Place> place = m_resume.TakeLastPlace()) {
            HandleCommand(place->command, NextPage {.ayahAtTop = place->ayahAtTop});
            // The box shows the keyword as typed: the search page's list of
            // where to search (the whole Quran at first) adds the star again.
            if (const std::optional<Command> command = DecodeCommand(place->command); command && command->isSearchName) {
                QString keyword = command->value;
                if (keyword.startsWith(u'*'))
                    keyword.remove(0, 1);
                m_ui->ShowResumedSearch(keyword);
            }
        }
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "the place of the last run cannot be opened:" << e.message();
    }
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

void Reader::ViewTopAt(qint16 ayahRef)
{
    if (m_recitation.AyahsOnPage.contains(ayahRef))
        m_placeAyah = ayahRef;
}

void Reader::ShowWhere()
{
    const std::pair<int, int> at = m_placeAyah > 0 ? m_content.PlaceOf(QString::number(m_placeAyah)) : std::pair {0, 0};
    m_ui->ShowTop(at.first, at.second);
}

qint16 Reader::AyahRefOfPlace(const QString& text)
{
    const GoToPlace place = ParseGoTo(text, m_content.SurahNames());
    if (place.page > 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" names a page, not an ayah").arg(text));
    const qint16 ref = m_content.AyahRefAt(place.surah, place.ayah);
    if (ref == 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no ayah of this program folder's content").arg(text));
    return ref;
}

void Reader::GoTo(const QString& text)
{
    GoToPlace place = ParseGoTo(text, m_content.SurahNames());
    if (place.page > 0) {
        // The page opens in its surah, at the ayah it begins with.
        const std::optional<std::pair<int, int>> first
            = m_content.KnowsMushafPlaces() ? m_content.FirstAyahOfPage(place.page) : std::nullopt;
        if (!first)
            throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no place in the Quran: %2").arg(text, NoMushafPlacesMessage()));
        place.surah = first->first;
        place.ayah = first->second;
    }
    // A folder whose catalogue lacks the ayah opens the surah at its top.
    HandleCommand(QStringLiteral("__Surah = %1").arg(place.surah), NextPage {.ayahAtTop = m_content.AyahRefAt(place.surah, place.ayah)});
    resetEveryList();
}

void Reader::Back()
{
    if (!m_history.CanGoBack())
        throw Error(Error::Kind::BadValue, QStringLiteral("there is no page to go back to"));
    // From a search in the page on show, back is the page it searched.
    replay(m_history.BackIndex());
}

void Reader::Forward()
{
    if (!m_history.CanGoForward())
        throw Error(Error::Kind::BadValue, QStringLiteral("there is no page to go forward to"));
    replay(m_history.ForwardIndex());
}

void Reader::replay(qsizetype at)
{
    const History::Place place = m_history.At(at);
    HandleCommand(place.address, NextPage {.ayahAtTop = place.ayahAtTop, .replayed = at});
    resetEveryList();
}

void Reader::showVoicesAgain()
{
    LoadSelectedMasters(m_catalogue);
    SetupMenu(m_catalogue, m_recitation.VoiceMenuItems, *m_ui);
    m_ui->ShowControlPage(BuildControlPage(m_options.AppFolder, m_catalogue, m_groups, m_recitation));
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

void Reader::DoubleClickOnPage(const QString& selectedText)
{
    ResultPageDoubleClick(*m_ui, selectedText);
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
    attachServices(nullptr);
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
