/*
 * Parameterised gtest suites pin down the morphology helpers against corpus data.
 * PartOfSpeechWords and FeatureWords turn tags into plain words. ParseMorphology and SplitWritten
 * turn a morphology line into prefix, stem and suffix segments and give each its share of the
 * written word. RootInStem tests a root against a stem, and BareLetters strips a word to its
 * letters. The Segments cases call ParseMorphology and then SplitWritten on the same list and read
 * the forms only afterwards, so the split must come second. Each case struct has a PrintTo so a
 * failing case is named by its token, line or root.
 */
#include "qtprinters.h"

#include "wordstudy/morphology.h"

#include <gtest/gtest.h>

using namespace nurivox::wordstudy;

namespace {

// One tag and the words it should give; an empty words means the tag should give no words at all,
// as for the LEM: and ROOT: tokens.
struct WordsCase {
    const char* token;
    const char* words; // joined by ", "
};

// Found by argument-dependent lookup, this makes gtest show a failing case by its token instead of
// the struct's bytes.
void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.token;
}

class PartsOfSpeech : public ::testing::TestWithParam<WordsCase> { };

TEST_P(PartsOfSpeech, AreNamedInPlainWords)
{
    // A tag that is not known, like XYZ, is expected back as it stands.
    EXPECT_EQ(PartOfSpeechWords(QLatin1String(GetParam().token)), QString::fromUtf8(GetParam().words));
}

// Every tag the corpus' morphology uses on a stem or in a prefix or suffix.
INSTANTIATE_TEST_SUITE_P(EveryTagOfTheCorpus, PartsOfSpeech,
    ::testing::Values(WordsCase {"N", "noun"}, WordsCase {"PN", "proper noun"}, WordsCase {"ADJ", "adjective"},
        WordsCase {"IMPN", "imperative verbal noun"}, WordsCase {"PRON", "personal pronoun"}, WordsCase {"DEM", "demonstrative pronoun"},
        WordsCase {"REL", "relative pronoun"}, WordsCase {"T", "time adverb"}, WordsCase {"LOC", "location adverb"},
        WordsCase {"V", "verb"}, WordsCase {"P", "preposition"}, WordsCase {"EMPH", "emphatic particle"},
        WordsCase {"IMPV", "imperative particle"}, WordsCase {"PRP", "particle of purpose"}, WordsCase {"CONJ", "conjunction"},
        WordsCase {"SUB", "subordinating conjunction"}, WordsCase {"ACC", "accusative particle"}, WordsCase {"AMD", "amendment particle"},
        WordsCase {"ANS", "answer particle"}, WordsCase {"AVR", "aversion particle"}, WordsCase {"CAUS", "particle of cause"},
        WordsCase {"CERT", "particle of certainty"}, WordsCase {"CIRC", "circumstantial particle"},
        WordsCase {"COM", "comitative particle"}, WordsCase {"COND", "conditional particle"}, WordsCase {"EQ", "equalization particle"},
        WordsCase {"EXH", "exhortation particle"}, WordsCase {"EXL", "explanation particle"}, WordsCase {"EXP", "exceptive particle"},
        WordsCase {"FUT", "future particle"}, WordsCase {"INC", "inceptive particle"}, WordsCase {"INT", "particle of interpretation"},
        WordsCase {"INTG", "interrogative particle"}, WordsCase {"NEG", "negative particle"}, WordsCase {"PREV", "preventive particle"},
        WordsCase {"PRO", "prohibition particle"}, WordsCase {"REM", "resumption particle"}, WordsCase {"RES", "restriction particle"},
        WordsCase {"RET", "retraction particle"}, WordsCase {"RSLT", "result particle"}, WordsCase {"SUP", "supplemental particle"},
        WordsCase {"SUR", "surprise particle"}, WordsCase {"VOC", "vocative particle"}, WordsCase {"INL", "Quranic initials"},
        WordsCase {"DET", "definite article"}, WordsCase {"ATT", "particle of attention"}, WordsCase {"XYZ", "XYZ"}));

class Features : public ::testing::TestWithParam<WordsCase> { };

TEST_P(Features, AreNamedInPlainWords)
{
    // FeatureWords gives a list, which is joined here to match the case. A composite like 3MS
    // splits into person, gender and number in that order, a bracketed numeral becomes a form, and
    // an unknown numeral such as (XIII) comes back as written.
    EXPECT_EQ(FeatureWords(QLatin1String(GetParam().token)).join(QStringLiteral(", ")), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(Cases, Features,
    ::testing::Values(WordsCase {"3MS", "third person, masculine, singular"}, WordsCase {"2FP", "second person, feminine, plural"},
        WordsCase {"1S", "first person, singular"}, WordsCase {"MD", "masculine, dual"}, WordsCase {"F", "feminine"},
        WordsCase {"P", "plural"}, WordsCase {"3D", "third person, dual"}, WordsCase {"(I)", "form I"}, WordsCase {"(IV)", "form IV"},
        WordsCase {"(X)", "form X"}, WordsCase {"(XII)", "form XII"}, WordsCase {"PERF", "perfect"}, WordsCase {"IMPF", "imperfect"},
        WordsCase {"IMPV", "imperative"}, WordsCase {"PASS", "passive"}, WordsCase {"NOM", "nominative"}, WordsCase {"ACC", "accusative"},
        WordsCase {"GEN", "genitive"}, WordsCase {"INDEF", "indefinite"}, WordsCase {"MOOD:JUS", "jussive mood"},
        WordsCase {"MOOD:SUBJ", "subjunctive mood"}, WordsCase {"VN", "verbal noun"}, WordsCase {"SP:<in~", "inna and her sisters"},
        WordsCase {"LEM:{som", ""}, WordsCase {"ROOT:smw", ""}, WordsCase {"(XIII)", "(XIII)"}));

// A line's segments as "kind tag form | part of speech | features" lines.
QString described(const QString& written, const QString& line, bool* found)
{
    // The forms read below are those present after SplitWritten has run on the parsed list; found
    // records its return.
    QList<Segment> segments = ParseMorphology(line);
    *found = SplitWritten(written, segments);
    QStringList out;
    for (const Segment& s : segments) {
        // Any kind that is neither Prefix nor Stem prints as suffix.
        const char* kind = s.kind == Segment::Kind::Prefix ? "prefix" : s.kind == Segment::Kind::Stem ? "stem" : "suffix";
        // Features are joined by a bare comma and empty fields are kept. So a prefix line ends in
        // "| ", and a stem with an empty form, like the second stem of the fused P and REL case,
        // prints two spaces before its bar.
        out << QStringLiteral("%1 %2 %3 | %4 | %5").arg(QLatin1String(kind), s.tag, s.form, s.partOfSpeech, s.features.join(u','));
    }
    // Joined without a trailing newline, matching the expected strings.
    return out.join(u'\n');
}

// written is the word as spelled, line its morphology entry, segments the expected output of
// described and found the expected return of SplitWritten.
struct SplitCase {
    const char* written;
    const char* line;
    const char* segments;
    bool found;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.line;
}

class Segments : public ::testing::TestWithParam<SplitCase> { };

TEST_P(Segments, TakeTheirWrittenLetters)
{
    bool found = false;
    EXPECT_EQ(described(QString::fromUtf8(GetParam().written), QString::fromUtf8(GetParam().line), &found),
        QString::fromUtf8(GetParam().segments));
    // Checked apart from the segments, so a wrong flag and a wrong split each fail on their own.
    EXPECT_EQ(found, GetParam().found);
}

// A prefix tag such as f:REM+ or l:EMPH+ takes its words from the part after the colon. In the ACT
// PCPL cases the part of speech reads active participle, while ACT and PCPL add no feature.
INSTANTIATE_TEST_SUITE_P(Cases, Segments,
    ::testing::Values(SplitCase {"بِسْمِ", "bi+ POS:N LEM:{som ROOT:smw M GEN",
                          "prefix bi+ بِ | preposition | \nstem N سْمِ | noun | masculine,genitive", true},
        SplitCase {"ٱللَّهِ", "POS:PN LEM:{ll~ah ROOT:Alh GEN", "stem PN ٱللَّهِ | proper noun | genitive", true},
        SplitCase {"ٱلْمُسْتَقِيمَ", "Al+ POS:ADJ ACT PCPL (X) LEM:m~usotaqiym ROOT:qwm M ACC",
            "prefix Al+ ٱلْ | definite article | \nstem ADJ مُسْتَقِيمَ | active participle | form X,masculine,accusative", true},
        SplitCase {"فَأَزَلَّهُمَا", "f:REM+ POS:V PERF (IV) LEM:>azal~a ROOT:zll 3MS PRON:3D",
            "prefix f:REM+ فَ | resumption particle | \nstem V أَزَلَّ | verb | perfect,form IV,third person,masculine,singular\n"
            "suffix PRON:3D هُمَا | personal pronoun | third person,dual",
            true},
        // the alif of the article falls after the preposition li
        SplitCase {"لِّلْمُتَّقِينَ", "l:P+ Al+ POS:N ACT PCPL (VIII) LEM:mut~aqiyn ROOT:wqy MP GEN",
            "prefix l:P+ لِّ | preposition | \nprefix Al+ لْ | definite article | \n"
            "stem N مُتَّقِينَ | active participle | form VIII,masculine,plural,genitive",
            true},
        SplitCase {"وَلَتَجِدَنَّهُمْ", "w:REM+ l:EMPH+ POS:V IMPF LEM:wajada ROOT:wjd 2MS +n:EMPH PRON:3MP",
            "prefix w:REM+ وَ | resumption particle | \nprefix l:EMPH+ لَ | emphatic particle | \n"
            "stem V تَجِدَ | verb | imperfect,second person,masculine,singular\nsuffix +n:EMPH نَّ | emphatic particle | \n"
            "suffix PRON:3MP هُمْ | personal pronoun | third person,masculine,plural",
            true},
        // two fused stems: the first takes the letters
        SplitCase {"مِمَّا", "POS:P LEM:min POS:REL LEM:maA", "stem P مِمَّا | preposition | \nstem REL  | relative pronoun | ", true},
        // a word whose letters do not show its prefix keeps the usual spelling and says so
        SplitCase {"سَلَٰمٌ", "bi+ POS:N LEM:sala`m ROOT:slm M INDEF NOM",
            "prefix bi+ بِ | preposition | \nstem N سَلَٰمٌ | noun | masculine,indefinite,nominative", false}));

// root is given in bare letters, stem with its marks, and in is the expected answer of RootInStem.
struct RootCase {
    const char* root;
    const char* stem;
    bool in;
};

void PrintTo(const RootCase& c, std::ostream* os)
{
    *os << c.root << " in " << c.stem;
}

class Roots : public ::testing::TestWithParam<RootCase> { };

TEST_P(Roots, StandInTheStemWithWeakAndDoubledRadicalsOptional)
{
    EXPECT_EQ(RootInStem(QString::fromUtf8(GetParam().root), QString::fromUtf8(GetParam().stem)), GetParam().in);
}

// The last two cases bound the match: a stem with a different final radical and one holding the
// root's letters in reverse order both fail.
INSTANTIATE_TEST_SUITE_P(Cases, Roots,
    ::testing::Values(RootCase {"سمو", "سْمِ", true}, // the weak waw falls
        RootCase {"اله", "ٱللَّهِ", true}, // the hamza radical on a wasla
        RootCase {"ربب", "رَبِّ", true}, // the doubled radical under a shadda
        RootCase {"قول", "قَالَ", true}, // waw turned alif
        RootCase {"سءل", "يَسْـَٔلُونَكَ", true}, // the hamza on a tatweel, a mark
        RootCase {"رحم", "رَحِيمِ", true}, RootCase {"رحم", "رَحِيلِ", false}, RootCase {"كتب", "بَتَكَ", false}));

TEST(BareLetters, DropMarksAndFoldAlifs)
{
    EXPECT_EQ(BareLetters(QStringLiteral("ٱلرَّحْمَٰنِ")), QStringLiteral("الرحمن"));
    // Alif forms fold to a bare alif and alif maqsura folds to ya. A tatweel carrying a hamza
    // drops as a mark, while a hamza written on its own stays as a letter.
    EXPECT_EQ(BareLetters(QStringLiteral("إِنَّ أَنۢبِـُٔونِى عَلَىٰٓ ءَامَنُوا۟")), QStringLiteral("انانبونيعليءامنوا"));
    EXPECT_EQ(BareLetters(QStringLiteral("إِلْ يَاسِينَ")), QStringLiteral("الياسين")); // the space too
}

} // namespace
