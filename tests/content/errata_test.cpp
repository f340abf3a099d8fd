// The builder's mending of letters the sources lost.
#include "qtprinters.h"

#include "errata.h"

#include "platform/error/error.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nurivox::tools;

namespace {

TEST(Errata, ReferencesThatLostTheirAmpersandAndHashAreDecoded)
{
    struct Case {
        const char* source;
        const char* decoded;
    };
    for (const Case c : {
             Case {"দারিদ্রে?480; কারণে", "দারিদ্রের কারণে"}, // "&#2" lost: U+09B0
             Case {"সামর্থ?2480;য়েছে", "সামর্থরয়েছে"}, // "&#" lost
             Case {"a?233;b", "a?233;b"}, // three digits name a Bengali letter only
             Case {"a?0065;b", "a?0065;b"}, // nor is plain ASCII taken for a lost reference
             Case {"what?1234 then", "what?1234 then"}, // no semicolon, no reference
             Case {"ketahui?124) Allah", "ketahui?124) Allah"},
             Case {"Is it?", "Is it?"},
         }) {
        EXPECT_EQ(DecodeLostReferences(QString::fromUtf8(c.source)), QString::fromUtf8(c.decoded)) << c.source;
    }
}

QJsonArray chapters(const QList<int>& ayahs)
{
    QJsonArray list;
    for (int n : ayahs) {
        QJsonArray verses;
        for (int i = 0; i < n; ++i)
            verses.append(QJsonObject());
        list.append(QJsonObject {{QStringLiteral("verses"), verses}});
    }
    return list;
}

TEST(Errata, TheTableMendsItsRowAndARowThatChangedFailsTheBuild)
{
    // French 5:106 and 9:71 in a source of nine surahs of 120 ayahs each.
    const QJsonArray nine = chapters(QList<int>(9, 120));
    QStringList texts(9 * 120, QStringLiteral("la Salât"));
    texts[4 * 120 + 105] = QStringLiteral("après la Sal?t, puis");
    texts[8 * 120 + 70] = QStringLiteral("accomplissent la ?alât, acquittent");
    MendErrata(QStringLiteral("quran_fr.json"), nine, texts);
    EXPECT_EQ(texts[4 * 120 + 105], QStringLiteral("après la Salât, puis"));
    EXPECT_EQ(texts[8 * 120 + 70], QStringLiteral("accomplissent la Salât, acquittent"));

    QStringList changed(9 * 120, QStringLiteral("la Salât"));
    try {
        MendErrata(QStringLiteral("quran_fr.json"), nine, changed);
        FAIL() << "a row without its broken text was let through";
    } catch (const nurivox::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("quran_fr.json 5:106 no longer holds \"la Sal?t\""))) << e.message().toStdString();
    }

    // Other sources are only decoded.
    QStringList other {QStringLiteral("a?2480;b")};
    MendErrata(QStringLiteral("quran_en.json"), chapters({1}), other);
    EXPECT_EQ(other.first(), QStringLiteral("a\u09B0b"));
}

} // namespace
