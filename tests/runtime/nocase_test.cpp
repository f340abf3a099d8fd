// The quick case-insensitive search for ASCII keywords against QString's own
// search, on texts full of the characters where folding is unusual; the
// places found are wrapped as they stand.
#include "platform/runtime/runtime.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using nurivox::runtime::NoCaseFinder;

namespace {

// Every place QString's case-insensitive search finds, leftmost first, wrapped.
QString qtWrap(const QString& text, const QString& find)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0; at = text.indexOf(find, copied, Qt::CaseInsensitive)) {
        result += text.mid(copied, at - copied) + u'[' + text.mid(at, find.size()) + u']';
        copied = at + find.size();
    }
    return result + text.mid(copied);
}

TEST(NoCaseFinder, FindsWhatQStringFindsOnUnusualFolding)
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
        const QString expected = qtWrap(text, find);
        ASSERT_EQ(NoCaseFinder(find).wrapEach(text, u"[", u"]"), expected) << "find " << find.toStdString() << " in " << text.toStdString();
        replaced += expected != text;
    }
    EXPECT_GT(replaced, 500) << "the texts hold the keywords often enough to test the replacing";
}

TEST(NoCaseFinder, WrapsEachPlaceAsItStands)
{
    const struct {
        const char16_t* text;
        const char16_t* find;
        const char16_t* expected;
    } cases[] = {
        {u"The theme", u"the", u"[The] [the]me"}, // the text's own letter case, not the keyword's
        {u"Mercy. mercy.", u"MERCY", u"[Mercy]. [mercy]."},
        {u"aaaa", u"aa", u"[aa][aa]"}, // no match inside a wrapped one
        {u"\u212Aelvin", u"k", u"[\u212A]elvin"}, // KELVIN SIGN folds to k and stays itself
        {u"İSTANBUL istanbul", u"istanbul", u"İSTANBUL [istanbul]"}, // beyond ASCII: QString's own folding
        {u"nothing here", u"xyz", u"nothing here"},
        {u"", u"a", u""},
        {u"abc", u"", u"abc"},
        {u"الله أكبر", u"الله", u"[الله] أكبر"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoCaseFinder(QString::fromUtf16(c.find)).wrapEach(QString::fromUtf16(c.text), u"[", u"]"), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
