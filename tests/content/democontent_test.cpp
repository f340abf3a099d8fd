/*
 * Checks the demo database DIC.DAT in NURIVOX_DEMO_DIR, and a fresh build made without the corpus,
 * by running SQL through the project's Connection and Recordset. The DemoFolder fixture opens one
 * Connection per suite in the static s_db, and its scalar and number helpers read the first field
 * of the first row of a query. Each check is a count or value in the Quran, masters, word, subject
 * and voice tables; one compares division ranges with the TeX quran package, and the voice checks
 * measure sample files with ffprobe. s_db stays empty until SetUpTestSuite runs, so the helpers
 * work only inside DemoFolder tests.
 */
#include "qtprinters.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

using namespace nurivox::db;

namespace {

// The demo folder that the build_demo_folder test made.
class DemoFolder : public ::testing::Test {
protected:
    // The connection is opened once and shared by every DemoFolder test, so a test that wrote to
    // the database would change what later tests read.
    static void SetUpTestSuite() { s_db = std::make_unique<Connection>(QStringLiteral(NURIVOX_DEMO_DIR "/DIC.DAT")); }
    // Releases the shared connection after the last test of the suite.
    static void TearDownTestSuite() { s_db.reset(); }

    // Gives a null QString when the query yields no row, so a comparison with a literal fails as a
    // mismatch rather than reading a missing row.
    static QString scalar(const QString& sql)
    {
        Recordset rs;
        rs.Open(sql, *s_db);
        return rs.Eof() ? QString() : rs.Field(0).toString();
    }
    // Goes through toInt, so an empty result or non-numeric text reads as 0; a boolean SQL
    // expression yields "1" or "0".
    static int number(const QString& sql) { return scalar(sql).toInt(); }

    // Static so the static SetUpTestSuite hook and the static helpers can reach it; the
    // out-of-class definition just below is needed for a non-inline static member.
    static std::unique_ptr<Connection> s_db;
};
std::unique_ptr<Connection> DemoFolder::s_db;

TEST_F(DemoFolder, HoldsTheWholeQuranInReadingOrder)
{
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM MD_Ayah_TAB")), 6236);
    // Yields 1 only when both bounds hold; together with the count of 6236 it pins the range of
    // AyahRef.
    EXPECT_EQ(number(QStringLiteral("SELECT MIN(AyahRef) = 1 AND MAX(AyahRef) = 6236 FROM MD_Ayah_TAB")), 1);
    // AyahRef order and surah/ayah order agree: no ayah comes before an earlier one.
    EXPECT_EQ(number(QStringLiteral(
                  "SELECT COUNT(*) FROM MD_Ayah_TAB a JOIN MD_Ayah_TAB b ON b.AyahRef = a.AyahRef + 1 "
                  "WHERE NOT ((b.SurahNo = a.SurahNo AND b.AyahNo = a.AyahNo + 1) OR (b.SurahNo = a.SurahNo + 1 AND b.AyahNo = 1))")),
        0);
    // The next three checks sample the surah table: its row count, the ayah total of surah 2 and
    // the name format "Arabic - Latin".
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM MD_Surah_TAB")), 114);
    EXPECT_EQ(number(QStringLiteral("SELECT TotalAyahs FROM MD_Surah_TAB WHERE SurahNo = 2")), 286);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Surah FROM MD_Surah_TAB WHERE SurahNo = 1")), QStringLiteral("الفاتحة - Al-Fatihah"));
    // The DISTINCT subquery lists each parah number once, so a missing or extra parah changes the
    // joined string.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(ParahNo) FROM (SELECT DISTINCT ParahNo FROM MD_Ayah_TAB ORDER BY ParahNo)")),
        QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30"));
    // The boundary is checked from both sides: 2:141 is still in parah 1 and 2:142 opens parah 2.
    EXPECT_EQ(number(QStringLiteral("SELECT ParahNo FROM MD_Ayah_TAB WHERE SurahNo = 2 AND AyahNo = 141")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT ParahNo FROM MD_Ayah_TAB WHERE SurahNo = 2 AND AyahNo = 142")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT ParahNo FROM MD_Ayah_TAB WHERE SurahNo = 114 AND AyahNo = 6")), 30);
}

// The ranges of AyahRefs of one division in the TeX quran package
// (texlive-lang-arabic): "\def\qt@get<name>domain#1{\ifcase#1\or1-7\or8-12...".
QList<std::pair<int, int>> texRanges(const QString& sty, const QString& name)
{
    // The doubled backslashes pass through C++ and then the regex, matching
    // "\def\qt@get<name>domain#1{", an optional "%", whitespace and "\ifcase#1", then capturing
    // lazily up to the first "\else" or "\fi"; DotMatchesEverythingOption lets that capture span
    // lines.
    const QRegularExpression definition(QStringLiteral("\\\\def\\\\qt@get%1domain#1\\{%?\\s*\\\\ifcase#1(.*?)\\\\(?:else|fi)").arg(name),
        QRegularExpression::DotMatchesEverythingOption);
    // If the definition is not found, captured(1) is empty and the function returns an empty list,
    // which the caller's size check reports.
    const QRegularExpressionMatch m = definition.match(sty);
    QList<std::pair<int, int>> ranges;
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d+)-(\\d+)\\s*$"));
    // Splitting on the literal "\or" gives one part per division: "\or1-7\or8-12" becomes "",
    // "1-7", "8-12", the empty part is skipped, and the result is (1,7), (8,12); whitespace-only
    // parts survive the split but are ignored below.
    for (const QString& part : m.captured(1).split(QStringLiteral("\\or"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch r = range.match(part);
        if (r.hasMatch())
            ranges.append({r.captured(1).toInt(), r.captured(2).toInt()});
        else if (!part.trimmed().isEmpty())
            ranges.append({-1, -1}); // shows in the comparison
    }
    return ranges;
}

// The mushaf's pages, hizb quarters and rukus of the pinned package, checked
// against a source made apart from it: the TeX quran package's ranges.
TEST_F(DemoFolder, MushafDivisionsAgreeWithTheTexQuranPackage)
{
    // A fixed system path; the ASSERT ends the test with the install hint when the file cannot be
    // opened.
    QFile file(QStringLiteral("/usr/share/texlive/texmf-dist/tex/latex/quran/quran.sty"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "texlive-lang-arabic is installed by scripts/install-deps.sh";
    const QString sty = QString::fromUtf8(file.readAll());
    struct Division {
        const char* tex;
        const char* column;
        int count;
    };
    // Each entry pairs the TeX macro name with the MD_AyahPlace_TAB column and the number of
    // divisions the package must define.
    for (const Division& d :
        {Division {"page", "PageNo", 604}, Division {"quarter", "HizbQuarterNo", 240}, Division {"ruku", "RukuNo", 556}}) {
        // The loop body is the same for all three divisions, so the trace names which column a
        // failure below belongs to.
        SCOPED_TRACE(d.column);
        const QList<std::pair<int, int>> tex = texRanges(sty, QLatin1String(d.tex));
        // ASSERT_EQ ends the whole test on a wrong count, so the later divisions are then not
        // compared.
        ASSERT_EQ(tex.size(), d.count);
        QList<std::pair<int, int>> ours;
        Recordset rs;
        // Grouping and ordering by the division column gives one (first AyahRef, last AyahRef)
        // pair per division in division order, the same shape texRanges returns.
        rs.Open(
            QStringLiteral("SELECT MIN(AyahRef), MAX(AyahRef) FROM MD_AyahPlace_TAB GROUP BY %1 ORDER BY %1").arg(QLatin1String(d.column)),
            *s_db);
        for (; !rs.Eof(); rs.MoveNext())
            ours.append({rs.Field(0).toString().toInt(), rs.Field(1).toString().toInt()});
        EXPECT_EQ(ours, tex);
    }
    // Every ayah has its place, and a division is one run of ayahs.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef")), 6236);
    // The first ayah by AyahRef on page 50 must be 3:1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT a.SurahNo || ':' || a.AyahNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = "
                                    "p.AyahRef WHERE p.PageNo = 50 ORDER BY p.AyahRef LIMIT 1")),
        QStringLiteral("3:1"));
}

TEST_F(DemoFolder, MastersKeepTheSelectionInvariantsAndValidStyles)
{
    // Counts the masters whose type's SysTerm is not 'VOICE'; the result later scales the expected
    // row count of AP_Detail_TAB.
    const int texts = number(
        QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB m JOIN AP_TypesMaster_TAB t USING (MasterTypeID) WHERE t.SysTerm <> 'VOICE'"));
    // NURIVOX_HAVE_CORPUS decides the expected total: the corpus build has one master of type 3,
    // and its text count is 14 instead of 13.
    if (NURIVOX_HAVE_CORPUS) {
        EXPECT_EQ(texts, 14);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID = 3")), 1);
    } else {
        EXPECT_EQ(texts, 13);
    }
    // Type 1 has two masters, exactly one of them selected by default, and that one sits at
    // SortOrderDef 0.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID = 1")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID = 2")), 11);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Master FROM AP_Master_TAB WHERE MasterTypeID = 1 AND DefaultSelection = 1 AND SortOrderDef = 0")),
        QStringLiteral("Arabic (Uthmani)"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID = 1 AND DefaultSelection = 1")), 1);
    // Each of slots 1 to 3 holds exactly one default master among types 2 and 3; the streamed slot
    // number names a failing slot.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(number(QStringLiteral(
                      "SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID IN (2, 3) AND DefaultSelection = 1 AND SortOrderDef = %1")
                             .arg(slot)),
            1)
            << "slot " << slot;
    // A master of type 2 or 3 that is not selected by default always has SortOrderDef 0, so a
    // nonzero slot appears only together with DefaultSelection.
    EXPECT_EQ(number(QStringLiteral(
                  "SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID IN (2, 3) AND DefaultSelection = 0 AND SortOrderDef <> 0")),
        0);
    // Type 4 has exactly one default master.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE MasterTypeID = 4 AND DefaultSelection = 1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SysTerm FROM AP_Master_TAB WHERE Master = 'Arabic (simple, without diacritics)'")),
        QStringLiteral("TESSARVENDA"));

    Recordset rs;
    // Style checks for every master not of type 4: a font name, a size like "18px", a weight of
    // "bold" or "normal" and a direction of "rtl" or "ltr"; each failure streams the master's
    // name.
    rs.Open(QStringLiteral("SELECT Master, FontName, FontSize, FontBold, TextDirection FROM AP_Master_TAB WHERE MasterTypeID <> 4"), *s_db);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString master = rs.Field(0).toString();
        EXPECT_FALSE(rs.Field(1).toString().isEmpty()) << master.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+px$")).match(rs.Field(2).toString()).hasMatch()) << master.toStdString();
        EXPECT_TRUE(QStringList({"bold", "normal"}).contains(rs.Field(3).toString())) << master.toStdString();
        EXPECT_TRUE(QStringList({"rtl", "ltr"}).contains(rs.Field(4).toString())) << master.toStdString();
    }
    // Every text master has a text for every ayah, and its search form.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB d JOIN AP_Master_TAB m USING (MasterID) WHERE m.MasterTypeID <> 4 "
                                    "AND d.DataSearchable IS NOT NULL")),
        texts * 6236);
}

TEST_F(DemoFolder, WordIndexLinesUpWithBothArabicTexts)
{
    // GTEST_SKIP ends the test and reports it as skipped when the build has no corpus.
    if (!NURIVOX_HAVE_CORPUS)
        GTEST_SKIP() << "built without the corpus";
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM RF_Word_TAB")), 77429);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT RootWord) FROM RF_Word_TAB")), 1642);
    // Distinct Word values must lie between 4000 and 5000; the message names the reason the range
    // is that narrow.
    const int words = number(QStringLiteral("SELECT COUNT(DISTINCT Word) FROM RF_Word_TAB"));
    EXPECT_GT(words, 4000);
    EXPECT_LT(words, 5000) << "dictionary forms, not surface forms";

    // 1:1 word 3 is ٱلرَّحْمَٰنِ of the root رحم.
    Recordset rs;
    // LIMIT 1 OFFSET 2 takes the third row returned for ayah 1; there is no ORDER BY.
    rs.Open(QStringLiteral("SELECT Word_RU, RootWord FROM RF_Word_TAB WHERE AyahRef = 1 LIMIT 1 OFFSET 2"), *s_db);
    // Fetches ayah 1 of the master whose SysTerm is 'TESSARVOLIN', the same master the join below
    // uses for Word_RU.
    const QString uthmani = scalar(QStringLiteral("SELECT Data FROM AP_Detail_TAB WHERE AyahRef = 1 AND MasterID = "
                                                  "(SELECT MasterID FROM AP_Master_TAB WHERE SysTerm = 'TESSARVOLIN')"));
    // value(2) returns an empty string when the text has fewer than three words, giving a mismatch
    // rather than an out-of-range read.
    EXPECT_EQ(rs.Field(QStringLiteral("Word_RU")).toString(), uthmani.split(u' ').value(2));
    EXPECT_EQ(rs.Field(QStringLiteral("RootWord")).toString(), QStringLiteral("رحم"));

    // Every word stands, as written, in its ayah's text of both Arabic masters,
    // so the renderer can mark it there.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM RF_Word_TAB w "
                                    "JOIN AP_Detail_TAB u ON u.AyahRef = w.AyahRef AND u.MasterID = (SELECT MasterID FROM AP_Master_TAB "
                                    "WHERE SysTerm = 'TESSARVOLIN') "
                                    "JOIN AP_Detail_TAB s ON s.AyahRef = w.AyahRef AND s.MasterID = (SELECT MasterID FROM AP_Master_TAB "
                                    "WHERE SysTerm = 'TESSARVENDA') "
                                    "WHERE instr(u.Data, w.Word_RU) = 0 OR instr(s.Data, w.Word_IP) = 0")),
        0);
    // 37:130 holds a word whose Word_RU contains a space, and that word is kept as one entry.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Word_RU FROM RF_Word_TAB w JOIN MD_Ayah_TAB a USING (AyahRef) "
                                    "WHERE a.SurahNo = 37 AND a.AyahNo = 130 AND Word_RU LIKE '% %'")),
        QStringLiteral("إِلْ يَاسِينَ"));
}

TEST_F(DemoFolder, WordStudyHoldsEveryCorpusWordWithItsLookups)
{
    if (!NURIVOX_HAVE_CORPUS)
        GTEST_SKIP() << "built without the corpus";
    // The same word count as RF_Word_TAB.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM MD_WordStudy_TAB")), 77429);
    // The word numbers of each ayah run from 1 without a gap.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM (SELECT AyahRef FROM MD_WordStudy_TAB GROUP BY AyahRef "
                                    "HAVING MIN(WordNo) <> 1 OR MAX(WordNo) <> COUNT(*))")),
        0);
    // Its lemmas and roots are those of the word index (whose Word is the lemma without its marks).
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT Root) FROM MD_WordStudy_TAB")), 1642);
    // Joins four columns with '|' so one comparison covers them; IFNULL shows a missing Root as
    // '-', and this word has none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Written || '|' || Morphology || '|' || Lemma || '|' || IFNULL(Root, '-') FROM MD_WordStudy_TAB "
                                    "w JOIN MD_Ayah_TAB a USING (AyahRef) WHERE a.SurahNo = 37 AND a.AyahNo = 130 AND w.WordNo = 3")),
        QStringLiteral("إِلْ يَاسِينَ|POS:PN LEM:<iloyaAs GEN|إِلْيَاس|-"));
    // The lemma and root lookups have indexes of their own.
    for (const char* column : {"Lemma", "Root"}) {
        // EXPLAIN QUERY PLAN returns rows describing the plan; the 'detail' text read names the
        // index the lookup will use, so finding MD_WordStudy_<column>_IDX there shows that lookup
        // uses its own index.
        Recordset plan;
        plan.Open(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM MD_WordStudy_TAB WHERE %1 = 'x'").arg(QLatin1String(column)), *s_db);
        EXPECT_TRUE(
            plan.Field(QStringLiteral("detail")).toString().contains(QStringLiteral("MD_WordStudy_%1_IDX").arg(QLatin1String(column))))
            << plan.Field(QStringLiteral("detail")).toString().toStdString();
    }
}

TEST_F(DemoFolder, EverySubjectHasAyahs)
{
    const int subjects = number(QStringLiteral("SELECT COUNT(*) FROM RF_SubjectName_TAB"));
    if (NURIVOX_HAVE_CORPUS) {
        // The lower bound is checked only in a corpus build; the checks below hold in both builds.
        EXPECT_GE(subjects, 51);
    }
    // No subject name may stand without at least one ayah.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM RF_SubjectName_TAB n WHERE NOT EXISTS "
                                    "(SELECT 1 FROM RF_Subject_TAB s WHERE s.SubjectID = n.SubjectID)")),
        0);
    // The subject 'Verses of prostration' lists exactly 15 ayahs.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM RF_Subject_TAB s JOIN RF_SubjectName_TAB n USING (SubjectID) "
                                    "WHERE n.Subject = 'Verses of prostration'")),
        15);
    // No pair of subject and ayah appears twice.
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM (SELECT SubjectID, AyahRef FROM RF_Subject_TAB GROUP BY 1, 2 HAVING COUNT(*) > 1)")),
        0);
}

double duration(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toDouble();
}

TEST_F(DemoFolder, SampleVoicesPlayAndTheirRowsNameThem)
{
    // For the voice masters, Data holds the media folder, and the checks below join it to file
    // names.
    const QString ayahFolder = scalar(QStringLiteral("SELECT Data FROM AP_Master_TAB WHERE Master = 'Sample reciter (one file per ayah)'"));
    const QString surahFolder
        = scalar(QStringLiteral("SELECT Data FROM AP_Master_TAB WHERE Master = 'Sample reciter (one file per surah)'"));
    EXPECT_EQ(ayahFolder, QStringLiteral("media/ayah")) << "relative to the program folder";
    EXPECT_EQ(surahFolder, QStringLiteral("media/surah"));
    // The two samples are known as samples by their system term; the user's own folder is not one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Master, '|') FROM (SELECT Master FROM AP_Master_TAB WHERE SysTerm = "
                                    "'SAMPLEVOICE' ORDER BY MasterID)")),
        QStringLiteral("Sample reciter (one file per ayah)|Sample reciter (one file per surah)"));
    // entryList with QDir::Files counts only files, so subfolders do not change the expected
    // total.
    EXPECT_EQ(QDir(QStringLiteral(NURIVOX_DEMO_DIR "/media/ayah")).entryList(QDir::Files).size(), 7 + 4 + 5 + 6);
    // A file that ffprobe reads as longer than 0.3 s holds playable audio; the surah files below
    // must exceed 1 s.
    for (const QString& file : {QStringLiteral("001001.mp3"), QStringLiteral("114006.mp3")})
        EXPECT_GT(duration(QDir(QStringLiteral(NURIVOX_DEMO_DIR)).filePath(ayahFolder + u'/' + file)), 0.3) << file.toStdString();
    for (const QString& file : {QStringLiteral("001.wma"), QStringLiteral("112.wma"), QStringLiteral("113.wma"), QStringLiteral("114.wma")})
        EXPECT_GT(duration(QDir(QStringLiteral(NURIVOX_DEMO_DIR)).filePath(surahFolder + u'/' + file)), 1.0) << file.toStdString();

    // Rows for all ayahs; the surah file's offsets ascend within surah 1.
    EXPECT_EQ(number(QStringLiteral(
                  "SELECT COUNT(*) FROM AP_Detail_TAB WHERE MasterID IN (SELECT MasterID FROM AP_Master_TAB WHERE MasterTypeID = 4)")),
        3 * 6236);
    // LIKE without wildcards compares the name here; the result joins the file name and its
    // DataPos offset with '@', and an offset of 0 means the ayah starts the file.
    EXPECT_EQ(scalar(QStringLiteral("SELECT d.Data || '@' || d.DataPos FROM AP_Detail_TAB d JOIN AP_Master_TAB m USING (MasterID) "
                                    "WHERE m.Master LIKE 'Sample reciter (one file per ayah)' AND d.AyahRef = 8")),
        QStringLiteral("002001.mp3@0"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT d.Data, d.DataPos FROM AP_Detail_TAB d JOIN AP_Master_TAB m USING (MasterID) "
                           "WHERE m.Master = 'Sample reciter (one file per surah)' AND d.AyahRef <= 7 ORDER BY d.AyahRef"),
        *s_db);
    // Starts below zero so a first offset of 0 still passes the strictly-greater check.
    double last = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("001.wma"));
        const double at = rs.Field(1).toString().toDouble();
        EXPECT_GT(at, last);
        last = at;
    }
    // The last offset in surah 1 must lie before the end of 001.wma as ffprobe measures it.
    EXPECT_LT(last, duration(QDir(QStringLiteral(NURIVOX_DEMO_DIR)).filePath(surahFolder + QStringLiteral("/001.wma"))));
}

TEST_F(DemoFolder, NoTextHoldsALetterLostToAQuestionMarkOrAReplacementCharacter)
{
    // A "?" right before a letter, a character reference that lost its "&#",
    // or U+FFFD: letters the sources lost on their way.
    static const QRegularExpression lost(QStringLiteral("\\?(?=\\p{L})|\\?\\d+;|\\x{FFFD}"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT d.MasterID, a.SurahNo, a.AyahNo, d.Data FROM AP_Detail_TAB d JOIN AP_Master_TAB m ON m.MasterID = "
                           "d.MasterID JOIN AP_TypesMaster_TAB t ON t.MasterTypeID = m.MasterTypeID JOIN MD_Ayah_TAB a ON a.AyahRef = "
                           "d.AyahRef WHERE t.SysTerm <> 'VOICE'"),
        *s_db);
    QStringList found;
    int rows = 0;
    // Rows are counted in the loop's increment, so every visited row is counted.
    for (; !rs.Eof(); rs.MoveNext(), ++rows) {
        const QString text = rs.Field(3).toString();
        const QRegularExpressionMatch m = lost.match(text);
        // Only the first match of each row is reported, with up to 12 characters before it;
        // std::max keeps the start from going below 0 near the start of the text.
        if (m.hasMatch())
            found << QStringLiteral("master %1 %2:%3 \"%4\"")
                         .arg(rs.Field(0).toString(), rs.Field(1).toString(), rs.Field(2).toString(),
                             text.mid(std::max<qsizetype>(0, m.capturedStart() - 12), 24));
    }
    // More rows than ten masters' worth shows the scan reached the data, since an empty result
    // would also leave found empty.
    EXPECT_GT(rows, 6236 * 10);
    EXPECT_EQ(found, QStringList());
    // The mended rows read as the translations write those words elsewhere.
    for (const auto& [surah, ayah, master, words] : {std::tuple {3, 97, 5, "সামর্থ্য র\u09DFেছে"}, std::tuple {6, 151, 5, "দারিদ্রের কারণে"},
             std::tuple {4, 11, 5, "দু’জন"}, std::tuple {9, 71, 7, "accomplissent la Salât"}, std::tuple {5, 106, 7, "après la Salât"}}) {
        // The chained arg calls fill %1, %2 and %3 in turn with the master, surah and ayah.
        const QString text = scalar(QStringLiteral("SELECT d.Data FROM AP_Detail_TAB d JOIN MD_Ayah_TAB a ON a.AyahRef = d.AyahRef "
                                                   "WHERE d.MasterID = %1 AND a.SurahNo = %2 AND a.AyahNo = %3")
                                        .arg(master)
                                        .arg(surah)
                                        .arg(ayah));
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << surah << ":" << ayah << " " << text.toStdString();
    }
}

// Runs the builder into a temporary folder without --corpus; QTemporaryDir deletes the folder when
// out leaves scope.
TEST(DemoWithoutCorpus, StillReadableAndSaysWhatIsMissing)
{
    QTemporaryDir out;
    QProcess p;
    p.start(
        QStringLiteral(NURIVOX_BUILDDB), {QStringLiteral("--out"), out.path(), QStringLiteral("--npm"), QStringLiteral(NURIVOX_NPM_DIR)});
    // Waits up to two minutes; the ASSERT stops the test if the builder has not finished by then.
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray err = p.readAllStandardError();
    // The builder's stderr must say that no corpus was given and mention roots.
    EXPECT_TRUE(err.contains("no --corpus")) << err.constData();
    EXPECT_TRUE(err.contains("roots")) << err.constData();

    Connection c(QDir(out.path()).filePath(QStringLiteral("DIC.DAT")));
    Recordset rs;
    // Without the corpus, slot 3 of the defaults is the transliteration master.
    rs.Open(QStringLiteral("SELECT Master FROM AP_Master_TAB WHERE DefaultSelection = 1 AND SortOrderDef = 3 AND MasterTypeID <> 4"), c);
    EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("Transliteration (Latin letters)"));
    // COUNT(RootWord) counts only non-null roots, so "0" means words are indexed but none has a
    // root.
    rs.Open(QStringLiteral("SELECT COUNT(*), COUNT(RootWord) FROM RF_Word_TAB"), c);
    EXPECT_GT(rs.Field(0).toDouble(), 70000);
    EXPECT_EQ(rs.Field(1).toString(), QStringLiteral("0"));
    // This build has no media folder and no word study table.
    EXPECT_FALSE(QDir(out.path()).exists(QStringLiteral("media")));
    EXPECT_FALSE(HasTable(c, QStringLiteral("MD_WordStudy_TAB")));
}

} // namespace
