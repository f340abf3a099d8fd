// The Go-to box's places, against the demo folder's 114 surah names.
#include "command/goto.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// SurahNo and TotalAyahs come back from Field as doubles and are cast to int. The rows are in
// SurahNo order, so index i holds surah i+1.
QList<SurahName> demoSurahs()
{
    db::Connection connection(QStringLiteral(NURIVOX_DEMO_DIR "/DIC.DAT"));
    db::Recordset rows;
    rows.Open(QStringLiteral("SELECT SurahNo, Surah, TotalAyahs FROM MD_Surah_TAB ORDER BY SurahNo"), connection);
    QList<SurahName> surahs;
    for (; !rows.Eof(); rows.MoveNext())
        surahs.append({static_cast<int>(rows.Field(0).toDouble()), rows.Field(1).toString(), static_cast<int>(rows.Field(2).toDouble())});
    return surahs;
}

TEST(GoTo, ReadsNumbersAndNamesSpeltLoosely)
{
    const QList<SurahName> surahs = demoSurahs();
    ASSERT_EQ(surahs.size(), 114);
    struct Case {
        const char* typed;
        int surah;
        int ayah;
    };
    // A surah alone goes to its first ayah, as "2" gives 2:1. Spaces, colons, Arabic-Indic digits
    // and loose spellings of a name must all reach the same place.
    for (const Case& c : {Case {"2:255", 2, 255}, Case {" 2 : 255 ", 2, 255}, Case {"2", 2, 1}, Case {"2 255", 2, 255},
             Case {"114", 114, 1}, Case {"Al-Baqarah", 2, 1}, Case {"baqara", 2, 1}, Case {"Baqarah 255", 2, 255}, Case {"al kahf", 18, 1},
             Case {"Kahf:10", 18, 10}, Case {"kahaf 10", 18, 10}, Case {"ash shams", 91, 1}, Case {"shams", 91, 1}, Case {"yasin", 36, 1},
             Case {"Ya-Sin 1", 36, 1}, Case {"الكهف", 18, 1}, Case {"كهف 10", 18, 10}, Case {"البقرة:٢٥٥", 2, 255}, Case {"١٨:١٠", 18, 10},
             // Urdu writes the names with its own kaf, ha and ya.
             Case {"الکہف 10", 18, 10}, Case {"البقرہ", 2, 1}, Case {"fatiha", 1, 1}, Case {"ikhlas", 112, 1}}) {
        SCOPED_TRACE(c.typed);
        if (c.surah < 0) {
            EXPECT_THROW(ParseGoTo(QString::fromUtf8(c.typed), surahs), Error);
            continue;
        }
        // A thrown Error becomes a failure that shows ParseGoTo's message, and the loop moves on
        // to the next case.
        try {
            const GoToPlace place = ParseGoTo(QString::fromUtf8(c.typed), surahs);
            EXPECT_EQ(place.surah, c.surah);
            EXPECT_EQ(place.ayah, c.ayah);
        } catch (const Error& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

TEST(GoTo, ReadsAPageOfTheMushaf)
{
    const QList<SurahName> surahs = demoSurahs();
    for (const auto& [typed, page] :
        {std::pair {"p 50", 50}, std::pair {"P.50", 50}, std::pair {"page 604", 604}, std::pair {"pg 1", 1}, std::pair {"p ٥٠", 50}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(ParseGoTo(QString::fromUtf8(typed), surahs).page, page);
    }
    // A bare number is read as a surah, and a page of 0 means no page was named.
    EXPECT_EQ(ParseGoTo(QStringLiteral("2"), surahs).page, 0) << "a surah is no page";
}

TEST(GoTo, SaysWhyATextNamesNoPlace)
{
    const QList<SurahName> surahs = demoSurahs();
    struct Case {
        const char* typed;
        const char* why;
    };
    // Each text must be rejected as BadValue. The reason only has to appear within the message, so
    // "1:0" checks just "has 7 ayahs", and an out-of-range number such as 99999999 is still
    // reported as no such surah.
    for (const Case& c : {Case {"115", "the Quran has no surah 115"}, Case {"0", "the Quran has no surah 0"},
             Case {"2:287", "البقرة - Al-Baqarah has 286 ayahs"}, Case {"1:0", "has 7 ayahs"}, Case {"", "it names no surah"},
             Case {":5", "it names no surah"}, Case {"qwxz", "no surah has that name"}, Case {"99999999:1", "the Quran has no surah"},
             Case {"p 605", "the mushaf has pages 1 to 604"}, Case {"page 0", "the mushaf has pages 1 to 604"}}) {
        SCOPED_TRACE(c.typed);
        try {
            ParseGoTo(QString::fromUtf8(c.typed), surahs);
            ADD_FAILURE() << "taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.why))) << e.message().toStdString();
        }
    }
}

} // namespace
