#include "arabictext.h"

#include <QHash>

namespace nurivox::tools {

namespace {

const QHash<QChar, QChar>& buckwalterTable()
{
    static const QHash<QChar, QChar> table = {
        {u'\'', QChar(0x0621)},
        {u'|', QChar(0x0622)},
        {u'>', QChar(0x0623)},
        {u'&', QChar(0x0624)},
        {u'<', QChar(0x0625)},
        {u'}', QChar(0x0626)},
        {u'A', QChar(0x0627)},
        {u'b', QChar(0x0628)},
        {u'p', QChar(0x0629)},
        {u't', QChar(0x062A)},
        {u'v', QChar(0x062B)},
        {u'j', QChar(0x062C)},
        {u'H', QChar(0x062D)},
        {u'x', QChar(0x062E)},
        {u'd', QChar(0x062F)},
        {u'*', QChar(0x0630)},
        {u'r', QChar(0x0631)},
        {u'z', QChar(0x0632)},
        {u's', QChar(0x0633)},
        {u'$', QChar(0x0634)},
        {u'S', QChar(0x0635)},
        {u'D', QChar(0x0636)},
        {u'T', QChar(0x0637)},
        {u'Z', QChar(0x0638)},
        {u'E', QChar(0x0639)},
        {u'g', QChar(0x063A)},
        {u'_', QChar(0x0640)},
        {u'f', QChar(0x0641)},
        {u'q', QChar(0x0642)},
        {u'k', QChar(0x0643)},
        {u'l', QChar(0x0644)},
        {u'm', QChar(0x0645)},
        {u'n', QChar(0x0646)},
        {u'h', QChar(0x0647)},
        {u'w', QChar(0x0648)},
        {u'Y', QChar(0x0649)},
        {u'y', QChar(0x064A)},
        {u'F', QChar(0x064B)},
        {u'N', QChar(0x064C)},
        {u'K', QChar(0x064D)},
        {u'a', QChar(0x064E)},
        {u'u', QChar(0x064F)},
        {u'i', QChar(0x0650)},
        {u'~', QChar(0x0651)},
        {u'o', QChar(0x0652)},
        {u'^', QChar(0x0653)},
        {u'#', QChar(0x0654)},
        {u'`', QChar(0x0670)},
        {u'{', QChar(0x0671)},
        {u':', QChar(0x06DC)},
        {u'@', QChar(0x06DF)},
        {u'"', QChar(0x06E0)},
        {u'[', QChar(0x06E2)},
        {u';', QChar(0x06E3)},
        {u',', QChar(0x06E5)},
        {u'.', QChar(0x06E6)},
        {u'!', QChar(0x06E8)},
        {u'-', QChar(0x06EA)},
        {u'+', QChar(0x06EB)},
        {u'%', QChar(0x06EC)},
        {u']', QChar(0x06ED)},
    };
    return table;
}

bool isArabicScript(char16_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF)
        || (c >= 0xFE70 && c <= 0xFEFF);
}

constexpr char16_t Tatweel = 0x0640;
constexpr char16_t HamzaAbove = 0x0654;
constexpr char16_t HamzaBelow = 0x0655;

// Marks and signs the plain text leaves out.
bool isDroppedArabic(QChar c)
{
    const char16_t u = c.unicode();
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
        return true;
    return u == Tatweel || u == 0x06DD || u == 0x06DE || u == 0x06E5 || u == 0x06E6 || u == 0x06E9;
}

QString collapseBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ' && (out.isEmpty() || out.back() == u' '))
            continue;
        out += c;
    }
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

QString plainArabic(const QString& text, bool foldForSearch)
{
    QString out;
    out.reserve(text.size());
    bool afterTatweel = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!isArabicScript(u)) {
            afterTatweel = false;
            out += c;
            continue;
        }
        if (u == Tatweel) {
            afterTatweel = true;
            continue;
        }
        if ((u == HamzaAbove || u == HamzaBelow) && afterTatweel) {
            out += QChar(0x0621);
            afterTatweel = false;
            continue;
        }
        if (isDroppedArabic(c))
            continue; // marks between a tatweel and its hamza keep afterTatweel
        afterTatweel = false;
        // Alef wasla always, and in the searchable form the hamzated alefs, become a plain alef.
        if (u == 0x0671 || (foldForSearch && (u == 0x0622 || u == 0x0623 || u == 0x0625)))
            out += QChar(0x0627);
        else if (foldForSearch && u == 0x0649)
            out += QChar(0x064A);
        else
            out += c;
    }
    return out;
}

} // namespace

QString fromBuckwalter(const QString& transliteration)
{
    const auto& table = buckwalterTable();
    QString out;
    out.reserve(transliteration.size());
    for (QChar c : transliteration) {
        if (c.isDigit())
            continue;
        out += table.value(c, c);
    }
    return out;
}

QString simpleArabic(const QString& text)
{
    return collapseBlanks(plainArabic(text, false));
}

QString searchForm(const QString& text)
{
    const QString arabic = plainArabic(text, true);
    // Only the other scripts are decomposed: decomposing Arabic would turn ؤ
    // and ئ into و and ي.
    QString out;
    out.reserve(arabic.size());
    qsizetype i = 0;
    while (i < arabic.size()) {
        qsizetype j = i;
        while (j < arabic.size() && !isArabicScript(arabic[j].unicode()))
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
        while (j < arabic.size() && isArabicScript(arabic[j].unicode()))
            out += arabic[j++];
        i = j;
    }
    return collapseBlanks(out);
}

} // namespace nurivox::tools
