// The word study service on the demo folder, and the alignment of every
// ayah's written words with the corpus' entries.
#include "qtprinters.h"

#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "wordstudy/wordstudy.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

#include <gtest/gtest.h>

using namespace nurivox;
using namespace nurivox::wordstudy;

namespace {

// Builds one Catalogue on the demo folder's DIC.DAT and one WordStudy over it for the whole suite;
// every TEST_F here shares them.
class DemoWords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_catalogue = std::make_unique<Catalogue>();
        s_catalogue->MainConnection = std::make_unique<db::Connection>(QStringLiteral(NURIVOX_DEMO_DIR "/DIC.DAT"));
        s_study = std::make_unique<WordStudy>(*s_catalogue);
    }
    static void TearDownTestSuite()
    {
        // The study is released before the catalogue it was built from.
        s_study.reset();
        s_catalogue.reset();
    }

    // How many lines of the corpus' morphology hold token (a lemma's homograph digit ignored).
    static int corpusCount(const QString& token)
    {
        // A file that does not open reads as empty and counts 0, besides failing the EXPECT.
        QFile f(QStringLiteral(NURIVOX_CORPUS_DIR "/morphology.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        static const QRegularExpression digits(QStringLiteral("\\d"));
        int n = 0;
        for (const QByteArray& line : f.readAll().split('\n')) {
            for (const QByteArray& t : line.split(' ')) {
                // Digits are stripped from each token, so a lemma token with a homograph digit
                // counts as the bare lemma; the break counts each line at most once.
                if (QString::fromUtf8(t).remove(digits) == token) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

    static std::unique_ptr<Catalogue> s_catalogue;
    static std::unique_ptr<WordStudy> s_study;
};
std::unique_ptr<Catalogue> DemoWords::s_catalogue;
std::unique_ptr<WordStudy> DemoWords::s_study;

TEST_F(DemoWords, TheFirstWordHasItsPrefixStemLemmaAndRoot)
{
    const StudiedWord w = s_study->Word(1, 1, 1);
    EXPECT_EQ(w.written, QStringLiteral("بِسْمِ"));
    EXPECT_EQ(w.gloss, QStringLiteral("In (the) name"));
    ASSERT_EQ(w.segments.size(), 2);
    EXPECT_EQ(w.segments[0].form, QStringLiteral("بِ"));
    EXPECT_EQ(w.segments[0].partOfSpeech, QStringLiteral("preposition"));
    EXPECT_EQ(w.segments[1].form, QStringLiteral("سْمِ"));
    EXPECT_EQ(w.PartOfSpeech(), QStringLiteral("noun"));
    EXPECT_EQ(w.segments[1].features, (QStringList {QStringLiteral("masculine"), QStringLiteral("genitive")}));
    EXPECT_EQ(w.lemma, QStringLiteral("ٱسْم"));
    EXPECT_EQ(w.root, QStringLiteral("سمو"));
    // Counts are compared with a fresh count over morphology.txt rather than with fixed numbers.
    EXPECT_EQ(w.lemmaWords, corpusCount(QStringLiteral("LEM:{som")));
    EXPECT_EQ(w.rootWords, corpusCount(QStringLiteral("ROOT:smw")));
    // An ayah holding the lemma holds at least one of its words, so lemmaAyahs lies between 1 and
    // lemmaWords.
    EXPECT_GT(w.lemmaAyahs, 0);
    EXPECT_LE(w.lemmaAyahs, w.lemmaWords);
}

TEST_F(DemoWords, TheNameOfGodIsCountedOverTheWholeQuran)
{
    const StudiedWord w = s_study->Word(1, 1, 2);
    EXPECT_EQ(w.written, QStringLiteral("ٱللَّهِ"));
    EXPECT_EQ(w.PartOfSpeech(), QStringLiteral("proper noun"));
    EXPECT_EQ(w.lemma, QStringLiteral("ٱللَّه"));
    EXPECT_EQ(w.root, QStringLiteral("اله"));
    EXPECT_EQ(w.lemmaWords, corpusCount(QStringLiteral("LEM:{ll~ah")));
    EXPECT_EQ(w.rootWords, corpusCount(QStringLiteral("ROOT:Alh")));
    EXPECT_GT(w.lemmaAyahs, 1500);
    // StepLine joins written, gloss, part of speech, lemma, root and lemmaWords/rootWords with " |
    // ".
    EXPECT_EQ(WordStudy::StepLine(w),
        QStringLiteral("ٱللَّهِ | (of) Allah, | proper noun | ٱللَّه | اله | %1/%2")
            .arg(corpusCount(QStringLiteral("LEM:{ll~ah")))
            .arg(corpusCount(QStringLiteral("ROOT:Alh"))));
}

TEST_F(DemoWords, ThePairOf37_130IsOneEntryWithoutARoot)
{
    const StudiedWord w = s_study->Word(37, 130, 3);
    EXPECT_EQ(w.written, QStringLiteral("إِلْ يَاسِينَ"));
    EXPECT_EQ(w.PartOfSpeech(), QStringLiteral("proper noun"));
    // An empty root gives rootWords 0 and prints as - in StepLine.
    EXPECT_TRUE(w.root.isEmpty());
    EXPECT_EQ(w.rootWords, 0);
    EXPECT_EQ(WordStudy::StepLine(w), QStringLiteral("إِلْ يَاسِينَ | Elijah.\" | proper noun | إِلْيَاس | - | 3/0"));
}

TEST_F(DemoWords, AWordWithPrefixAndSuffixHasThemAsSegments)
{
    const StudiedWord w = s_study->Word(2, 36, 1);
    EXPECT_EQ(w.written, QStringLiteral("فَأَزَلَّهُمَا"));
    QStringList forms;
    for (const Segment& s : w.segments)
        forms << s.form + u' ' + s.partOfSpeech;
    EXPECT_EQ(
        forms, (QStringList {QStringLiteral("فَ resumption particle"), QStringLiteral("أَزَلَّ verb"), QStringLiteral("هُمَا personal pronoun")}));
    // Stem features follow the morphology line's order: aspect, then verb form, then person,
    // gender and number.
    EXPECT_EQ(w.segments[1].features.join(u','), QStringLiteral("perfect,form IV,third person,masculine,singular"));
    EXPECT_EQ(w.root, QStringLiteral("زلل"));
}

TEST_F(DemoWords, APlaceTheQuranDoesNotHaveIsRefused)
{
    const struct {
        int surah, ayah, word;
        const char* message;
    } cases[] = {
        {2, 255, 51, "2:255 has 50 words"},
        {2, 255, 0, "2:255 has 50 words"},
        {1, 8, 1, "surah 1 has 7 ayahs"},
        {115, 1, 1, "the Quran has no surah 115"},
        {0, 1, 1, "the Quran has no surah 0"},
    };
    // Word 0 is refused with the same message as one past the end, and surah 0 like surah 115.
    // Each call must throw an Error of kind BadValue, and returning counts as a failure.
    for (const auto& c : cases) {
        try {
            s_study->Word(c.surah, c.ayah, c.word);
            ADD_FAILURE() << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(WordStudyWithoutTable, SaysOnceThatItNeedsTheFullContent)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("DIC.DAT"));
    // A temporary copy opened read-write lets the table be dropped without touching the DIC.DAT
    // that DemoWords reads.
    ASSERT_TRUE(QFile::copy(QStringLiteral(NURIVOX_DEMO_DIR "/DIC.DAT"), copy));
    Catalogue catalogue;
    catalogue.MainConnection = std::make_unique<db::Connection>(copy, db::Connection::Mode::ReadWrite);
    catalogue.MainConnection->Execute(QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
    WordStudy study(catalogue);
    // Available answers false without throwing; the error comes from Word.
    EXPECT_FALSE(study.Available());
    try {
        study.Word(1, 1, 1);
        ADD_FAILURE() << "a word without the table";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("word study needs the full content: this program folder's content has no word study data"));
    }
}

// The Uthmani row's words of every ayah (split at white space, 37:130's pair
// taken as one) are the table's entries, one to one and in order.
TEST_F(DemoWords, EveryAyahsWordsAlignWithTheCorpus)
{
    db::Recordset rows;
    // Pairs each ayah's text from the AP_Detail_TAB row whose master has SysTerm TESSARVOLIN with
    // that ayah's table entries, joined by | in WordNo order by the inner subquery.
    rows.Open(QStringLiteral("SELECT a.SurahNo, a.AyahNo, d.Data, (SELECT GROUP_CONCAT(Written, '|') FROM (SELECT Written FROM "
                             "MD_WordStudy_TAB w WHERE w.AyahRef = a.AyahRef ORDER BY WordNo)) FROM MD_Ayah_TAB a JOIN AP_Detail_TAB d ON "
                             "d.AyahRef = a.AyahRef JOIN AP_Master_TAB m ON m.MasterID = d.MasterID AND m.SysTerm = 'TESSARVOLIN' "
                             "ORDER BY a.AyahRef"),
        *s_catalogue->MainConnection);
    int ayahs = 0;
    QStringList misaligned;
    for (; !rows.Eof(); rows.MoveNext(), ++ayahs) {
        QStringList tokens = rows.Field(2).toString().split(u' ', Qt::SkipEmptyParts);
        // 37:130 spells one entry as two tokens. The token after the first is appended with a
        // space and removed, so tokens and entries line up one to one.
        if (rows.Field(0).toInteger() == 37 && rows.Field(1).toInteger() == 130) {
            const qsizetype i = tokens.indexOf(QStringLiteral("إِلْ"));
            // Stops the test before a -1 index is used.
            ASSERT_GE(i, 0);
            tokens[i] += u' ' + tokens.takeAt(i + 1);
        }
        // An ayah without entries gives an empty fourth field and is listed unless its text is
        // empty too.
        if (tokens.join(u'|') != rows.Field(3).toString())
            misaligned << rows.Field(0).toString() + u':' + rows.Field(1).toString();
    }
    // 6236 is the ayah count the join must keep; a missing text row or master would lower it.
    EXPECT_EQ(ayahs, 6236);
    EXPECT_EQ(misaligned, QStringList());
}

// Each entry's prefixes and suffixes stand in its written letters where the
// corpus puts them, and the stem left between them shows the root's letters:
// compared as BareLetters and RootInStem say (marks dropped, alif forms and
// alif maqsura folded, a hamza on any seat or none, weak and doubled radicals
// optional).
TEST_F(DemoWords, EveryWordsSegmentsStandInItsWrittenLetters)
{

    db::Recordset words;
    // One row per entry in ayah and word order: its place as surah:ayah:word, its written form,
    // morphology and root.
    words.Open(
        QStringLiteral("SELECT a.SurahNo || ':' || a.AyahNo || ':' || w.WordNo, w.Written, w.Morphology, w.Root FROM MD_WordStudy_TAB w "
                       "JOIN MD_Ayah_TAB a ON a.AyahRef = w.AyahRef ORDER BY w.AyahRef, w.WordNo"),
        *s_catalogue->MainConnection);
    int count = 0;
    QStringList affixMissing;
    QStringList rootMissing;
    QHash<QString, QString> rootOf;
    for (; !words.Eof(); words.MoveNext(), ++count) {
        QList<Segment> segments = ParseMorphology(words.Field(2).toString());
        // A word whose affixes are not found is listed and skipped, so its stem is never tested
        // against the root.
        if (!SplitWritten(words.Field(1).toString(), segments)) {
            affixMissing << words.Field(0).toString();
            continue;
        }
        const auto stem = std::find_if(segments.cbegin(), segments.cend(), [](const Segment& s) { return s.kind == Segment::Kind::Stem; });
        // A null Root means the entry has no root and is not checked; the first Stem segment's
        // form is the one that must hold the root's letters.
        if (!words.Field(3).isNull() && !RootInStem(words.Field(3).toString(), stem->form)) {
            rootMissing << words.Field(0).toString();
            rootOf.insert(words.Field(0).toString(), words.Field(3).toString());
        }
    }
    // continue still runs the loop's increment, so skipped words are counted too.
    EXPECT_EQ(count, 77429);
    // The words whose stem does not show a root letter as the root writes it:
    // each class of spelling that hides one, by its root. Every class is met,
    // and no word misses its root's letters otherwise.
    const QHash<QString, const char*> hidden = {
        {QStringLiteral("موه"), "water (maa'), whose root's ha is written as a hamza"},
        {QStringLiteral("كون"), "yaku, the jussive of kana without its nun"},
        {QStringLiteral("ذكر"), "the dhal of form VIII assimilated into a dal (iddakara)"},
        {QStringLiteral("ذخر"), "the dhal of form VIII assimilated into a dal (taddakhiruna)"},
        {QStringLiteral("بسط"), "a sin written as a sad with a small sin (yabsutu)"},
        {QStringLiteral("سطر"), "a sin written as a sad with a small sin (musaytir)"},
        {QStringLiteral("فوه"), "faahu, whose root's ha is read in the pronoun"},
        {QStringLiteral("شفه"), "shafatayni, whose root's ha falls before the dual"},
    };
    QHash<QString, int> met;
    QStringList unexplained;
    // A missing root found in hidden counts toward its class; any other word is unexplained.
    for (const QString& word : rootMissing) {
        const QString root = rootOf.value(word);
        if (hidden.contains(root))
            ++met[root];
        else
            unexplained << word;
    }
    // The counts are printed whatever the outcome, for a reader of the test log.
    std::cout << "words whose prefixes or suffixes are not where the corpus puts them: " << affixMissing.size() << '\n'
              << "words whose stem does not show the root's letters: " << rootMissing.size() << " (" << unexplained.size()
              << " outside the known spellings)\n";
    // Joined with spaces so one failure message lists every offending place.
    EXPECT_EQ(affixMissing.join(u' '), QString());
    EXPECT_EQ(unexplained.join(u' '), QString());
    // Each class must be met at least once, so a spelling that no longer occurs fails with its
    // description.
    for (auto h = hidden.cbegin(); h != hidden.cend(); ++h)
        EXPECT_GT(met.value(h.key()), 0) << h.value();
}

} // namespace
