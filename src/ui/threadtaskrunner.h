#pragma once

#include "ui/taskrunner.h"

#include <QObject>
#include <QThread>

namespace nurivox {

// Runs the core's long work on a thread of its own, one task after the
// other, and brings what it posts, asks and finishes back to the event loop
// of the thread that made it, in order.
class ThreadTaskRunner : public QObject, public TaskRunner {
    Q_OBJECT
public:
    explicit ThreadTaskRunner(const QString& name, QObject* parent = nullptr);
    // Waits for the task that runs; tasks not started are dropped.
    ~ThreadTaskRunner() override;

    void Run(std::function<void()> work, std::function<void()> done) override;
    void Post(std::function<void()> f) override;
    bool Call(const std::function<void()>& f, const std::atomic<bool>& abandon) override;

private:
    QThread m_thread;
    QObject* m_worker;
};

} // namespace nurivox
