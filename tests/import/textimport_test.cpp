// Translations and commentaries a user brings: every form read alike, every
// fault refused with its line, and an import that is all or nothing.
#include "clirun.h"
#include "programcopy.h"

#include "import/textimport.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace nurivox;

namespace {

// Two surahs of 7 and 3 ayahs: AyahRefs 1-7 and 8-10.
const QList<int> Surahs {7, 3};

// Reads bytes as t.txt against the two surahs and returns the message it is refused with; bytes
// that read give "(read)", which matches no expected message.
QString refused(const QByteArray& bytes)
{
    try {
        ReadImportFile(bytes, QStringLiteral("t.txt"), Surahs);
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("(read)");
}

// Every form must read to the same two ayahs: AyahRef 1 is 1:1, and 9 is 2:2, as surah 1's 7 ayahs
// come first (7 + 2 = 9).
TEST(ImportFile, EveryFormReadsTheSameTexts)
{
    // The second text holds quotes, a comma and a pipe, so each form must keep characters that
    // look like its separators inside the text.
    const QMap<int, QString> expected {{1, QStringLiteral("In the name")}, {9, QStringLiteral("Say, \"He is One\" | and only")}};
    // The forms differ in separator, header and column order, BOM, line endings and the script of
    // the numbers; in the case whose 1:2 has no text, that ayah is left out of the map, not mapped
    // to an empty string.
    const QList<std::pair<const char*, QByteArray>> forms {
        {"pipes with comments and blank lines", "# a comment\n\n1|1|In the name\r\n2|2|Say, \"He is One\" | and only\n"},
        {"a BOM",
            "\xEF\xBB\xBF"
            "1|1|In the name\n2|2|Say, \"He is One\" | and only\n"},
        {"CSV with a header in another order", "text,surah,ayah\nIn the name,1,1\n\"Say, \"\"He is One\"\" | and only\",2,2\n"},
        {"CSV without a header", "1,1,In the name\n2,2,\"Say, \"\"He is One\"\" | and only\"\n"},
        {"TSV with a header", "sura\taya\ttranslation\n1\t1\tIn the name\n2\t2\tSay, \"He is One\" | and only\n"},
        {"an ayah without a text is left out", "1|1|In the name\n1|2|\n2|2|Say, \"He is One\" | and only\n"},
        {"lines ending in CR alone", "1|1|In the name\r2|2|Say, \"He is One\" | and only\r"},
        {"CSV whose first text holds a pipe", "2,2,\"Say, \"\"He is One\"\" | and only\"\n1,1,In the name\n"},
        {"TSV whose first text holds a pipe", "2\t2\tSay, \"He is One\" | and only\n1\t1\tIn the name\n"},
        {"blanks before a quote, an empty row and a quoted text that begins with #",
            "surah, ayah, text\n1, 1, \"In the name\"\n,,\n# a comment\n2,2,\"Say, \"\"He is One\"\" | and only\"\n"},
        {"columns the header names but the import does not read",
            "surah,ayah,text,footnote\n1,1,In the name,a note\n2,2,\"Say, "
            "\"\"He is One\"\" | and only\",\n"},
        {"Arabic-Indic numbers", "\xD9\xA1|\xD9\xA1|In the name\n\xD9\xA2|\xD9\xA2|Say, \"He is One\" | and only\n"},
    };
    for (const auto& [name, bytes] : forms) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadImportFile(bytes, QStringLiteral("t.txt"), Surahs), expected);
    }
    // A quoted CSV text may run over a line break, which stays in the text as "\n".
    const QMap<int, QString> multiline = ReadImportFile("1,1,\"two\nlines\"\n1,2,x\n", QStringLiteral("t.csv"), Surahs);
    EXPECT_EQ(multiline.value(1), QStringLiteral("two\nlines"));
    // A last column's text keeps its unquoted commas; in TSV a quote is only a character.
    EXPECT_EQ(ReadImportFile("1,1,In the name of Allah, the Merciful\n", QStringLiteral("t.csv"), Surahs).value(1),
        QStringLiteral("In the name of Allah, the Merciful"));
    // 2:1 is AyahRef 8; in TSV its opening quote with no closing one is kept as part of the text
    // and does not swallow the next line.
    const QMap<int, QString> quotes
        = ReadImportFile("2\t1\t\"And when your Lord said\n2\t2\tHe said, \"Inform Me\"\n", QStringLiteral("t.tsv"), Surahs);
    EXPECT_EQ(quotes.value(8), QStringLiteral("\"And when your Lord said"));
    EXPECT_EQ(quotes.value(9), QStringLiteral("He said, \"Inform Me\""));
    // The row begins with a quote, so its # lies inside a quoted text and the line is read, not
    // skipped.
    const QMap<int, QString> hashtag = ReadImportFile("text,surah,ayah\n\"# one hashtag\",1,1\n", QStringLiteral("t.csv"), Surahs);
    EXPECT_EQ(hashtag.value(1), QStringLiteral("# one hashtag")) << "only a line that begins with # is a comment";
}

TEST(ImportFile, EachFaultIsRefusedWithItsLine)
{
    const QList<std::pair<QByteArray, QString>> cases {
        {"", QStringLiteral("t.txt is empty")},
        {"\xEF\xBB\xBF  \n", QStringLiteral("t.txt is empty")},
        {"# only\n# comments\n", QStringLiteral("t.txt has no line of text, only comments")},
        {QByteArray("1|1|a\n1|2|b\0c\n", 13), QStringLiteral("t.txt is not a text file: line 2 holds a NUL byte")},
        {"1|1|a\n1|2|caf\xE9\n", QStringLiteral("t.txt line 2 is not UTF-8 text")},
        {"1|1|a\n1|8|b\n", QStringLiteral("t.txt line 2: there is no ayah 1:8")},
        {"1|1|a\n3|1|b\n", QStringLiteral("t.txt line 2: there is no ayah 3:1")},
        {"1|1|a\n\n1|1|b\n", QStringLiteral("t.txt line 3: 1:1 was given before, on line 1")},
        {"1|x|a\n", QStringLiteral("t.txt line 1: \"1\" and \"x\" are no surah and ayah numbers")},
        {"+2|1|a\n", QStringLiteral("t.txt line 1: \"+2\" and \"1\" are no surah and ayah numbers")},
        {"1|1|a\r2.0|1|b\r", QStringLiteral("t.txt line 2: \"2.0\" and \"1\" are no surah and ayah numbers")},
        {"1|1\n", QStringLiteral("t.txt line 1: no surah, ayah and text")},
        {"name,verse,words\nx,1,a\n", QStringLiteral("t.txt line 1: the header names no surah, ayah and text columns")},
        {"1,1,\"never closed\n", QStringLiteral("t.txt line 1: a quoted text is never closed")},
        {"1|1|\n", QStringLiteral("t.txt has no text for any ayah")},
        {"text,surah,ayah\nIn the name, of Allah,1,1\n",
            QStringLiteral("t.txt line 2: more fields than surah, ayah and text (quote a text that holds the separator)")},
        // A BOM is taken only as the file's first bytes: anywhere else it is named, not quoted.
        {"1|1|a\n\xEF\xBB\xBF"
         "1|2|b\n",
            QStringLiteral("t.txt line 2: a byte order mark (U+FEFF) in the middle of the file")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1|1|a\n",
            QStringLiteral("t.txt line 1: a byte order mark (U+FEFF) in the middle of the file")},
        {"surah,ayah,text\n1,1,\"a\xEF\xBB\xBF\"\n", QStringLiteral("t.txt line 2: a byte order mark (U+FEFF) in the middle of the file")},
        {"1\t1\ta\n\n\xEF\xBB\xBF# a comment\n", QStringLiteral("t.txt line 3: a byte order mark (U+FEFF) in the middle of the file")},
    };
    // Each case is printed with its bytes on a mismatch, as the cases have no names.
    for (const auto& [bytes, message] : cases)
        EXPECT_EQ(refused(bytes), message) << bytes.toStdString();
}

// The file is read a piece at a time: what stands across the pieces' edges reads as in one piece.
TEST(ImportFile, LinesAcrossThePiecesOfTheReadReadWhole)
{
    // 256 KiB, 262,144 bytes, the size this test takes for a piece of the read.
    const qsizetype piece = qsizetype(256) * 1024;
    const QByteArray longText(3 * piece, 'x');
    // A comment that puts a CR LF's CR as the last byte of the first piece.
    const QByteArray comment = "#" + QByteArray(piece - 2, 'c') + "\r\n";
    // "#" and piece - 2 c's take piece - 1 bytes, so the CR is the last byte of the first piece
    // and its LF the first byte of the second.
    ASSERT_EQ(comment.indexOf('\r'), piece - 1);
    // The text of 1:1 is three pieces long, so it starts in the first piece and ends in the
    // fourth.
    const QMap<int, QString> texts = ReadImportFile(comment + "1|1|" + longText + "\r\n1|2|b", QStringLiteral("t.txt"), Surahs);
    EXPECT_EQ(texts.value(1), QString::fromLatin1(longText)) << "a line longer than a piece";
    EXPECT_EQ(texts.value(2), QStringLiteral("b")) << "the last line without a line break";
    EXPECT_EQ(refused(comment + "1|1|a\r\n1|9|b\r\n"), QStringLiteral("t.txt line 3: there is no ayah 1:9")) << "one CR LF, one line";
    EXPECT_EQ(refused(comment + "1,1,\"a\r\nb\"\r\n1,9,c\r\n"), QStringLiteral("t.txt line 4: there is no ayah 1:9"))
        << "a quoted text over a line break counts its line";
    // piece + 5 newlines run past the first piece's end and still count as an empty file.
    EXPECT_EQ(refused(QByteArray(piece + 5, '\n')), QStringLiteral("t.txt is empty"));
    EXPECT_EQ(refused(QByteArray(piece + 5, '\n') + "\xC2\xA0\n"), QStringLiteral("t.txt has no line of text, only comments"))
        << "a blank that is not ASCII is no empty file";
}

// How far the read has come is told as it goes, and a "no" stops it.
TEST(ImportFile, TellsItsProgressAndStopsWhenToldTo)
{
    // One ayah line and then 2 MiB of newlines make the read long enough to be told more than
    // once.
    QByteArray bytes = "1|1|a\n";
    bytes += QByteArray(qsizetype(2) * 1024 * 1024, '\n');
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<ImportProgress> told;
    // The callback keeps every report and returns true to let the read go on.
    ReadImportFile(file, QStringLiteral("t.txt"), Surahs, [&](const ImportProgress& now) {
        told << now;
        return true;
    });
    ASSERT_GE(told.size(), 2);
    // The last report has read the whole buffer, and the size is known from the first report on.
    EXPECT_EQ(told.last().read, bytes.size());
    EXPECT_EQ(told.first().size, bytes.size());
    EXPECT_TRUE(std::is_sorted(told.cbegin(), told.cend(), [](const auto& a, const auto& b) { return a.read < b.read; }));

    // Rewinds the buffer so the same bytes are read a second time.
    file.seek(0);
    int asked = 0;
    try {
        // The callback says yes on its first call and no on its second; the read must throw
        // Interrupted then instead of reading on to the end.
        ReadImportFile(file, QStringLiteral("t.txt"), Surahs, [&](const ImportProgress&) { return ++asked < 2; });
        ADD_FAILURE() << "read to its end";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Interrupted);
    }
    EXPECT_EQ(asked, 2) << "stopped at the first no";
}

qint64 count(db::Connection& db, const QString& sql)
{
    db::Recordset r;
    r.Open(sql, db);
    return static_cast<qint64>(r.Field(0).toDouble());
}

// Each test gets its own folder and directory of input files; write numbers the files text1.txt,
// text2.txt and so on in the order of its calls.
class Import : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = files.filePath(QStringLiteral("text%1.txt").arg(++m_files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // A commentary named "My Commentary" in language ur; tests change one field of it at a time to
    // bring about a refusal.
    TextImport request(const QString& file, const QString& name = QStringLiteral("My Commentary"))
    {
        TextImport r;
        r.file = file;
        r.name = name;
        r.type = TextImport::Type::Commentary;
        r.language = QStringLiteral("ur");
        return r;
    }
    // The database file in the folder, which ImportText writes and runCli reads.
    QString rows() const { return folder.path() + QStringLiteral("/DIC.DAT"); }

    ProgramCopy folder;
    QTemporaryDir files;
    int m_files = 0;
};

TEST_F(Import, AnImportedCommentaryIsShownSearchedAndRemoved)
{
    // Markup in the file is text on the page, and its Arabic script is folded for the search.
    const QString file = write("2|255|<b>آیت الکرسی</b> کی تفسیر\n112|1|إِخلاص\n");
    db::Connection db(rows(), db::Connection::Mode::ReadWrite);
    const ImportReport report = ImportText(db, request(file));
    // 2 ayahs read and 6234 missing make the 6236 ayahs that the texts cover.
    EXPECT_EQ(ImportReportText(report, QStringLiteral("My Commentary")), QStringLiteral("imported My Commentary: 2 ayahs, 6234 missing"));
    EXPECT_EQ(ImportedTextNames(db), QStringList {QStringLiteral("My Commentary")});
    EXPECT_EQ(MasterLanguages(db).value(report.masterId), QStringLiteral("ur"));
    db::Recordset master;
    master.Open(
        QStringLiteral("SELECT MasterTypeID, TextDirection, FontName FROM AP_Master_TAB WHERE MasterID = %1").arg(report.masterId), db);
    EXPECT_EQ(master.Field(0).toDouble(), 3) << "a commentary";
    EXPECT_EQ(master.Field(1).toString(), QStringLiteral("rtl")) << "from the language";
    EXPECT_EQ(master.Field(2).toString(), QStringLiteral("Noto Nastaliq Urdu, serif"));

    // Shown beside the built-in texts, with its markup as text, and found by the whole-Quran search in its folded form.
    const QByteArray shown = runCli({QStringLiteral("--folder"), folder.path(),
        QStringLiteral("_Control.htm__Row3 = %1").arg(report.masterId), QStringLiteral("__Surah = 2")});
    EXPECT_TRUE(shown.contains("page: Main.htm")) << shown.constData();
    QFile page(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Skips the page's first two bytes and reads the rest as UTF-16.
    const QString html = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.readAll().constData() + 2));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;آیت الکرسی&lt;/b&gt; کی تفسیر"))) << "the markup is shown as text";
    EXPECT_FALSE(html.contains(QStringLiteral("<b>آیت")));
    // The file had إِخلاص, but the index holds its folded form اخلاص, which the match finds once.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_DetailSearch_FTS WHERE AP_DetailSearch_FTS MATCH '\"اخلاص\"'")), 1)
        << "indexed in its search form (the hamza on the alef folded)";
    const QByteArray searched = runCli({QStringLiteral("--folder"), folder.path(),
        QStringLiteral("_Control.htm__Row3 = %1").arg(report.masterId), QStringLiteral("__Search_AR = *اخلاص")});
    EXPECT_TRUE(searched.contains("label:   Search Result(s): \\r\\n   1/1\n")) << searched.constData();

    // Removal must take the text's rows out of both the detail table and the search index.
    RemoveImportedText(db, QStringLiteral("My Commentary"));
    EXPECT_TRUE(ImportedTextNames(db).isEmpty());
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB WHERE MasterID = %1").arg(report.masterId)), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_DetailSearch_FTS WHERE AP_DetailSearch_FTS MATCH '\"اخلاص\"'")), 0);
    // The index count for "merciful" must still equal the rows holding it in either column, so
    // removal took only the imported rows out of the index.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_DetailSearch_FTS WHERE AP_DetailSearch_FTS MATCH '\"merciful\"'")),
        count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB WHERE Data LIKE '%merciful%' OR DataSearchable LIKE '%merciful%'")))
        << "the index still holds every built-in row";
}

// copy:263 names 2:256, as surah 1's 7 ayahs come first (7 + 256 = 263).
TEST_F(Import, AnImportedTextIsCopiedAsItsFileHasIt)
{
    // Quotes stay plain in the page, as in the built-in texts; "<", ">" and "&" are the page's
    // references to them there, and themselves again on the clipboard.
    const QString file = write("2|256|He said, \"No compulsion\" & <more>\n");
    db::Connection db(rows(), db::Connection::Mode::ReadWrite);
    const ImportReport report = ImportText(db, request(file));
    const QByteArray copied = runCli({QStringLiteral("--folder"), folder.path(),
        QStringLiteral("_Control.htm__Row1 = %1").arg(report.masterId), QStringLiteral("__Surah = 2"), QStringLiteral("copy:263")});
    EXPECT_TRUE(copied.contains("He said, \"No compulsion\" & <more>")) << copied.constData();
    QFile page(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.readAll().constData() + 2));
    EXPECT_TRUE(html.contains(QStringLiteral("He said, \"No compulsion\" &amp; &lt;more&gt;"))) << "shown as text";
}

TEST_F(Import, ARefusedImportChangesNothing)
{
    db::Connection db(rows(), db::Connection::Mode::ReadWrite);
    // Counts masters and detail rows and takes the highest DetailID, so a row added by a refused
    // import changes at least one of the three.
    const auto snapshot = [&] {
        return std::make_tuple(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB")),
            count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB")),
            count(db, QStringLiteral("SELECT MAX(DetailID) FROM AP_Detail_TAB")));
    };
    const auto before = snapshot();
    const QString good = write("1|1|a\n");
    struct Case {
        TextImport request;
        QString message;
    };
    // The name of a built-in text, so the import finds it taken.
    TextImport taken = request(good, QStringLiteral("English (Saheeh International)"));
    TextImport badName = request(good, QStringLiteral("<script>"));
    TextImport badLanguage = request(good);
    badLanguage.language = QStringLiteral("english");
    TextImport languageAndLine = request(good);
    languageAndLine.language = QStringLiteral("en\n");
    TextImport badDirection = request(good);
    badDirection.direction = QStringLiteral("up");
    TextImport badFont = request(good);
    badFont.font = QStringLiteral("x; background: url(y)");
    TextImport missing = request(files.filePath(QStringLiteral("absent.txt")));
    TextImport aFolder = request(files.path());
    // good was written as text1.txt, so the file written in the first case is text2.txt, the name
    // its message must show.
    const QList<Case> cases {
        {request(write("1|1|a\n114|7|b\n")),
            QStringLiteral("%1 line 2: there is no ayah 114:7").arg(files.filePath(QStringLiteral("text2.txt")))},
        {taken, QStringLiteral("a text named English (Saheeh International) is there already")},
        {badName, QStringLiteral("a text's name is 1 to 80 characters without < > & \" ' | or control characters")},
        {badLanguage, QStringLiteral("\"english\" is no language code (such as en, ur, ar, fr-CA)")},
        {languageAndLine, QStringLiteral("\"en\n\" is no language code (such as en, ur, ar, fr-CA)")},
        {badDirection, QStringLiteral("the direction is rtl or ltr, not \"up\"")},
        {badFont, QStringLiteral("a font is named by letters, digits, blanks, commas, dots and hyphens")},
        {missing, QStringLiteral("cannot read %1: there is no such file").arg(files.filePath(QStringLiteral("absent.txt")))},
        {aFolder, QStringLiteral("cannot read %1: it is not a file").arg(files.path())},
    };
    // Each request must throw with its exact message and leave all three values as before.
    for (const Case& c : cases) {
        try {
            ImportText(db, c.request);
            ADD_FAILURE() << "imported: " << c.message.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(snapshot(), before) << c.message.toStdString();
    }
}

// A cancel while the file is read or while its rows are written leaves the folder as it was.
TEST_F(Import, ACancelledImportChangesNothing)
{
    // 286 ayahs of surah 2 and then 1 MiB of newlines: progress is told several times during the
    // read, and rows remain to write after it.
    QByteArray bytes;
    for (int ayah = 1; ayah <= 286; ++ayah)
        bytes += "2|" + QByteArray::number(ayah) + "|the text of an ayah\n";
    bytes += QByteArray(qsizetype(1024) * 1024, '\n');
    const QString file = write(bytes);
    db::Connection db(rows(), db::Connection::Mode::ReadWrite);
    const auto snapshot = [&] {
        return std::make_tuple(count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB")),
            count(db, QStringLiteral("SELECT COUNT(*) FROM AP_Detail_TAB")),
            count(db, QStringLiteral("SELECT COUNT(*) FROM AP_DetailSearch_FTS")));
    };
    const auto before = snapshot();
    struct Case {
        const char* when;
        std::function<bool(const ImportProgress&)> check;
    };
    int asked = 0;
    // The first check says no once half the file is read; the second says yes all through the
    // read, then counts its calls and says no on the second, so the cancel falls between written
    // rows.
    const QList<Case> cases {
        {"while the file is read", [](const ImportProgress& now) { return now.read < now.size / 2; }},
        {"while the rows are written", [&](const ImportProgress& now) { return now.read < now.size || ++asked < 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        try {
            ImportText(db, request(file), c.check);
            ADD_FAILURE() << "imported";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Interrupted) << e.message().toStdString();
        }
        // Masters, detail rows and index rows must count as before the cancelled import.
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(asked, 2) << "asked between the rows";
}

TEST_F(Import, TheBuilderImportsAndRemovesAndSaysWhatIsWrong)
{
    // Runs the builder at NURIVOX_BUILDDB with --out set to the folder, waits up to 60 seconds,
    // and gives its exit code, standard output and standard error.
    const auto builder = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(NURIVOX_BUILDDB), QStringList {QStringLiteral("--out"), folder.path()} + args);
        p.waitForFinished(60000);
        return std::make_tuple(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()));
    };
    const QString file = write("surah\tayah\ttext\n1\t1\tAu nom d'Allah\n");
    const auto [code, out, err] = builder({QStringLiteral("--import"), file, QStringLiteral("--name"), QStringLiteral("Mon texte"),
        QStringLiteral("--type"), QStringLiteral("translation"), QStringLiteral("--language"), QStringLiteral("fr")});
    EXPECT_EQ(code, 0) << err.toStdString();
    // 1 ayah read and 6235 missing make the 6236 ayahs.
    EXPECT_EQ(out, QStringLiteral("imported Mon texte: 1 ayahs, 6235 missing\n"));
    const auto [badCode, badOut, badErr]
        = builder({QStringLiteral("--import"), write("1|1|a\n1|1|b\n"), QStringLiteral("--name"), QStringLiteral("Twice"),
            QStringLiteral("--type"), QStringLiteral("commentary"), QStringLiteral("--language"), QStringLiteral("en")});
    // A refused import exits with 1, and the usage error below with 2.
    EXPECT_EQ(badCode, 1);
    EXPECT_TRUE(badErr.endsWith(QStringLiteral("line 2: 1:1 was given before, on line 1\n"))) << badErr.toStdString();
    const auto [usage, usageOut, usageErr] = builder({QStringLiteral("--import"), file});
    EXPECT_EQ(usage, 2);
    EXPECT_TRUE(usageErr.startsWith(QStringLiteral("nurivox-builddb: --import needs --name, --type and --language;")))
        << usageErr.toStdString();
    // The name given with blanks around it still finds "Mon texte", and the output names it
    // without the blanks.
    const auto [removed, removedOut, removedErr] = builder({QStringLiteral("--remove-text"), QStringLiteral(" Mon texte ")});
    EXPECT_EQ(removed, 0) << removedErr.toStdString();
    EXPECT_EQ(removedOut, QStringLiteral("removed Mon texte\n"));
    // The text is removed already, so a second removal fails with exit code 1 and names the text.
    const auto [again, againOut, againErr] = builder({QStringLiteral("--remove-text"), QStringLiteral("Mon texte")});
    EXPECT_EQ(again, 1);
    EXPECT_EQ(againErr, QStringLiteral("nurivox-builddb: no imported text is named Mon texte\n"));
}

} // namespace
