// nurivox --steps performs the steps of nurivox-cli through the real window:
// the same step lists give the same event lines and the same page files.
#include "programcopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QByteArray mainPage;
    QByteArray controlPage;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Outcome runProgram(const char* program, const QStringList& args, const char* folderName = nullptr)
{
    ProgramCopy folder(folderName ? QString::fromUtf8(folderName) : QString());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --disable-background-networking"));
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(program), QStringList {QStringLiteral("--folder"), folder.path()} + args);
    EXPECT_TRUE(p.waitForFinished(180000)) << program;
    Outcome r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.mainPage = readFile(folder.path() + QStringLiteral("/Main.htm"));
    r.controlPage = readFile(folder.path() + QStringLiteral("/Control.htm"));
    // Paths of the copy differ between the two runs; the event lines name them the same way.
    r.out.replace(folder.path().toUtf8(), "FOLDER");
    return r;
}

struct StepList {
    const char* name;
    QStringList args;
    const char* folderName = nullptr; // the program folder's own name, when it matters
    QStringList windowArgs = {}; // what only the window takes (its language)
};

void PrintTo(const StepList& s, std::ostream* os)
{
    *os << s.args.join(u' ').toStdString();
}

class SameLines : public ::testing::TestWithParam<StepList> { };

TEST_P(SameLines, InTheWindowAsInTheCli)
{
    // The folder the chooser is answered with exists, so the real dialog can open it.
    QDir().mkpath(QStringLiteral("/tmp/nurivox-voices"));
    const Outcome cli = runProgram(NURIVOX_CLI, GetParam().args, GetParam().folderName);
    const Outcome window = runProgram(
        NURIVOX_READER, QStringList {QStringLiteral("--steps")} + GetParam().windowArgs + GetParam().args, GetParam().folderName);
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    ASSERT_EQ(window.exitCode, 0) << window.err.constData();
    // The window adds what its real player did with each file it was handed.
    QList<QByteArray> windowLines = window.out.split('\n');
    const auto played = std::count_if(windowLines.begin(), windowLines.end(), [](const QByteArray& l) { return l.startsWith("play: "); });
    const qsizetype reported = windowLines.removeIf([](const QByteArray& l) { return l.startsWith("player: "); });
    EXPECT_EQ(reported, played);
    EXPECT_EQ(windowLines.join('\n').toStdString(), cli.out.toStdString());
    EXPECT_FALSE(cli.mainPage.isEmpty());
    EXPECT_TRUE(window.mainPage == cli.mainPage) << "Main.htm differs";
    EXPECT_TRUE(window.controlPage == cli.controlPage) << "Control.htm differs";
}

INSTANTIATE_TEST_SUITE_P(Steps, SameLines,
    ::testing::Values(
        // A surah, a right-click on an ayah and outside any ayah, a double-click, a whole-Quran search.
        StepList {"ClicksAndSearch",
            {QStringLiteral("__Surah = 112"), QStringLiteral("right-click:6223"), QStringLiteral("right-click:none"),
                QStringLiteral("dblclick:Allah"), QStringLiteral("__Search_EN = *mercy")}},
        // Control commands, a word with Arabic letters, a too-short search, a para, Esc answered Yes.
        StepList {"ControlWordAndEsc",
            {QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("_Control.htm__Row1 = 7"), QStringLiteral("__Word = رحيم"),
                QStringLiteral("__Search = *ab"), QStringLiteral("_Control.htm__Voice = 16"), QStringLiteral("esc"),
                QStringLiteral("__Parah = 30")}},
        // Esc while a page is made stops it after its first row (Yes), or
        // lets it finish (No); an Esc between commands stops nothing.
        StepList {"EscDuringACommandYes",
            {QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("esc-during:__Search_EN = *mercy"), QStringLiteral("esc"),
                QStringLiteral("__Surah = 2")}},
        StepList {"EscDuringACommandNo", {QStringLiteral("esc-during:__Parah = 30")}},
        // The Voice menu and the control page's folder link, answered and cancelled; a step that is not known.
        StepList {"VoiceFolders",
            {QStringLiteral("--choose"), QStringLiteral("/tmp/nurivox-voices"), QStringLiteral("voice-menu:2"),
                QStringLiteral("_Control.htm__SetV = 17"), QStringLiteral("voice-menu:25"), QStringLiteral("bogus")}},
        // Clicks that miss: table ids the page does not write (the page
        // writes plain digits, and surah 1 has no ayah 200) click outside
        // every ayah; text the page does not show cannot be selected, not
        // even text of its scripts or its tags; an empty text selects nothing.
        StepList {"ClicksThatMissThePage",
            {QStringLiteral("right-click:01"), QStringLiteral("right-click: 1"), QStringLiteral("right-click:1.5"),
                QStringLiteral("right-click:200"), QStringLiteral("right-click:"), QStringLiteral("dblclick:zzqx"),
                QStringLiteral("dblclick:keyascii2"), QStringLiteral("dblclick:TABLE"), QStringLiteral("dblclick:"),
                QStringLiteral("dblclick:Lord of the worlds"), QStringLiteral("right-click:2")}},
        // The Go-to box: a name spelt loosely with an ayah, digits of another
        // script, and places that are none.
        StepList {"GoTo",
            {QStringLiteral("goto:Kahf 10"), QStringLiteral("goto:2:300"), QStringLiteral("goto:qqq"),
                QStringLiteral("goto:\u0661\u0668:\u0661\u0660"), QStringLiteral("goto:ikhlas")}},
        // Back and forward through the pages shown, past either end too.
        StepList {"History",
            {QStringLiteral("back"), QStringLiteral("__Surah = 2"), QStringLiteral("goto:Kahf 10"), QStringLiteral("__Parah = 30"),
                QStringLiteral("_Control.htm__Row1 = 7"), QStringLiteral("back"), QStringLiteral("back"), QStringLiteral("back"),
                QStringLiteral("back"), QStringLiteral("forward"), QStringLiteral("__Surah = 112"), QStringLiteral("forward")}},
        // The ayah at the top: where a Go-to put it, through zooms both ways
        // and a row's new text (which redraws the page there), the first of a
        // new page, none on a page without ayahs.
        StepList {"WhereTheTopIs",
            {QStringLiteral("where"), QStringLiteral("goto:36:58"), QStringLiteral("where"), QStringLiteral("zoom:in"),
                QStringLiteral("zoom:in"), QStringLiteral("zoom:in"), QStringLiteral("where"), QStringLiteral("zoom:out"),
                QStringLiteral("where"), QStringLiteral("zoom:reset"), QStringLiteral("where"), QStringLiteral("_Control.htm__Row2 = 7"),
                QStringLiteral("where"), QStringLiteral("__Surah = 2"), QStringLiteral("where"),
                QStringLiteral("__Search_EN = *nomatchatall"), QStringLiteral("where")}},
        // Bookmarks kept in the user store, and the steps that cannot be done.
        StepList {"Bookmarks",
            {QStringLiteral("bookmarks"), QStringLiteral("bookmark:2150"), QStringLiteral("bookmark:262"), QStringLiteral("bookmark:99999"),
                QStringLiteral("unbookmark:1"), QStringLiteral("bookmarks"), QStringLiteral("unbookmark:2150"),
                QStringLiteral("bookmarks")}},
        // What is memorised, on a day the run is told is today: ayahs added, graded, listed as due, and an
        // order that cannot be recited (the window recites one it can: RecitedOrders below).
        StepList {"Memorisation",
            {QStringLiteral("--today"), QStringLiteral("2026-12-14"), QStringLiteral("memorise:1:1-5"), QStringLiteral("memorise:p:2"),
                QStringLiteral("grade:1:3:4"), QStringLiteral("grade:1:9:3"), QStringLiteral("due"),
                QStringLiteral("recite-order:shuffle:1:1-3:1"), QStringLiteral("memorise:s:115")}},
        // The study of a word, 37:130's shared entry, and a word the ayah does not have.
        StepList {"WordStudy", {QStringLiteral("word:1:1:2"), QStringLiteral("word:37:130:3"), QStringLiteral("word:2:255:51")}},
        // A lemma the Quran does not have, then the concordance of one, shown again with another translation.
        StepList {"LemmaConcordance",
            {QStringLiteral("__Lemma = x"), QStringLiteral("__Lemma = \u0671\u0644\u0644\u0651\u064E\u0647"),
                QStringLiteral("_Control.htm__Row1 = 7")}},
        // A plan of new learning in pages, revising a surah, today's portion from it, and a plan refused.
        StepList {"MemorisationPlan",
            {QStringLiteral("--today"), QStringLiteral("2026-12-14"), QStringLiteral("plan-memorise:1:pages:p:2:s:1"),
                QStringLiteral("due"), QStringLiteral("grade:2:1:3"), QStringLiteral("due"), QStringLiteral("plan-memorise:2:lines:1:1")}},
        // An ayah copied with its reference, before and after a row changes its texts.
        StepList {"CopyWithReference",
            {QStringLiteral("copy:262"), QStringLiteral("copy:0"), QStringLiteral("_Control.htm__Row1 = 7"), QStringLiteral("copy:1")}},
        // Several ayahs copied under one reference, and the theme (printing nothing but its refusals).
        StepList {"ThemeAndCopies",
            {QStringLiteral("theme:dark"), QStringLiteral("copy:10,8,9"), QStringLiteral("theme:blue"), QStringLiteral("copy:1,99999"),
                QStringLiteral("copy:6236,1"), QStringLiteral("theme:light")}},
        // A page of the mushaf, a hizb quarter and a ruku, and Go-to to a page.
        StepList {"MushafDivisions",
            {QStringLiteral("__Page = 50"), QStringLiteral("__Hizb = 2"), QStringLiteral("__Ruku = 556"), QStringLiteral("goto:p 604"),
                QStringLiteral("goto:p 605")}},
        // Where the reader is, kept once the folder has a store (made by the bookmark).
        StepList {"Positions",
            {QStringLiteral("__Surah = 2"), QStringLiteral("bookmark:1"), QStringLiteral("goto:18:10"),
                QStringLiteral("__Search_EN = youths"), QStringLiteral("__Search_EN = *nomatchatall"), QStringLiteral("back"),
                QStringLiteral("__Parah = 30")}},
        // Chooser answers that are no folder to store: each is refused with
        // the chooser's message and nothing is stored; a folder given with a
        // trailing slash is stored without it.
        StepList {"ChooserAnswersThatAreNoFolders",
            {QStringLiteral("--choose"), QStringLiteral("/tmp/nurivox-no-such-folder"), QStringLiteral("--choose"),
                QStringLiteral("relative/folder"), QStringLiteral("--choose"), QStringLiteral("/etc/passwd"), QStringLiteral("--choose"),
                QString(), QStringLiteral("--choose"), QStringLiteral("/tmp/nurivox-voices/"), QStringLiteral("voice-menu:2"),
                QStringLiteral("voice-menu:2"), QStringLiteral("voice-menu:2"), QStringLiteral("voice-menu:2"),
                QStringLiteral("voice-menu:2")}},
        // A folder whose name looks like commands: the pages' own loads are
        // none, and the commands are read from what the pages send alone.
        StepList {"FolderNamedLikeCommands",
            {QStringLiteral("__Surah = 2"), QStringLiteral("_Control.htm__Row1 = 7"), QStringLiteral("__X = 1"),
                QStringLiteral("__Search_EN = *mercy")},
            "a__b_Control.htm__Surah = 9"},
        // A window that speaks Arabic prints the reader's own words: a
        // caption, a search too short, a refused control command, a question.
        StepList {"InArabic",
            {QStringLiteral("--answer"), QStringLiteral("no"), QStringLiteral("__Surah = 112"), QStringLiteral("__Search = *ab"),
                QStringLiteral("_Control.htm__Row1 = 999"), QStringLiteral("esc-during:__Parah = 30")},
            nullptr, {QStringLiteral("--language"), QStringLiteral("ar")}}),
    [](const ::testing::TestParamInfo<StepList>& info) { return std::string(info.param.name); });

TEST(PlayerLines, TellWhereTheRealPlayerStarted)
{
    // Ayah 2 from its own file, then the surah voice from the ayah's offset in the surah's file.
    const Outcome window = runProgram(
        NURIVOX_READER, {QStringLiteral("--steps"), QStringLiteral("right-click:2"), QStringLiteral("_Control.htm__Voice = 16")});
    ASSERT_EQ(window.exitCode, 0) << window.err.constData();
    QStringList played;
    QStringList players;
    for (const QByteArray& line : window.out.split('\n')) {
        if (line.startsWith("play: "))
            played << QString::fromUtf8(line.mid(6));
        else if (line.startsWith("player: "))
            players << QString::fromUtf8(line.mid(8));
    }
    ASSERT_EQ(played.size(), 2) << window.out.constData();
    ASSERT_EQ(players.size(), 2) << window.out.constData();
    for (int i = 0; i < 2; ++i) {
        const QString path = played[i].section(QStringLiteral(" @ "), 0, 0);
        const double start = played[i].section(QStringLiteral(" @ "), 1).toDouble();
        ASSERT_TRUE(players[i].startsWith(path + QStringLiteral(" @ "))) << players[i].toStdString();
        ASSERT_TRUE(players[i].endsWith(QStringLiteral(" playing"))) << players[i].toStdString();
        const double at = players[i].section(QStringLiteral(" @ "), 1).section(u' ', 0, 0).toDouble();
        EXPECT_NEAR(at, start, 0.3) << players[i].toStdString();
    }
    EXPECT_TRUE(played[0].endsWith(QStringLiteral("/001002.mp3 @ 0")));
    EXPECT_GT(played[1].section(QStringLiteral(" @ "), 1).toDouble(), 0) << "ayah 2 starts inside the surah file";
}

// The window prints a recite-order: step's order as nurivox-cli does, then
// recites it to its end: the files handed to the player are the order's ayahs,
// the surah opened first where the page on show is another.
TEST(RecitedOrders, TheWindowHearsTheOrderItPrints)
{
    const Outcome window = runProgram(NURIVOX_READER,
        {QStringLiteral("--steps"), QStringLiteral("recite-order:linking:1:1-3:1"), QStringLiteral("recite-order:stepping:112:1-3:1")});
    ASSERT_EQ(window.exitCode, 0) << window.err.constData();
    QStringList printed;
    QStringList heard;
    for (const QByteArray& line : window.out.split('\n')) {
        if (line.startsWith("order: "))
            printed += QString::fromUtf8(line.mid(7)).split(u' ');
        // "play: FOLDER/media/ayah/112003.mp3 @ 0": surah 112, ayah 3.
        if (line.startsWith("play: ")) {
            const QString file = QString::fromUtf8(line.mid(6)).section(u'/', -1).section(u'.', 0, 0);
            heard << QStringLiteral("%1:%2").arg(file.left(3).toInt()).arg(file.mid(3).toInt());
        }
    }
    EXPECT_EQ(printed.join(u' '), QStringLiteral("1:1 1:2 1:1 1:2 1:3 1:2 1:3 112:1 112:2 112:2 112:3 112:3 112:3"));
    EXPECT_EQ(heard.join(u' ').toStdString(), printed.join(u' ').toStdString()) << window.out.constData();
}

// A real click on a word opens its study: the line is word:'s for that word,
// the 37:130 pair's second written word names the entry both share; a place
// the page or the row does not show is refused.
TEST(WordClick, PrintsTheStudyOfTheWordTheClickOpened)
{
    const Outcome window = runProgram(NURIVOX_READER,
        {QStringLiteral("--steps"), QStringLiteral("word-click:1:1:2"), QStringLiteral("word:1:1:2"), QStringLiteral("word-click:2:1:1"),
            QStringLiteral("word-click:1:1:9"), QStringLiteral("__Surah = 37"), QStringLiteral("word-click:37:130:4"),
            QStringLiteral("word:37:130:3")});
    ASSERT_EQ(window.exitCode, 0) << window.err.constData();
    QStringList lines;
    for (const QByteArray& line : window.out.split('\n')) {
        if (line.startsWith("word: ") || line.startsWith("error: "))
            lines << QString::fromUtf8(line);
    }
    ASSERT_EQ(lines.size(), 6) << window.out.constData();
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("word: \u0671\u0644\u0644\u0651\u064E\u0647\u0650 | (of) Allah, |")));
    EXPECT_EQ(lines[2], QStringLiteral("error: the page on show has no ayah 2:1"));
    EXPECT_EQ(lines[3], QStringLiteral("error: 1:1 shows no word 9"));
    EXPECT_EQ(lines[4], lines[5]);
}

// A folder another program writes: the window and nurivox-cli each wait a
// moment, then say so and end; the window started while the other ends runs.
TEST(Startup, AReaderOrTheCliOnAFolderInUseWaitsAMomentThenSaysSo)
{
    ProgramCopy folder;
    QLockFile running(folder.path() + QStringLiteral("/Nurivox.lock")); // as a running reader holds it
    ASSERT_TRUE(running.tryLock(0));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("NURIVOX_LOCK_WAIT"), QStringLiteral("1"));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(NURIVOX_READER), {QStringLiteral("--folder"), folder.path(), QStringLiteral("--steps")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_TRUE(
        second.readAllStandardError().contains("error: Nurivox is already running on the program folder " + folder.path().toUtf8()));

    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(NURIVOX_CLI), {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Surah = 2")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_EQ(cli.readAllStandardError(),
        "error: another Nurivox is using the program folder " + folder.path().toUtf8() + "; try again when it has finished\n");
    EXPECT_TRUE(cli.readAllStandardOutput().isEmpty()) << "no page was written";

    // The moment's wait: the other program ends during it, and the window runs.
    env.remove(QStringLiteral("NURIVOX_LOCK_WAIT"));
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(QStringLiteral(NURIVOX_READER), {QStringLiteral("--folder"), folder.path(), QStringLiteral("--steps")});
    ASSERT_TRUE(third.waitForStarted());
    EXPECT_FALSE(third.waitForFinished(1000));
    running.unlock();
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().constData();
    EXPECT_TRUE(third.readAllStandardOutput().contains("page: Main.htm\n"));
}

TEST(Startup, ABadStartShowsItsMessageAndExitsNonZero)
{
    ProgramCopy folder;
    QFile::remove(folder.path() + QStringLiteral("/DIC.DAT"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NURIVOX_READER), {QStringLiteral("--folder"), folder.path(), QStringLiteral("--steps")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.contains("error: the database ") && err.contains("DIC.DAT is missing")) << err.constData();
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "no window event happened";
}

// As root the browser engine will not run with its sandbox: the reader says so
// and exits, unless told to run without it (--no-sandbox, or the engine's own switch).
TEST(Startup, AsRootTheReaderStartsOnlyWhenToldToRunWithoutTheSandbox)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root meets the engine's refusal";
    ProgramCopy folder;
    const auto run = [&](const QStringList& extra, bool engineSwitch) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        if (engineSwitch)
            env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(NURIVOX_READER), QStringList {QStringLiteral("--folder"), folder.path(), QStringLiteral("--steps")} + extra);
        EXPECT_TRUE(p.waitForFinished(120000));
        return std::make_pair(p.exitCode(), p.readAllStandardError() + p.readAllStandardOutput());
    };
    const auto [refused, said] = run({}, false);
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(said.contains("error: Nurivox is running as root (the system's administrator), and the browser engine that draws its "
                              "pages will not run as root with its sandbox. Start Nurivox as an ordinary user, or as root with "
                              "--no-sandbox.\n"))
        << said.constData();
    EXPECT_FALSE(said.contains("page: ")) << "nothing was started";
    for (const bool engineSwitch : {false, true}) {
        const auto [code, out] = run(engineSwitch ? QStringList() : QStringList {QStringLiteral("--no-sandbox")}, engineSwitch);
        EXPECT_EQ(code, 0) << out.constData();
        EXPECT_TRUE(out.contains("page: Main.htm\n")) << out.constData();
    }
}

TEST(Startup, AMissingFolderIsNamedAndItsBoxIsOnTheScreenOfAUserWithoutATerminal)
{
    QTemporaryDir scratch;
    const QString missing = scratch.filePath(QStringLiteral("no such folder"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NURIVOX_READER), {QStringLiteral("--folder"), missing});
    ASSERT_TRUE(p.waitForStarted());
    // Started as from a menu: the message waits on the screen in a box of
    // the reader's, the one window it has.
    bool boxShown = false;
    for (int i = 0; i < 100 && !boxShown && p.state() == QProcess::Running; ++i) {
        QProcess windows;
        windows.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        ASSERT_TRUE(windows.waitForFinished(10000));
        boxShown = windows.readAllStandardOutput().contains("\".:: Nurivox ::.\"");
        if (!boxShown)
            p.waitForFinished(100);
    }
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(p.state(), QProcess::Running) << "the reader waits for the box to be closed";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.contains("error: the program folder " + missing.toUtf8() + " does not exist\n")) << err.constData();
}

} // namespace
