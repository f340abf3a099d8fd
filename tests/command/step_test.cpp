/*
 * Tests DecodeStep and StepHelp. A table-driven parameterised test checks which kind and argument
 * each step text decodes to for a given front end. Further tests check the typed values some kinds
 * carry, the exact BadCommand messages of refusals, and the command-line help text verbatim.
 * Together the cases fix the decoding rules: a known prefix decides the kind first, and only a
 * text no prefix claims is taken as an address when it holds "__". A step belonging to one front
 * end is unknown to the other, and matching is exact, with no case folding or trimming.
 */
#include "command/step.h"

#include "platform/error/error.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace nurivox;

namespace {

// Short names that keep each row of the case table on one line.
constexpr StepFrontEnd Cli = StepFrontEnd::Cli;
constexpr StepFrontEnd Window = StepFrontEnd::Window;

// One row of the table: the step text, the front end it is decoded for, the expected kind, and the
// expected argument. The argument is the text after the prefix's colon, the whole text for an
// address, and "" for a bare keyword.
struct KindCase {
    const char* text;
    StepFrontEnd frontEnd;
    StepKind kind;
    const char* argument;
};

// gtest prints a failing parameter with this, so a failure names the step text and its front end
// instead of the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.text << (c.frontEnd == Window ? " (window)" : " (cli)");
}

// Empty fixture; TestWithParam supplies GetParam for each KindCase row.
class StepKinds : public ::testing::TestWithParam<KindCase> { };

TEST_P(StepKinds, AStepIsKnownByItsPrefixFirstThenByItsDoubleUnderscore)
{
    const KindCase& c = GetParam();
    // The table's texts are char literals, so they are read as UTF-8 before decoding.
    const Step step = DecodeStep(QString::fromUtf8(c.text), c.frontEnd);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.argument, QString::fromUtf8(c.argument));
}

// A prefix that takes an argument still decodes with an empty one ("right-click:", "dblclick:").
// An address is decoded even when its name is unknown ("__X = 1"), and a value the reader later
// refuses still decodes ("zoom:sideways"). In the last two rows, a text whose kind the front end
// does not know, or a bare keyword followed by "__", falls through to an address.
INSTANTIATE_TEST_SUITE_P(EveryForm, StepKinds,
    ::testing::Values(KindCase {"__Surah = 2", Cli, StepKind::Address, "__Surah = 2"},
        KindCase {"_Control.htm__Row1 = 12", Window, StepKind::Address, "_Control.htm__Row1 = 12"},
        KindCase {"__X = 1", Cli, StepKind::Address, "__X = 1"}, // decoding the command is the reader's
        KindCase {"esc", Cli, StepKind::Esc, ""},
        KindCase {"esc-during:__Search_EN = *the", Cli, StepKind::EscDuring, "__Search_EN = *the"},
        KindCase {"right-click:1", Cli, StepKind::RightClick, "1"}, KindCase {"right-click:", Window, StepKind::RightClick, ""},
        KindCase {"dblclick:a__b", Cli, StepKind::DoubleClick, "a__b"}, KindCase {"dblclick:", Cli, StepKind::DoubleClick, ""},
        KindCase {"voice-menu:3", Cli, StepKind::VoiceMenu, "3"}, KindCase {"goto:Kahf 10", Cli, StepKind::GoTo, "Kahf 10"},
        KindCase {"back", Window, StepKind::Back, ""}, KindCase {"forward", Cli, StepKind::Forward, ""},
        KindCase {"bookmark:262", Cli, StepKind::Bookmark, "262"}, KindCase {"unbookmark:262", Cli, StepKind::Unbookmark, "262"},
        KindCase {"bookmarks", Cli, StepKind::Bookmarks, ""}, KindCase {"copy:1,2", Cli, StepKind::Copy, "1,2"},
        KindCase {"zoom:sideways", Cli, StepKind::Zoom, "sideways"}, // the reader refuses the word
        KindCase {"theme:dark", Window, StepKind::Theme, "dark"}, KindCase {"speed:1.25", Cli, StepKind::Speed, "1.25"},
        KindCase {"remove-reciter:sample", Cli, StepKind::RemoveReciter, "sample"},
        KindCase {"download:sample:para:30", Cli, StepKind::Download, "sample:para:30"}, KindCase {"where", Cli, StepKind::Where, ""},
        KindCase {"where", Window, StepKind::Where, ""}, KindCase {"toggle-pane", Window, StepKind::TogglePane, ""},
        KindCase {"scroll:50", Window, StepKind::Scroll, "50"}, KindCase {"resize:400x300", Window, StepKind::Resize, "400x300"},
        KindCase {"screenshot:/p/1.png", Window, StepKind::Screenshot, "/p/1.png"},
        KindCase {"chooser-screenshot:c.png", Window, StepKind::ChooserScreenshot, "c.png"},
        KindCase {"about-screenshot:a.png", Window, StepKind::AboutScreenshot, "a.png"},
        KindCase {"bookmarks-screenshot:b.png", Window, StepKind::BookmarksScreenshot, "b.png"},
        KindCase {"shortcuts-screenshot:k.png", Window, StepKind::ShortcutsScreenshot, "k.png"},
        KindCase {"download-screenshot:d.png:1-3", Window, StepKind::DownloadScreenshot, "d.png:1-3"},
        KindCase {"memorise-range:1:2-1:5/1/1/hide", Window, StepKind::MemoriseRange, "1:2-1:5/1/1/hide"},
        KindCase {"reveal-next", Window, StepKind::RevealNext, ""},
        // The memorisation's steps are both front ends'; memorise: is no start of the window's memorise-range:.
        KindCase {"memorise:2:1-5", Cli, StepKind::Memorise, "2:1-5"}, KindCase {"memorise:s:67", Window, StepKind::Memorise, "s:67"},
        KindCase {"grade:2:5:3", Cli, StepKind::Grade, "2:5:3"}, KindCase {"due", Window, StepKind::Due, ""},
        KindCase {"recite-order:linking:2:1-5:3", Cli, StepKind::ReciteOrder, "linking:2:1-5:3"},
        KindCase {"word:37:130:2", Cli, StepKind::Word, "37:130:2"}, KindCase {"word:1:1:1", Window, StepKind::Word, "1:1:1"},
        KindCase {"plan-memorise:5:ayahs:78:1:p:582", Window, StepKind::PlanMemorise, "5:ayahs:78:1:p:582"},
        KindCase {"import-bookmarks:/p/b.json:join", Cli, StepKind::ImportBookmarks, "/p/b.json:join"},
        KindCase {"find:the Merciful", Window, StepKind::Find, "the Merciful"},
        KindCase {"today-screenshot:t.png", Window, StepKind::TodayScreenshot, "t.png"},
        KindCase {"recall:2:1-5", Window, StepKind::Recall, "2:1-5"}, KindCase {"recall-mark:2", Window, StepKind::RecallMark, "2"},
        KindCase {"recall-key:enter", Window, StepKind::RecallKey, "enter"},
        KindCase {"word-click:2:3:3", Window, StepKind::WordClick, "2:3:3"},
        // The window's own steps are none in nurivox-cli: one holding "__" is an address there.
        KindCase {"screenshot:/p/a__b.png", Cli, StepKind::Address, "screenshot:/p/a__b.png"},
        KindCase {"toggle-pane__", Window, StepKind::Address, "toggle-pane__"}));

TEST(StepValues, AreDecodedFromTheArgumentAsEachFrontEndReadThem)
{
    // import-bookmarks: the file, the word for the notes when one of the three ends it, and "many" when it ends in that.
    for (const auto& [text, file, notes, many] : {std::tuple {"import-bookmarks:/p/b.json:theirs", "/p/b.json", "theirs", false},
             std::tuple {"import-bookmarks:/p/b.json", "/p/b.json", "", false},
             std::tuple {"import-bookmarks:/p/a:b.json", "/p/a:b.json", "", false},
             std::tuple {"import-bookmarks:/p/b.json:mine", "/p/b.json", "mine", false},
             std::tuple {"import-bookmarks:/p/b.json:many", "/p/b.json", "", true},
             std::tuple {"import-bookmarks:/p/b.json:join:many", "/p/b.json", "join", true},
             std::tuple {"import-bookmarks:/p/b.json:many:join", "/p/b.json:many", "join", false},
             std::tuple {"import-bookmarks:/p/a\nb.json:many", "/p/a\nb.json", "", true}}) {
        const Step imported = DecodeStep(QLatin1String(text), Cli);
        // Streaming text labels each failure with the case that produced it.
        EXPECT_EQ(imported.file, QLatin1String(file)) << text;
        EXPECT_EQ(imported.notes, QLatin1String(notes)) << text;
        EXPECT_EQ(imported.many, many) << text;
    }

    const Step voice = DecodeStep(QStringLiteral("voice-menu:-1"), Cli);
    // The -1 decodes without a refusal; decoding checks only that the index is a number, not that
    // it is within the menu.
    EXPECT_EQ(voice.index, -1);
    EXPECT_EQ(
        DecodeStep(QStringLiteral("copy:262,,1"), Cli).ayahRefs, QStringList({QStringLiteral("262"), QString(), QStringLiteral("1")}));
    const Step download = DecodeStep(QStringLiteral("download:sample:para:29-30"), Cli);
    // The first colon separates the reciter from the range, and the range keeps its own colons
    // ("para:29-30"). With no colon at all the range is empty.
    EXPECT_EQ(download.reciter, QStringLiteral("sample"));
    EXPECT_EQ(download.range, QStringLiteral("para:29-30"));
    const Step bare = DecodeStep(QStringLiteral("download:sample"), Cli);
    EXPECT_EQ(bare.reciter, QStringLiteral("sample"));
    EXPECT_EQ(bare.range, QString());
    const Step picture = DecodeStep(QStringLiteral("download-screenshot:d.png:page:1-3"), Window);
    // For download-screenshot the file ends at the first colon, while bookmarks-screenshot and
    // today-screenshot take the whole argument as the file, colons included.
    EXPECT_EQ(picture.file, QStringLiteral("d.png"));
    EXPECT_EQ(picture.range, QStringLiteral("page:1-3"));
    EXPECT_EQ(DecodeStep(QStringLiteral("bookmarks-screenshot:b:c.png"), Window).file, QStringLiteral("b:c.png"));
    EXPECT_EQ(DecodeStep(QStringLiteral("today-screenshot:t:u.png"), Window).file, QStringLiteral("t:u.png"));
    // The scroll percent is decoded as a double, so fractions are kept.
    EXPECT_DOUBLE_EQ(DecodeStep(QStringLiteral("scroll:12.5"), Window).percent, 12.5);
    const Step size = DecodeStep(QStringLiteral("resize:400x300"), Window);
    EXPECT_EQ(size.width, 400);
    EXPECT_EQ(size.height, 300);
    // The flag follows the address's "_Control.htm" start, including an address carried by
    // esc-during:; a plain "__" address leaves it false.
    EXPECT_TRUE(DecodeStep(QStringLiteral("_Control.htm__Row1 = 12"), Cli).fromControlPage);
    EXPECT_TRUE(DecodeStep(QStringLiteral("esc-during:_Control.htm__Row1 = 12"), Window).fromControlPage);
    EXPECT_FALSE(DecodeStep(QStringLiteral("esc-during:__Surah = 2"), Window).fromControlPage);
}

TEST(StepValues, AMemoriseStepTakesOneAyahOnceUnlessToldOtherwise)
{
    // method defaults to "repeat" so that rows without a method can leave it out.
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int each;
        int rounds;
        bool hide;
        const char* method = "repeat";
    };
    // The text splits at '-' into from and to, and a single ayah gives the same from and to. Then
    // the parts after '/' are the each count, the rounds count, an optional method and "hide".
    // Each count defaults to 1, and a non-number in a count's place gives 0: "/hide" yields 0, 1,
    // true and "/x/4" yields 0, 4.
    const Case cases[] = {
        {"memorise-range:1:2-1:5/3/2/hide", "1:2", "1:5", 3, 2, true}, {"memorise-range:1:2-1:5", "1:2", "1:5", 1, 1, false},
        {"memorise-range:2:255", "2:255", "2:255", 1, 1, false},
        {"memorise-range:1:1-1:7/hide", "1:1", "1:7", 0, 1, true}, // "hide" is no count: 0, which the memorising refuses
        {"memorise-range:1:1-1:7/x/4", "1:1", "1:7", 0, 4, false},
        {"memorise-range:1:2-1:5/1/1/linking/hide", "1:2", "1:5", 1, 1, true, "linking"},
        {"memorise-range:1:2-1:5/2/3/shuffle", "1:2", "1:5", 2, 3, false, "shuffle"}, // the memorising refuses it
    };
    for (const Case& c : cases) {
        // memorise-range: is decoded for the window front end here, and only its MemoriseStep part
        // is checked.
        const MemoriseStep m = DecodeStep(QString::fromUtf8(c.text), Window).memorise;
        EXPECT_EQ(m.from, QString::fromUtf8(c.from)) << c.text;
        EXPECT_EQ(m.to, QString::fromUtf8(c.to)) << c.text;
        EXPECT_EQ(m.eachTimes, c.each) << c.text;
        EXPECT_EQ(m.rangeTimes, c.rounds) << c.text;
        EXPECT_EQ(m.hideAhead, c.hide) << c.text;
        EXPECT_EQ(m.method, QString::fromUtf8(c.method)) << c.text;
    }
}

TEST(StepRefusals, SayWhatIsWrongAsTheFrontEndsAlwaysHave)
{
    struct Case {
        const char* text;
        StepFrontEnd frontEnd;
        const char* message;
    };
    // Unknown steps are quoted whole: case matters ("Esc"), a trailing space is not trimmed, a
    // keyword that takes an argument is refused without its colon ("goto"), and one that takes
    // none is refused with a colon ("back:"). A bad number or size names only the value, and a
    // trailing newline is enough to make a size no longer WIDTHxHEIGHT.
    const Case cases[] = {
        {"bogus", Cli, "the step bogus is not known"},
        {"", Window, "the step  is not known"},
        {"Esc", Cli, "the step Esc is not known"},
        {"esc ", Cli, "the step esc  is not known"},
        {"back:", Window, "the step back: is not known"},
        {"goto", Cli, "the step goto is not known"},
        {"toggle-pane", Cli, "the step toggle-pane is not known"},
        {"screenshot:/p/1.png", Cli, "the step screenshot:/p/1.png is not known"},
        {"recall:2:1-5", Cli, "the step recall:2:1-5 is not known"},
        {"voice-menu:x", Cli, "the Voice menu index x is not a number"},
        {"voice-menu:", Window, "the Voice menu index  is not a number"},
        {"scroll:half", Window, "the scroll half is not a number"},
        {"resize:400", Window, "the size 400 is not WIDTHxHEIGHT"},
        {"resize:400x300px", Window, "the size 400x300px is not WIDTHxHEIGHT"},
        {"resize:400x300\n", Window, "the size 400x300\n is not WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        try {
            DecodeStep(QString::fromUtf8(c.text), c.frontEnd);
            // ADD_FAILURE is non-fatal, so the loop goes on to the remaining cases after one
            // decodes.
            ADD_FAILURE() << c.text << " was decoded";
        } catch (const Error& e) {
            // Every refusal here has the BadCommand kind, whatever the front end.
            EXPECT_EQ(e.kind(), Error::Kind::BadCommand) << c.text;
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.text;
        }
    }
}

// A refusal quotes the step whole: a NUL in it is a character like any other.
TEST(StepRefusals, QuoteEveryCharacterOfTheStep)
{
    // Joining the literal with QChar keeps the NUL inside the QString, so the step is longer than
    // its first five letters.
    const QString step = QStringLiteral("bogus") + QChar(u'\0') + QStringLiteral("b");
    try {
        DecodeStep(step, Cli);
        ADD_FAILURE() << "the step was decoded";
    } catch (const Error& e) {
        // The expected message is built from the same QString, so the NUL and the letter after it
        // are compared too.
        EXPECT_EQ(e.message(), QStringLiteral("the step %1 is not known").arg(step));
    }
}

TEST(StepHelp, ListsTheStepsOfNurivoxCliInTheirOrder)
{
    // Compared as exact text, so any change in wording, spacing or order fails. The help lists
    // only the command-line steps: none of the window's own steps, such as toggle-pane or recall:,
    // appear in it.
    EXPECT_EQ(StepHelp().toStdString(),
        "  \"__Name = value\"     a command address, as a list page sends it: \"__Surah = 2\", \"__Search_EN = *mercy\";\n"
        "                       from the control page: \"_Control.htm__Row1 = 5\"\n"
        "  esc                  the Esc key, between commands (it stops what runs, and nothing does)\n"
        "  esc-during:ADDRESS   the address, with the Esc key pressed once its page has its first row\n"
        "  right-click:ID       a right-click on a cell of the ayah table whose id is ID\n"
        "  dblclick:TEXT        a double-click with TEXT selected in the result page\n"
        "  voice-menu:INDEX     item INDEX (0 to 19) of the Voice menu\n"
        "  goto:REF             the Go-to box: \"2:255\", \"2\", \"Al-Kahf 10\"\n"
        "  back, forward        back and forward through the pages shown\n"
        "  bookmark:AYAHREF     a bookmark on the ayah (unbookmark:AYAHREF takes it off)\n"
        "  bookmarks            prints every bookmark\n"
        "  import-bookmarks:FILE[:mine|theirs|join][:many]  the bookmarks of FILE added; a note of yours the file differs on\n"
        "                       is kept, or replaced by theirs, or joined with it; :many takes a file\n"
        "                       of more than 10000 bookmarks\n"
        "  copy:AYAHREF[,...]   the ayah (or ayahs) copied with its reference\n"
        "  zoom:in|out|reset    the result page's zoom\n"
        "  theme:dark|light|system  the colours of the window and its pages\n"
        "  speed:X              the recitations' speed, 0.5 to 1.5\n"
        "  remove-reciter:RECITER  a downloaded reciter taken away, its voice and files (asks first)\n"
        "  download:RECITER:RANGE  a reciter of the catalogue downloaded (RANGE: 1, 1-3, para:30,\n"
        "                       page:1-3 or all) and made a voice\n"
        "  where                prints the ayah at the top: top: <surah>:<ayah>\n"
        "  memorise:RANGE       the ayahs of RANGE (2:1-5, 2:255, s:67 a surah, p:50 a mushaf page)\n"
        "                       added to those memorised: memorise: <n> ayahs added\n"
        "  grade:SURAH:AYAH:G   the ayah's card graded today, G 1 again, 2 hard, 3 good, 4 easy:\n"
        "                       scheduled: <surah>:<ayah> <next day> | stability=.. difficulty=..\n"
        "  due                  prints what is due today: due: <surah>:<ayah>-<ayah> | review|new|overdue\n"
        "  plan-memorise:N:UNIT:FROM[:REVISING]  a plan of new learning, N ayahs or pages (UNIT) a day from FROM\n"
        "                       (78:1, s:78, p:582) on, REVISING (a range) marked known:\n"
        "                       plan: <n> <unit> a day from <surah>:<ayah>\n"
        "  recite-order:METHOD:RANGE:N  prints the order RANGE is recited in, METHOD repeat, linking,\n"
        "                       cumulative or stepping, each piece N times: order: <surah>:<ayah> ...\n"
        "  word:SURAH:AYAH:N    prints word N (counted as the corpus counts them) of the ayah:\n"
        "                       word: <written> | <gloss> | <part of speech> | <lemma> | <root or -> |\n"
        "                       <words with the lemma>/<words with the root>\n");
}

} // namespace
