#pragma once

#include "content/contentstore.h"
#include "import/textimport.h"
#include "ui/ui.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nurivox {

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
