// The quick case-insensitive replace for ASCII keywords against QString's own
// replace, on texts full of the characters where folding is unusual.
#include "platform/runtime/runtime.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using nurivox::runtime::NoCaseReplacer;

namespace {

QString qtReplace(const QString& text, const QString& find, const QString& replacement)
{
    QString result = text;
    return result.replace(find, replacement, Qt::CaseInsensitive);
}

TEST(NoCaseReplacer, FindsWhatQStringFindsOnUnusualFolding)
{
    // ASCII letters of both cases and the characters beyond ASCII that fold
    // to some of them (KELVIN SIGN, LONG S, dotted and dotless I, the
    // ANGSTROM SIGN), Arabic, a surrogate pair and lone surrogates.
    const QString alphabet
        = QString::fromUtf16(u"kKsStThHeEiI aA1\u212A\u017F\u0130\u0131\u212B\u00E5\u0627\u0644\u0647\U0001F600\xD800\xDC00");
    QRandomGenerator random(7);
    const auto pick = [&](int size) {
        QString s;
        for (int i = 0; i < size; ++i)
            s += alphabet.at(random.bounded(alphabet.size()));
        return s;
    };
    const QString asciiLetters = QStringLiteral("kKsStThHeEiI aA1");
    int replaced = 0;
    for (int round = 0; round < 3000; ++round) {
        QString find;
        const int size = 1 + random.bounded(3);
        for (int i = 0; i < size; ++i)
            find += asciiLetters.at(random.bounded(asciiLetters.size()));
        if (round % 10 == 0)
            find = pick(size); // beyond ASCII: the general search
        const QString text = pick(random.bounded(40));
        const QString expected = qtReplace(text, find, QStringLiteral("<B>") + find + QStringLiteral("</B>"));
        ASSERT_EQ(NoCaseReplacer(find, QStringLiteral("<B>") + find + QStringLiteral("</B>")).apply(text), expected)
            << "find " << find.toStdString() << " in " << text.toStdString();
        replaced += expected != text;
    }
    EXPECT_GT(replaced, 500) << "the texts hold the keywords often enough to test the replacing";
}

TEST(NoCaseReplacer, Cases)
{
    const struct {
        const char16_t* text;
        const char16_t* find;
        const char16_t* expected;
    } cases[] = {
        {u"The theme", u"the", u"[the] [the]me"},
        {u"aaaa", u"aa", u"[aa][aa]"}, // no match inside a replaced one
        {u"\u212Aelvin", u"k", u"[k]elvin"}, // KELVIN SIGN folds to k
        {u"nothing here", u"xyz", u"nothing here"},
        {u"", u"a", u""},
        {u"abc", u"", u"abc"},
        {u"الله أكبر", u"الله", u"[الله] أكبر"},
    };
    for (const auto& c : cases) {
        const QString find = QString::fromUtf16(c.find);
        EXPECT_EQ(NoCaseReplacer(find, u'[' + find + u']').apply(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
