/*
 * Hands work to one worker object living on its own QThread and returns completions, posts and
 * calls to this object's thread through queued invocations. Run queues work on the worker and then
 * queues done here, so tasks run one after another and their done calls arrive in the same order.
 * Call blocks its caller until f has run here, unless abandon is set before it starts. Every
 * callable goes through catchAtEdge, so nothing thrown leaves either event loop.
 */
#include "threadtaskrunner.h"

#include "platform/error/edge.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace nurivox {

// The worker has no parent so that it can be moved to m_thread, and deleteLater on finished
// destroys it on that thread.
ThreadTaskRunner::ThreadTaskRunner(const QString& name, QObject* parent) : QObject(parent), m_worker(new QObject)
{
    m_thread.setObjectName(name);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

ThreadTaskRunner::~ThreadTaskRunner()
{
    // quit must come before wait, or wait would block on a loop that never ends.
    m_thread.quit();
    m_thread.wait();
}

void ThreadTaskRunner::Run(std::function<void()> work, std::function<void()> done)
{
    QMetaObject::invokeMethod(
        m_worker,
        [this, work, done] {
            // The work reports its own failures; whatever still gets out is
            // logged here, on a thread where nothing may escape either.
            catchAtEdge("worker", work, [](const QString&) {});
            QMetaObject::invokeMethod(
                this, [done] { catchAtEdge("work done", done, [](const QString&) {}); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ThreadTaskRunner::Post(std::function<void()> f)
{
    QMetaObject::invokeMethod(
        this, [f] { catchAtEdge("posted", f, [](const QString&) {}); }, Qt::QueuedConnection);
}

bool ThreadTaskRunner::Call(const std::function<void()>& f, const std::atomic<bool>& abandon)
{
    // Waiting for a queued call on this very thread would never end, so f runs directly.
    if (QThread::currentThread() == thread()) {
        if (abandon)
            return false;
        f();
        return true;
    }
    // Shared through a shared_ptr because the caller may return cancelled before the queued lambda
    // runs, and the lambda still reads the flags then.
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        bool started = false;
        bool finished = false;
        bool cancelled = false;
    };
    auto state = std::make_shared<State>();
    const std::function<void()>* call = &f;
    QMetaObject::invokeMethod(
        this,
        [state, call] {
            {
                const std::lock_guard<std::mutex> guard(state->lock);
                if (state->cancelled)
                    return;
                state->started = true;
            }
            // The caller waits for it once it has started, so call stays valid.
            catchAtEdge("called", *call, [](const QString&) {});
            {
                const std::lock_guard<std::mutex> guard(state->lock);
                state->finished = true;
            }
            state->changed.notify_all();
        },
        Qt::QueuedConnection);
    // Polls every 20 ms because abandon is set elsewhere without notifying changed. Once started,
    // abandon is ignored, so the caller stays until f is done with call.
    std::unique_lock<std::mutex> guard(state->lock);
    while (!state->finished) {
        if (!state->started && abandon) {
            state->cancelled = true;
            return false;
        }
        state->changed.wait_for(guard, std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace nurivox
