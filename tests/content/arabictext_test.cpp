#include "arabictext.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace nurivox::tools;

namespace {

struct FormCase {
    const char* text;
    const char* simple; // simpleArabic
    const char* search; // searchForm
};

void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.text;
}

class TextForms : public ::testing::TestWithParam<FormCase> { };

TEST_P(TextForms, FollowTheDocumentedRules)
{
    EXPECT_EQ(simpleArabic(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().simple));
    EXPECT_EQ(searchForm(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().search));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextForms,
    ::testing::Values(
        // harakat, dagger alef and wasla
        FormCase {"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", "بسم الله الرحمن الرحيم", "بسم الله الرحمن الرحيم"},
        // hamza forms stay in the plain text and fold for search; ؤ and ئ never fold
        FormCase {"أَنزَلَ إِلَيْكَ ءَامَنُوا۟ يُؤْمِنُونَ", "أنزل إليك ءامنوا يؤمنون", "انزل اليك ءامنوا يؤمنون"},
        FormCase {"عَلَىٰ هُدًى", "على هدى", "علي هدي"},
        // a pause mark standing alone leaves no double blank; a hamza on a tatweel stays a hamza
        FormCase {"يَسْـَٔلُونَكَ ۖ قُلْ", "يسءلونك قل", "يسءلونك قل"},
        // Latin and Cyrillic lose their diacritics only when searching; case stays
        FormCase {"Raḥmān", "Raḥmān", "Rahman"}, FormCase {"Ёлка Милостивый", "Ёлка Милостивый", "Елка Милостивый"},
        FormCase {"اللہ کے نام سے", "اللہ کے نام سے", "اللہ کے نام سے"}));

struct BuckwalterCase {
    const char* transliteration;
    const char* arabic;
};

void PrintTo(const BuckwalterCase& c, std::ostream* os)
{
    *os << c.transliteration;
}

class BuckwalterTable : public ::testing::TestWithParam<BuckwalterCase> { };

TEST_P(BuckwalterTable, GivesEveryLetterAndMark)
{
    EXPECT_EQ(fromBuckwalter(QString::fromUtf8(GetParam().transliteration)), QString::fromUtf8(GetParam().arabic));
}

// Each letter and mark of the extended table at least once, as the corpus'
// lemmas and roots use them.
INSTANTIATE_TEST_SUITE_P(Cases, BuckwalterTable,
    ::testing::Values(BuckwalterCase {"'|>&<}A", "ءآأؤإئا"}, BuckwalterCase {"bptvjHxd*", "بةتثجحخدذ"},
        BuckwalterCase {"rzs$SDTZEg", "رزسشصضطظعغ"}, BuckwalterCase {"_fqklmnhwYy", "ـفقكلمنهوىي"},
        // the harakat, tanwin, shadda, sukun, madda, hamza above, dagger alif and wasla
        BuckwalterCase {"FNKaui~o^#`{", "\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0653\u0654\u0670\u0671"},
        // the Quranic small letters and pause signs
        BuckwalterCase {":@\"[;,.!-+%]", "\u06DC\u06DF\u06E0\u06E2\u06E3\u06E5\u06E6\u06E8\u06EA\u06EB\u06EC\u06ED"},
        // lemmas and roots of the corpus
        BuckwalterCase {"{ll~ah", "\u0671\u0644\u0644\u0651\u064E\u0647"}, BuckwalterCase {"{som", "ٱسْم"},
        BuckwalterCase {"r~aHoma`n", "\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646"}, BuckwalterCase {"A^dam", "ا\u0653دَم"},
        BuckwalterCase {">an[ba>a", "أَن\u06E2بَأَ"}, BuckwalterCase {"haA^&um", "هَا\u0653ؤُم"}, BuckwalterCase {"Alh", "اله"},
        BuckwalterCase {"smw", "سمو"}, BuckwalterCase {"EaAd2", "عَاد"}));

TEST(Buckwalter, GivesArabicLettersAndDropsHomographDigits)
{
    EXPECT_EQ(fromBuckwalter(QStringLiteral("rHm")), QStringLiteral("رحم"));
    EXPECT_EQ(simpleArabic(fromBuckwalter(QStringLiteral("{ll~ah"))), QStringLiteral("الله"));
    EXPECT_EQ(simpleArabic(fromBuckwalter(QStringLiteral("EaAd2"))), QStringLiteral("عاد"));
    EXPECT_EQ(fromBuckwalter(QStringLiteral("<isoraA}iyl")), QStringLiteral("إِسْرَائِيل"));
}

} // namespace
