#include "arabicforms.h"

namespace nurivox::text {

namespace {

constexpr char16_t Tatweel = 0x0640;
constexpr char16_t HamzaAbove = 0x0654;
constexpr char16_t HamzaBelow = 0x0655;

// The plain form of the Arabic script in text, every other character kept,
// with the index each character of the form came from.
FoldedText plainArabic(const QString& text, bool foldForSearch)
{
    FoldedText out;
    out.text.reserve(text.size());
    out.from.reserve(static_cast<size_t>(text.size()));
    const auto put = [&](QChar c, qsizetype at) {
        out.text += c;
        out.from.push_back(at);
    };
    bool afterTatweel = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (!IsArabicScript(u)) {
            afterTatweel = false;
            put(c, i);
            continue;
        }
        if (u == Tatweel) {
            afterTatweel = true;
            continue;
        }
        if ((u == HamzaAbove || u == HamzaBelow) && afterTatweel) {
            put(QChar(0x0621), i);
            afterTatweel = false;
            continue;
        }
        if (IsDroppedArabic(c))
            continue; // marks between a tatweel and its hamza keep afterTatweel
        afterTatweel = false;
        // Alef wasla always, and in the searchable form the hamzated alefs, become a plain alef.
        if (u == 0x0671 || (foldForSearch && (u == 0x0622 || u == 0x0623 || u == 0x0625)))
            put(QChar(0x0627), i);
        else if (foldForSearch && u == 0x0649)
            put(QChar(0x064A), i);
        else
            put(c, i);
    }
    return out;
}

FoldedText collapseBlanks(const FoldedText& text)
{
    FoldedText out;
    out.text.reserve(text.text.size());
    out.from.reserve(text.from.size());
    for (qsizetype i = 0; i < text.text.size(); ++i) {
        const QChar c = text.text[i];
        if (c == u' ' && (out.text.isEmpty() || out.text.back() == u' '))
            continue;
        out.text += c;
        out.from.push_back(text.from[static_cast<size_t>(i)]);
    }
    while (out.text.endsWith(u' ')) {
        out.text.chop(1);
        out.from.pop_back();
    }
    return out;
}

} // namespace

bool IsArabicScript(char16_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDroppedArabic(QChar c)
{
    const char16_t u = c.unicode();
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
        return true;
    return u == Tatweel || u == 0x06DD || u == 0x06DE || u == 0x06E5 || u == 0x06E6 || u == 0x06E9;
}

QString SimpleArabic(const QString& text)
{
    return collapseBlanks(plainArabic(text, false)).text;
}

FoldedText ArabicSearchFormWithPlaces(const QString& text)
{
    return collapseBlanks(plainArabic(text, true));
}

QString SearchForm(const QString& text)
{
    const QString arabic = plainArabic(text, true).text;
    // Only the other scripts are decomposed: decomposing Arabic would turn ؤ
    // and ئ into و and ي.
    QString out;
    out.reserve(arabic.size());
    qsizetype i = 0;
    while (i < arabic.size()) {
        qsizetype j = i;
        while (j < arabic.size() && !IsArabicScript(arabic[j].unicode()))
            ++j;
        if (j > i) {
            const QString decomposed = arabic.mid(i, j - i).normalized(QString::NormalizationForm_D);
            QString stripped;
            stripped.reserve(decomposed.size());
            for (QChar c : decomposed) {
                // й is a letter of its own, not и with a diacritic.
                const bool shortI = c.unicode() == 0x0306 && !stripped.isEmpty()
                    && (stripped.back().unicode() == 0x0438 || stripped.back().unicode() == 0x0418);
                if (c.category() != QChar::Mark_NonSpacing || shortI)
                    stripped += c;
            }
            out += stripped.normalized(QString::NormalizationForm_C);
        }
        while (j < arabic.size() && IsArabicScript(arabic[j].unicode()))
            out += arabic[j++];
        i = j;
    }
    FoldedText folded;
    folded.text = out;
    folded.from.resize(static_cast<size_t>(out.size()));
    return collapseBlanks(folded).text;
}

} // namespace nurivox::text
