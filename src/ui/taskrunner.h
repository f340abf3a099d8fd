#pragma once

#include <atomic>
#include <functional>

namespace nurivox {

// Where long work runs. The reader's window runs it on a thread of its own, so
// that the event loop stays free (it repaints, scrolls, hears Esc); the
// command-line front end and most tests run it at once, on the calling thread,
// so that a command has finished when its call returns. The core is written
// against this and works the same either way.
class TaskRunner {
public:
    virtual ~TaskRunner() = default;

    // Runs work away from the event loop, one task after the other in the
    // order given; then done on the event loop. done always runs, also after a
    // work that threw (work catches what it must report itself).
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;

    // From inside work: runs f on the event loop without waiting, after
    // everything posted before it and before the task's done.
    virtual void Post(std::function<void()> f) = 0;

    // From inside work: runs f on the event loop and waits until it has run.
    // Returns false without running it, or without waiting any longer, once
    // abandon is set (the program is closing, a newer command came).
    virtual bool Call(const std::function<void()>& f, const std::atomic<bool>& abandon) = 0;
};

// Runs everything at once on the calling thread.
class InlineTaskRunner : public TaskRunner {
public:
    void Run(std::function<void()> work, std::function<void()> done) override
    {
        try {
            work();
        } catch (...) {
            done();
            throw;
        }
        done();
    }
    void Post(std::function<void()> f) override { f(); }
    bool Call(const std::function<void()>& f, const std::atomic<bool>& abandon) override
    {
        if (abandon)
            return false;
        f();
        return true;
    }
};

} // namespace nurivox
