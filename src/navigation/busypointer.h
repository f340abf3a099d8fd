#pragma once

#include "ui/ui.h"

#include <atomic>
#include <memory>
#include <utility>

namespace nurivox {

// The busy pointer while a command runs, whichever way it ends; a command
// whose page is made off the event loop keeps it until the page is done.
// Once the reader has let go of its screen (the program closes), a command
// that ends no longer touches it.
class BusyPointer {
public:
    BusyPointer(Ui& ui, std::shared_ptr<const std::atomic<bool>> attached) : m_ui(&ui), m_attached(std::move(attached))
    {
        m_ui->SetBusy(true);
    }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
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

} // namespace nurivox
