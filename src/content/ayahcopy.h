#pragma once

#include "content/contentstore.h"
#include "ui/ui.h"

#include <QString>
#include <QStringList>

namespace nurivox {

// A copy of ayahs with their reference, as plain text and as HTML.
class AyahCopy {
public:
    explicit AyahCopy(ContentStore& content) : m_content(content) { }
    // The screen whose clipboard gets the copies; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // The plain text and HTML a copy puts on the clipboard.
    struct Copy {
        QString plain;
        QString html;
    };
    // The ayahs whose table ids (AyahRefs) are ayahRefs, each once, in Quran
    // order: each ayah's switched-on texts in their rows' order, a blank line
    // between ayahs, and one reference line for them all ("Al-Baqarah
    // 2:255-257", or from one surah to another). Error(BadValue) for an ayah
    // the Quran does not have, or for none.
    Copy Make(const QStringList& ayahRefs);

    // Make's copy put on the screen's clipboard (Reader::CopyAyahs).
    void ToClipboard(const QStringList& ayahRefs);
    void ToClipboard(const QString& ayahRef) { ToClipboard(QStringList {ayahRef}); }

private:
    // "Al-Baqarah 2:255-257" for the first and last of the ayahs.
    QString reference(std::pair<int, int> first, std::pair<int, int> last, bool several);

    ContentStore& m_content;
    Ui* m_ui = nullptr;
};

} // namespace nurivox
