/*
 * Checks how a link address becomes a command and what the reader does with it. DecodeCommand
 * splits the address at its first double underscore into a name and a value, and assigns a kind,
 * row, search flag and control-page flag. HandleCommand, on a reader built over a test folder and
 * a RecordingUi, either renders Main.htm or refuses. The tests read each refusal from the recorded
 * messages, errors and busy changes. The Cli tests run the command-line front end step by step and
 * compare every event line it prints, including the Esc question and the escaping of texts.
 */
#include "clirun.h"
#include "recordingui.h"
#include "testfolder.h"

#include "testreader.h"

#include "startup/startup.h"

#include <QProcess>

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

struct DecodeCase {
    const char* address;
    const char* name; // nullptr: not a command
    const char* value;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.address;
}

class Decode : public ::testing::TestWithParam<DecodeCase> { };

// The name runs from the first "__" to two characters before the first "=", so the blank before
// "=" is dropped unread; the value is the rest after that "=", trimmed, and may hold further "="
// signs.
TEST_P(Decode, ReadsNameAndValueFromTheFirstDoubleUnderscore)
{
    const auto command = DecodeCommand(QString::fromUtf8(GetParam().address));
    if (!GetParam().name) {
        EXPECT_FALSE(command.has_value());
        return;
    }
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(command->value, QString::fromUtf8(GetParam().value));
}

// Traced: in "/home/a__b/WebWord.Htm__Word = x" the first "__" is inside the folder name, so the
// name is "b/WebWord.Htm__Word"; an address with no "__" is no command at all.
INSTANTIATE_TEST_SUITE_P(Addresses, Decode,
    ::testing::Values(DecodeCase {"__Surah = 1", "Surah", "1"},
        DecodeCase {"file:///opt/nurivox/WebSurah.Htm__Surah =   12  ", "Surah", "12"},
        DecodeCase {"__Search_EN = a = b", "Search_EN", "a = b"},
        DecodeCase {"__Surah= 1", "Sura", "1"}, // the character before "=" is dropped unread
        DecodeCase {"__ = 1", "", "1"}, DecodeCase {"_Control.htm__Row1 = 12", "Row1", "12"},
        DecodeCase {"/home/a__b/WebWord.Htm__Word = x", "b/WebWord.Htm__Word", "x"},
        DecodeCase {"file:///opt/nurivox/WebSurah.Htm", nullptr, nullptr}));

// Kinds come from exact, case-sensitive names, except that any name starting with "Row" is a Row,
// and any name starting with "search", in any letter case, counts as a search name.
TEST(Decode, KnowsEachKindByItsExactName)
{
    struct Case {
        const char* address;
        CommandKind kind;
        int row;
        bool searchName;
        bool control;
    };
    for (const Case& c : {
             Case {"__Surah = 1", CommandKind::Surah, -1, false, false}, Case {"__Parah = 7x", CommandKind::Parah, -1, false, false},
             Case {"__Word = x", CommandKind::Word, -1, false, false}, Case {"__Root = x", CommandKind::Root, -1, false, false},
             Case {"__Lemma = x", CommandKind::Lemma, -1, false, false}, Case {"__lemma = x", CommandKind::Other, -1, false, false},
             Case {"__Subject = 1", CommandKind::Subject, -1, false, false}, Case {"__Search_UR = x", CommandKind::Search, -1, true, false},
             Case {"__Search_XX = x", CommandKind::Other, -1, true, false}, // length-checked, rendered without a condition
             Case {"__search = x", CommandKind::Other, -1, true, false}, Case {"__SEARCHES = x", CommandKind::Other, -1, true, false},
             Case {"_Control.htm__Row0 = 1", CommandKind::Row, 0, false, true},
             Case {"_Control.htm__Row3 = 1", CommandKind::Row, 3, false, true},
             Case {"_Control.htm__Row9 = 1", CommandKind::Row, -1, false, true}, // a row command the control page has no list for
             Case {"__Rowing = 1", CommandKind::Row, -1, false, false}, Case {"__row0 = 1", CommandKind::Other, -1, false, false},
             Case {"_Control.htm__Voice = 5", CommandKind::Voice, -1, false, true},
             Case {"_Control.htm__SetV = 5", CommandKind::SetVoiceFolder, -1, false, true},
             Case {"__Surah= 1", CommandKind::Other, -1, false, false}, // "Sura"
         }) {
        const auto command = DecodeCommand(QString::fromUtf8(c.address));
        ASSERT_TRUE(command.has_value()) << c.address;
        EXPECT_EQ(command->kind, c.kind) << c.address;
        // A row number is read only where the control page has a list for it: Row0 and Row3 give 0
        // and 3, while Row9 and Rowing give -1.
        EXPECT_EQ(command->row, c.row) << c.address;
        EXPECT_EQ(command->isSearchName, c.searchName) << c.address;
        // Only addresses starting with "_Control.htm" count as coming from the control page.
        EXPECT_EQ(command->fromControlPage, c.control) << c.address;
        // Every kind renders a page except Voice and SetVoiceFolder.
        EXPECT_EQ(command->rendersPage(), c.kind != CommandKind::Voice && c.kind != CommandKind::SetVoiceFolder) << c.address;
    }
}

TEST(Decode, AddressesThatCannotBeReadAreErrors)
{
    // A missing "=", an empty name, and an "=" standing before "__" all throw BadCommand.
    for (const char* bad : {"__Surah", "__=1", "x = 1 __Surah" /* the "=" must stand behind "__" */})
        EXPECT_EQ(thrownKind([&] { DecodeCommand(QString::fromUtf8(bad)); }), nurivox::Error::Kind::BadCommand) << bad;
}

// ui is declared before reader, so it exists when the reader is built on it.
class Handle : public ::testing::Test {
protected:
    void HandleCommand(const QString& address) { reader->HandleCommand(address); }
    TestFolder folder;
    RecordingUi ui;
    TestReader reader {folder.path(), ui};
};

TEST_F(Handle, ShortSearchesAreRefusedWithAMessage)
{
    // Style 64, then title and prompt, as RecordingUi writes them.
    const QString refusal
        = QStringLiteral("64 | .:: Nurivox ::. Search criteria not valid! | Please specify atleast 3 characters to search...");
    // The length is checked before the name is known: "__search" and "__SEARCHES", which
    // HandleCommand refuses as unknown names when long enough, here get the short-search message.
    for (const char* address : {"__Search = *ab", "__Search_EN = a*b", "__search = ab", "__SEARCHES =  ab  "}) {
        ui.messages.clear();
        HandleCommand(QString::fromUtf8(address));
        EXPECT_EQ(ui.messages, QStringList {refusal}) << address;
    }
    EXPECT_TRUE(ui.pages.isEmpty());
    // A refused search writes no page file and still ends with busy off.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Main.htm"))));
    EXPECT_EQ(ui.busyChanges.last(), false);

    ui.messages.clear();
    HandleCommand(QStringLiteral("__Search = *a*b*"));
    // "*a*b*" leaves "ab", two characters, so it is refused.
    EXPECT_EQ(ui.messages, QStringList {refusal}) << "every star is left out of the count";
    HandleCommand(QStringLiteral("__Search = *abc"));
    EXPECT_EQ(ui.pages.size(), 1);
    // "*abc" passes the length check and renders, though no text matches it.
    EXPECT_EQ(reader->pages().Shown().LastFilterValue, QString()) << "no text holds abc, so no row set the filter";
}

TEST_F(Handle, VoiceAndSetVFromAListPageRenderNothing)
{
    HandleCommand(QStringLiteral("__Voice = 5"));
    HandleCommand(QStringLiteral("__SetV = 5"));
    EXPECT_TRUE(ui.pages.isEmpty());
    // Each command still turns busy on and off, but neither renders.
    EXPECT_EQ(ui.busyChanges, (QList<bool> {true, false, true, false}));
}

TEST_F(Handle, ANameTheReaderDoesNotKnowIsRefusedAndThePageOnShowStays)
{
    reader->LoadReader();
    const QByteArray shown = folder.read(QStringLiteral("Main.htm"));
    ui.pages.clear();
    ui.captions.clear();
    // A lower-case search name, a name of no kind, a name cut short by a
    // missing blank before "=", a name of another kind's letters.
    for (const char* address : {"__search = *God", "__X = 1", "__Surah= 2", "__search_en = mercy"}) {
        try {
            HandleCommand(QString::fromUtf8(address));
            ADD_FAILURE() << address << " was taken";
        } catch (const nurivox::Error& e) {
            EXPECT_EQ(e.kind(), nurivox::Error::Kind::BadCommand);
            EXPECT_EQ(e.message(), QStringLiteral("the address %1 names no command the reader knows").arg(QString::fromUtf8(address)));
        }
    }
    EXPECT_TRUE(ui.pages.isEmpty());
    // The refusal comes before the busy caption is set.
    EXPECT_TRUE(ui.captions.isEmpty()) << "not even Please wait";
    // Main.htm keeps the bytes of the page that LoadReader rendered.
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), shown);
    EXPECT_EQ(ui.busyChanges.last(), false);
}

TEST_F(Handle, KeywordsBeyondTheirBoundsAreRefusedWithAMessage)
{
    const QString refusal = QStringLiteral("64 | .:: Nurivox ::. Search criteria not valid! | A search keyword can have at most 200 "
                                           "characters, and at most 10 of them can be the wildcards % and _.");
    struct Case {
        QString keyword;
        bool refused;
    };
    // Traced: 200 letters pass and 201 fail; 200 letters wrapped in stars pass, since stars are
    // not counted; 100 letters, a blank and 100 letters make 201 and fail; ten wildcards pass and
    // eleven fail.
    for (const Case& c : {Case {QString(200, u'a'), false}, Case {QString(201, u'a'), true},
             // Stars say "whole Quran" and do not count; blanks do.
             Case {QStringLiteral("*") + QString(200, u'a') + QStringLiteral("**"), false},
             Case {QString(100, u'a') + QStringLiteral(" ") + QString(100, u'a'), true},
             Case {QStringLiteral("a%b_c%d_e%f_g%h_i%j_k"), false}, Case {QStringLiteral("a%b_c%d_e%f_g%h_i%j_k%"), true},
             Case {QString(100000, u'%'), true}}) {
        ui.messages.clear();
        ui.pages.clear();
        HandleCommand(QStringLiteral("__Search_EN = ") + c.keyword);
        EXPECT_EQ(ui.messages, c.refused ? QStringList {refusal} : QStringList()) << c.keyword.left(40).toStdString();
        EXPECT_EQ(ui.pages.size(), c.refused ? 0 : 1);
    }
}

// Each argument is one step, and each event is printed as "kind: text"; a message is followed by
// "->" and the answer given.
TEST(Cli, PrintsEveryEventOnItsOwnLine)
{
    TestFolder folder;
    const QByteArray out
        = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("__Search_EN = *god"), QStringLiteral("__Surah"),
            QStringLiteral("__Search = ab"), QStringLiteral("bogus"), QStringLiteral("esc"), QStringLiteral("__Surah = 2")});
    // Traced: start-up prints the voice menu, the control page and a first render; the search for
    // *god ends 2/2; "__Surah" lacks "=", "ab" is too short, "bogus" is no step, and "__Surah = 2"
    // renders again.
    EXPECT_EQ(out,
        QByteArray("menu: 0 | Reciter A [/media/a] | 5\n"
                   "menu: 1 | Reciter B [] | 6\n"
                   "page: Control.htm\n"
                   "label:  Please wait...\n"
                   "label:   Search Result(s): \\r\\n   0/2\n"
                   "page: Main.htm\n"
                   "label:  Please wait...\n"
                   "label:   Search Result(s): \\r\\n   2/2\n"
                   "page: Main.htm\n"
                   "error: the address __Surah holds no \"=\" behind \"__\"\n"
                   "message: 64 | .:: Nurivox ::. Search criteria not valid! | Please specify atleast 3 characters to search... -> ok\n"
                   "error: the step bogus is not known\n"
                   // Esc between commands stops nothing and asks nothing later.
                   "label:  Please wait...\n"
                   "label:   Search Result(s): \\r\\n   0/1\n"
                   "page: Main.htm\n"));
}

TEST(Cli, EscDuringACommandAsksOnceAndYesStopsThePage)
{
    TestFolder folder;
    const QByteArray question
        = "message: 4 | .:: Nurivox ::. Program intruptted... | Application is processing the request, do you want to cancel? -> ";
    // "esc-during:" presses Esc while the page is being made.
    const QByteArray no = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("esc-during:__Surah = 1")});
    // With No, the question is asked once and the page finishes.
    EXPECT_TRUE(no.endsWith("label:  Please wait...\n" + question + "no\nlabel:   Search Result(s): \\r\\n   0/2\npage: Main.htm\n"))
        << no.constData();
    EXPECT_EQ(no.count("cancel?"), 1) << "No lets the page finish";
    const QByteArray whole = folder.read(QStringLiteral("Main.htm"));

    const QByteArray yes = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("--answer"), QStringLiteral("yes"),
        QStringLiteral("esc-during:__Surah = 1")});
    // With Yes, the page stops, and the label reads Page stopped with the part shown.
    EXPECT_TRUE(yes.endsWith("label:  Please wait...\n" + question + "yes\nlabel:   Page stopped: \\r\\n   0/1\npage: Main.htm\n"))
        << yes.constData();
    const QByteArray stopped = folder.read(QStringLiteral("Main.htm"));
    EXPECT_LT(stopped.size(), whole.size());
    // The stopped file is shorter yet still ends with "</HTML>" in UTF-16LE.
    EXPECT_TRUE(stopped.endsWith(QByteArray("<\0/\0H\0T\0M\0L\0>\0", 14))) << "the page stopped is a whole page";

    // A page that is not being made has no Esc to hear: the step asks nothing.
    const QByteArray between = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("esc"), QStringLiteral("__Surah = 1")});
    EXPECT_EQ(between.count("cancel?"), 0);
}

TEST(Cli, NoValueCanEndItsLineAndPrefixedStepsComeFirst)
{
    TestFolder folder;
    // A dblclick step whose text holds line and paragraph separators, control characters, and a CR
    // LF followed by a forged "label:" line, then a step that looks like a command.
    const QByteArray out = runCli({QStringLiteral("--folder"), folder.path(),
        QStringLiteral("dblclick:a\\b\u2028label: forged\u2029\u000B\u0085\u0007\u007F\r\nc"), QStringLiteral("dblclick:a__Surah = 2")});
    const QList<QByteArray> lines = out.split('\n');
    ASSERT_GE(lines.size(), 3);
    // Neither text is on the page: each is one error line, its text escaped.
    EXPECT_EQ(lines[lines.size() - 3],
        "error: the page on show has no text \"a\\\\b\\u2028label: forged\\u2029\\u000B\\u0085\\u0007\\u007F\\r\\nc\" to select");
    EXPECT_EQ(lines[lines.size() - 2], "error: the page on show has no text \"a__Surah = 2\" to select") << "a double-click, not a command";
    EXPECT_EQ(out.count("page: Main.htm"), 1) << "only the start-up rendered";
    // No printed line may begin with the forged label.
    for (const QByteArray& line : lines) {
        if (line.contains("label: forged")) {
            EXPECT_TRUE(line.startsWith("error: ")) << line.constData();
        }
    }
}

} // namespace
