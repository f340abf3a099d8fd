#pragma once

#include <QString>

#include <utility>

namespace nurivox {

// A text the core shows, in two forms: its own words, which the event lines
// print whatever the window speaks, and the same in the reader's language,
// which a screen shows (Qt's translation of them: the same words where no
// translator is installed, as in nurivox-cli and the tests). Names and
// numbers go into both forms alike.
class TranslatedText {
public:
    TranslatedText() = default;
    // Words that have no translation (a name, a failure's message): both forms alike.
    explicit TranslatedText(const QString& words) : m_text(words), m_translated(words) { }

    // source in the context, as lupdate finds it in the calls.
    static TranslatedText translate(const char* context, const char* source);

    TranslatedText arg(const QString& value) const;
    // Both at once, as QString::arg(a, b): a %2 in the first is not filled in.
    TranslatedText arg(const QString& first, const QString& second) const;
    TranslatedText arg(qint64 value) const;

    // The core's own words, and the words in the reader's language.
    const QString& text() const { return m_text; }
    const QString& translated() const { return m_translated; }
    bool isEmpty() const { return m_text.isEmpty(); }

    friend TranslatedText operator+(const TranslatedText& a, const TranslatedText& b)
    {
        return TranslatedText(a.m_text + b.m_text, a.m_translated + b.m_translated);
    }
    // Words that are the same in every language (spacing, line breaks, numbers) before or after.
    friend TranslatedText operator+(const TranslatedText& a, const QString& b) { return a + TranslatedText(b); }
    friend TranslatedText operator+(const QString& a, const TranslatedText& b) { return TranslatedText(a) + b; }

private:
    TranslatedText(QString text, QString translated) : m_text(std::move(text)), m_translated(std::move(translated)) { }

    QString m_text;
    QString m_translated;
};

} // namespace nurivox
