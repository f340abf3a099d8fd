#pragma once

#include "navigation/reader.h"
#include "ui/taskrunner.h"

// A reader on a program folder whose work runs at once, on the test's own
// thread, as nurivox-cli runs it: a command has finished when its call returns.
class TestReader {
public:
    explicit TestReader(nurivox::Ui& ui) : m_ui(ui) { }
    TestReader(const QString& folder, nurivox::Ui& ui) : m_ui(ui) { start(folder); }

    // The data steps of the start on folder, then the screen and the runners.
    void start(const QString& folder)
    {
        reader.Start(folder);
        reader.Attach(m_ui, m_runner, m_runner);
    }
    nurivox::Reader* operator->() { return &reader; }

    nurivox::Reader reader;

private:
    nurivox::Ui& m_ui;
    nurivox::InlineTaskRunner m_runner;
};
