#pragma once

#include "queries/shownpage.h"

#include "command/command.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "startup/options.h"
#include "ui/taskrunner.h"
#include "ui/ui.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace nurivox {

// Everything a result page needs from the event loop's side, taken when the
// command comes: the page is then made from this alone.
struct PageRequest {
    Command command;
    QString selectedMasterIds;
    std::shared_ptr<const db::ResultData> masters; // a snapshot of the catalogue
    Options options;
};

// How a page came out, on the event loop's side.
struct PageOutcome {
    enum class Result {
        Written, // the page file is written: show it
        Superseded, // a newer command took its place; nothing was written
        Failed, // nothing was written; failure says why
    };
    Result result = Result::Superseded;
    QString path;
    QString failure;
    // A search that found nothing: its keyword (without the whole Quran's
    // "*"), and where it looked.
    std::optional<QString> nothingFoundFor;
    bool searchedWholeQuran = false;
    // The user stopped the page after ayahsShown of its ayahs.
    bool stopped = false;
    qint64 ayahsShown = 0;
    qint64 ayahsInAll = 0;
    // The page's rows are the page on show now (also when a newer command
    // came after they were read, or the file could not be written), and its
    // AyahRefs, in its order, each once.
    bool pageOnShowChanged = false;
    QList<qint16> ayahs;
};

// Makes result pages: the selection, the rows, the marking and the page file,
// through a TaskRunner, with a read connection of its own, one page at a
// time. A page being made stops when a newer one is asked for (the newest
// wins, and no half page is written), and asks the user whether to stop
// when Esc was pressed while it was being made.
class PageMaker {
public:
    PageMaker(TaskRunner& runner, Ui& ui);
    ~PageMaker();
    PageMaker(const PageMaker&) = delete;
    PageMaker& operator=(const PageMaker&) = delete;

    // Makes the page of request; done gets the outcome on the event loop.
    void Make(PageRequest request, std::function<void(const PageOutcome&)> done);
    // Esc: asks the page being made to stop. False when none is being made.
    bool RequestStop();
    // Leaves the page being made, if any, for good (the program closes).
    void Abandon();
    bool IsMaking() const { return m_current != nullptr; }
    // Runs work on the pages' read connection, after the page being made
    // and away from the event loop, then done on the event loop. A newer
    // page stops it (between rows, as it stops a page) and done is not run;
    // a failure of the work is logged and done is not run either.
    void LookUp(const QString& folder, std::function<void(db::Connection&)> work, std::function<void()> done);

    // Runs hook on the event loop when the next page reaches its first row,
    // before it looks whether to stop there (a scripted Esc during a command).
    void SetFirstRowHook(std::function<void()> hook) { m_firstRowHook = std::move(hook); }

    // The page on show. Only while no page is being made (tests, benchmarks).
    ShownPage& Shown() { return m_shown; }
    // The page's own read connection, opened when first needed.
    db::Connection& ReadConnection(const QString& folder);

private:
    struct Job;
    struct LookUpJob;
    class Events;
    void work(Job& job);
    void render(Job& job, Events& events);

    TaskRunner& m_runner;
    Ui& m_ui;
    std::unique_ptr<db::Connection> m_reader;
    ShownPage m_shown;
    std::shared_ptr<Job> m_current;
    std::shared_ptr<LookUpJob> m_lookUp;
    std::function<void()> m_firstRowHook;
};

// The AyahRefs of a page's rows, in its order, each once.
QList<qint16> AyahsOf(const db::Recordset& resultRows);

} // namespace nurivox
