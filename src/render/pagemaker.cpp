/*
 * Makes result pages and side look-ups on a TaskRunner. Make marks any current page and look-up as
 * superseded, wraps the request in a shared Job, runs work off the event loop, and then on the
 * event loop settles the outcome and calls done. While a page is made, Events carries its captions
 * and first-screen HTML to the event loop, runs the first-row hook and asks the Esc question
 * through the runner. A job's superseded flag serves as the connection's abort check, so a newer
 * Make, LookUp or Abandon interrupts its reads. Both kinds of job share the one lazily opened read
 * connection, and pages share m_shown.
 */
#include "pagemaker.h"

#include "resultpage.h"

#include "platform/error/error.h"
#include "platform/error/log.h"
#include "startup/schema.h"

#include <QDir>

namespace nurivox {

struct PageMaker::Job {
    PageRequest request;
    std::function<void(const PageOutcome&)> done;
    std::function<void()> firstRowHook;
    // Set from the event loop and read on the worker and in the connection's abort check, hence
    // atomic.
    std::atomic<bool> superseded {false};
    // Set by RequestStop and consumed by the next StopHere.
    std::atomic<bool> stopRequested {false};
    // The screen wants the first ayahs (asked on the event loop when the
    // command came), and was given them.
    bool showStarts = false;
    // Set on the worker by FirstAyahs and read in Make's completion callback, which uses it to
    // withdraw a start that was shown.
    bool shownStart = false;
    PageOutcome outcome;
};

struct PageMaker::LookUpJob {
    std::atomic<bool> superseded {false};
};

// The page's events, from wherever it is made, to the event loop.
class PageMaker::Events : public PageEvents {
public:
    Events(PageMaker& maker, Job& job) : m_maker(maker), m_job(job) { }

    void Caption(const TranslatedText& caption) override
    {
        Ui& ui = m_maker.m_ui;
        // The caption is copied into the posted task, since it outlives this call.
        m_maker.m_runner.Post([&ui, caption] { ui.SetTranslatedLabelCaption(caption); });
    }

    bool StopHere() override
    {
        if (m_job.firstRowHook) {
            // Exchanged out, so the hook runs at most once, on the first row that reaches here.
            const std::function<void()> hook = std::exchange(m_job.firstRowHook, {});
            m_maker.m_runner.Call(hook, m_job.superseded);
        }
        // Esc counts once: No lets the page finish, and only a new Esc asks again.
        if (!m_job.stopRequested.exchange(false))
            return false;
        // Starts as No, so when Call returns false the page goes on.
        Ui::Answer answer = Ui::Answer::No;
        Ui& ui = m_maker.m_ui;
        const bool asked = m_maker.m_runner.Call(
            [&] {
                answer = ui.ShowTranslatedMessage(
                    TranslatedText::translate("PageMaker", "Application is processing the request, do you want to cancel?"),
                    TranslatedText::translate("PageMaker", ".:: Nurivox ::. Program intruptted..."), MessageStyle::YesNo);
            },
            m_job.superseded);
        return asked && answer == Ui::Answer::Yes;
    }

    bool Superseded() const override { return m_job.superseded; }

    bool WantsFirstAyahs() const override { return m_job.showStarts; }

    void FirstAyahs(const QString& pageStart) override
    {
        // A superseded page posts nothing and leaves shownStart false, so no withdrawal follows
        // for it.
        if (m_job.superseded)
            return;
        Ui& ui = m_maker.m_ui;
        m_maker.m_runner.Post([&ui, pageStart] { ui.ShowResultPageStart(pageStart); });
        // Set as soon as the post is made; completion then withdraws the start unless the page was
        // written.
        m_job.shownStart = true;
    }

private:
    PageMaker& m_maker;
    Job& m_job;
};

PageMaker::PageMaker(TaskRunner& runner, Ui& ui) : m_runner(runner), m_ui(ui)
{
}

PageMaker::~PageMaker() = default;

db::Connection& PageMaker::ReadConnection(const QString& folder)
{
    // Opened once on the first call; later calls reuse that connection whatever folder they pass.
    if (!m_reader)
        m_reader = std::make_unique<db::Connection>(QDir(folder).filePath(QLatin1String(schema::DatabaseFileName)));
    return *m_reader;
}

void PageMaker::Make(PageRequest request, std::function<void(const PageOutcome&)> done)
{
    if (m_current)
        m_current->superseded = true;
    if (m_lookUp)
        m_lookUp->superseded = true;
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    job->done = std::move(done);
    // The pending hook moves into this job, so only the next page runs it.
    job->firstRowHook = std::exchange(m_firstRowHook, {});
    // Asked here on the event loop, so the worker only reads the stored answer.
    job->showStarts = m_ui.ShowsPageStarts();
    m_current = job;
    // Both tasks hold the Job through the shared pointer, which keeps the Job that Events refers
    // to alive until done has run.
    m_runner.Run([this, job] { work(*job); },
        [this, job] {
            // A newer Make may already have replaced m_current; only this job's own entry is
            // cleared.
            if (m_current == job)
                m_current = nullptr;
            // A page committed before a newer command came is still reported as Superseded,
            // although its file is on disk.
            if (job->superseded && job->outcome.result == PageOutcome::Result::Written)
                job->outcome.result = PageOutcome::Result::Superseded;
            // A view that shows the first ayahs of a page that will not be
            // shown goes back to the page on show.
            if (job->shownStart && job->outcome.result != PageOutcome::Result::Written)
                m_ui.ResultPageWithdrawn();
            job->done(job->outcome);
        });
}

void PageMaker::LookUp(const QString& folder, std::function<void(db::Connection&)> work, std::function<void()> done)
{
    if (m_lookUp)
        m_lookUp->superseded = true;
    auto job = std::make_shared<LookUpJob>();
    m_lookUp = job;
    m_runner.Run(
        [this, job, folder, work = std::move(work)] {
            // Superseded before it starts: the work is skipped, and so is done.
            if (job->superseded)
                return;
            try {
                db::Connection& connection = ReadConnection(folder);
                // The check reads this job's flag and is cleared on every exit, including a throw,
                // so a later user of the connection is not stopped by this job.
                connection.SetAbortCheck([&job] { return job->superseded.load(); });
                struct ClearCheck {
                    db::Connection& c;
                    ~ClearCheck() { c.SetAbortCheck({}); }
                } clearCheck {connection};
                work(connection);
            } catch (const Error& e) {
                if (e.kind() != Error::Kind::Interrupted)
                    qCWarning(lcRender) << "a look-up beside the page failed:" << e.message();
                // Marking a failed look-up as superseded is what keeps done from running.
                job->superseded = true;
            } catch (...) {
                qCWarning(lcRender) << "a look-up beside the page failed:" << describeCurrentException();
                job->superseded = true;
            }
        },
        [this, job, done = std::move(done)] {
            if (m_lookUp == job)
                m_lookUp = nullptr;
            if (!job->superseded)
                done();
        });
}

bool PageMaker::RequestStop()
{
    if (!m_current)
        return false;
    // Only a flag; the worker sees it at its next StopHere.
    m_current->stopRequested = true;
    return true;
}

void PageMaker::Abandon()
{
    // Only marks the jobs; it does not wait for them.
    if (m_current)
        m_current->superseded = true;
    if (m_lookUp)
        m_lookUp->superseded = true;
}

void PageMaker::work(Job& job)
{
    PageOutcome& outcome = job.outcome;
    if (job.superseded) {
        outcome.result = PageOutcome::Result::Superseded;
        return;
    }
    Events events(*this, job);
    try {
        render(job, events);
    } catch (const Error& e) {
        // An interrupted read means a newer command came, so the page counts as superseded, but
        // the message is still kept.
        outcome.result = e.kind() == Error::Kind::Interrupted ? PageOutcome::Result::Superseded : PageOutcome::Result::Failed;
        outcome.failure = e.message();
    } catch (...) {
        outcome.result = PageOutcome::Result::Failed;
        outcome.failure = describeCurrentException();
        qCWarning(lcRender) << "a page failed unexpectedly:" << outcome.failure;
    }
}

void PageMaker::render(Job& job, Events& events)
{
    PageOutcome& outcome = job.outcome;
    const PageRequest& request = job.request;
    db::Connection& connection = ReadConnection(request.options.AppFolder);
    connection.SetAbortCheck([&job] { return job.superseded.load(); });
    struct ClearCheck {
        db::Connection& c;
        ~ClearCheck() { c.SetAbortCheck({}); }
    } clearCheck {connection};

    SelectionContext context {connection, request.selectedMasterIds, *request.masters, request.options, m_shown};
    // Made before the render so that long pages stream their pieces into it; a throw leaves it
    // uncommitted and the old Main.htm stays.
    PageFileWriter file(request.options.AppFolder, QStringLiteral("Main.htm"));
    // A copy that the render may change; the '*' check below still reads the command's own value.
    QString value = request.command.value;
    const RenderedPage page = RenderResultPage(context, events, request.command, value, &file);
    // Set even for a superseded page, since m_shown already holds the new rows.
    outcome.pageOnShowChanged = true;
    outcome.ayahs = AyahsOf(m_shown.ResultRecordset);
    if (page.superseded) {
        // The writer goes without a commit: nothing of the page is written.
        outcome.result = PageOutcome::Result::Superseded;
        return;
    }
    file.Write(page.text);
    // A Commit that throws is caught in work and ends the page as Failed.
    outcome.path = file.Commit();
    outcome.result = PageOutcome::Result::Written;
    outcome.stopped = page.stopped;
    outcome.ayahsShown = page.ayahsShown;
    outcome.ayahsInAll = page.ayahsInAll;
    // Zero here is the count of slot-0 rows, the ayahs of the page.
    if (request.command.kind == CommandKind::Search && page.ayahsInAll == 0) {
        outcome.nothingFoundFor = value;
        outcome.searchedWholeQuran = request.command.value.contains(u'*');
    }
}

QList<qint16> AyahsOf(const db::Recordset& resultRows)
{
    QList<qint16> ayahs;
    // Walks a clone rather than resultRows, which is const.
    db::Recordset rows = resultRows.Clone();
    if (rows.RecordCount() < 1 || !rows.HasField(QStringLiteral("AyahRef")))
        return ayahs;
    const int column = rows.FieldIndex(QStringLiteral("AyahRef"));
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        const auto ref = static_cast<qint16>(rows.Field(column).toDouble());
        // Only neighbouring repeats are merged: rows 5, 5, 7, 5 give [5, 7, 5].
        if (ayahs.isEmpty() || ayahs.last() != ref)
            ayahs << ref;
    }
    return ayahs;
}

} // namespace nurivox
