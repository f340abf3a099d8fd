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

TEST(Buckwalter, GivesArabicLettersAndDropsHomographDigits)
{
    EXPECT_EQ(fromBuckwalter(QStringLiteral("rHm")), QStringLiteral("رحم"));
    EXPECT_EQ(simpleArabic(fromBuckwalter(QStringLiteral("{ll~ah"))), QStringLiteral("الله"));
    EXPECT_EQ(simpleArabic(fromBuckwalter(QStringLiteral("EaAd2"))), QStringLiteral("عاد"));
    EXPECT_EQ(fromBuckwalter(QStringLiteral("<isoraA}iyl")), QStringLiteral("إِسْرَائِيل"));
}

} // namespace
