#pragma once

#include "content/contentstore.h"
#include "import/textimport.h"
#include "ui/ui.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace nurivox {

class TaskRunner;

// How an import that ran away from the event loop ended.
struct ImportOutcome {
    enum class Result { Imported, Refused, Cancelled };
    Result result = Result::Refused;
    ImportReport report; // what came in, once Imported
    QString message; // why it was Refused
};

// An import running away from the event loop: Cancel stops it between lines
// or rows, and the folder is left as it was.
class ImportRun {
public:
    void Cancel() { m_cancel = true; }
    bool Cancelled() const { return m_cancel; }

private:
    friend class ImportedTexts;
    std::atomic<bool> m_cancel {false};
    ImportOutcome m_outcome;
};

// The translations and commentaries a user brings: each becomes a master of
// its type (ImportText), and is taken away again on the user's Yes.
class ImportedTexts {
public:
    explicit ImportedTexts(ContentStore& content) : m_content(content) { }
    // The screen the question is asked on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }
    // Run when the texts changed, for the control page to be shown again.
    void SetOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // The text the request names becomes a master of its type, listed on
    // the control page at once. Returns what came in.
    ImportReport Import(const TextImport& request);
    // The same on runner, on a connection of its own to the content, so that
    // the event loop goes on: progress is told on the event loop now and then,
    // done once it ended (after the control page was shown again, when it
    // came in). A refusal and a cancel change nothing.
    std::shared_ptr<ImportRun> Start(const TextImport& request, TaskRunner& runner, std::function<void(const ImportProgress&)> progress,
        std::function<void(const ImportOutcome&)> done);
    // The imported texts, by name.
    QStringList Names();
    // An imported text taken away with its rows, once the user answers Yes;
    // the control page shown again. Error(BadValue) for no imported text of that name.
    void Remove(const QString& name);

private:
    ContentStore& m_content;
    Ui* m_ui = nullptr;
    std::function<void()> m_changed;
};

} // namespace nurivox
