// Pages made on a thread of their own, as the window makes them: the event
// loop runs while a page is made, a newer command takes the place of a page
// still being made, and Esc while a page is made is heard. The runner that
// takes the work off the event loop is tested first.
#include "programcopy.h"
#include "recordingui.h"
#include "waituntil.h"

#include "navigation/reader.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "ui/threadtaskrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace nurivox;

namespace {

TEST(ThreadTaskRunner, RunsWorkOffTheLoopAndBringsEverythingBackInOrder)
{
    ThreadTaskRunner runner(QStringLiteral("test"));
    QStringList events;
    QThread* workThread = nullptr;
    bool done = false;
    runner.Run(
        [&] {
            workThread = QThread::currentThread();
            for (int i = 0; i < 3; ++i)
                runner.Post([&events, i] { events << QStringLiteral("post %1").arg(i); });
            std::atomic<bool> never {false};
            int asked = 0;
            EXPECT_TRUE(runner.Call(
                [&] {
                    events << QStringLiteral("call");
                    asked = 42;
                },
                never));
            EXPECT_EQ(asked, 42) << "the call has run when it returns";
        },
        [&] {
            events << QStringLiteral("done");
            done = true;
        });
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(events, (QStringList {"post 0", "post 1", "post 2", "call", "done"}));

    // A work that throws still ends in its done; nothing escapes the thread.
    done = false;
    runner.Run([] { throw std::runtime_error("broken"); }, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
}

TEST(ThreadTaskRunner, ACallNotYetStartedIsGivenUpOnceAbandoned)
{
    ThreadTaskRunner runner(QStringLiteral("test"));
    std::atomic<bool> abandon {false};
    bool called = false;
    bool answered = true;
    bool done = false;
    runner.Run(
        [&] {
            // Nobody runs the event loop while this waits, until it gives up.
            abandon = true;
            answered = runner.Call([&] { called = true; }, abandon);
        },
        [&] { done = true; });
    QThread::msleep(200); // the work waits for the loop, which does not run yet
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
    EXPECT_FALSE(answered);
    EXPECT_FALSE(called) << "a call given up never runs later";
}

// A reader on a copy of the demo folder whose pages and media searches run
// on threads of their own.
class ThreadedReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader.Start(folder.path());
        reader.Attach(ui, pages, media);
        reader.LoadReader();
        ASSERT_TRUE(waitIdle());
    }
    bool waitIdle()
    {
        return waitUntil([&] { return !reader.IsBusy(); }, 60000);
    }
    QByteArray mainPage() const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Main.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ProgramCopy folder;
    RecordingUi ui;
    ThreadTaskRunner pages {QStringLiteral("pages")};
    ThreadTaskRunner media {QStringLiteral("media")};
    Reader reader;
};

TEST_F(ThreadedReader, TheEventLoopRunsWhileAPageIsMade)
{
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (reader.pages().IsMaking())
            ++ticks;
    });
    tick.start(1);
    ui.pages.clear();
    reader.HandleCommand(QStringLiteral("__Search_EN = *the"));
    EXPECT_TRUE(reader.IsBusy()) << "the command returns while its page is made";
    ASSERT_TRUE(waitIdle());
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(ui.pages.size(), 1);
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   5592/5592"));
    EXPECT_EQ(ui.busyChanges.count(true), ui.busyChanges.count(false)) << "the busy pointer goes back";
}

TEST_F(ThreadedReader, ANewerCommandTakesThePlaceOfAPageBeingMade)
{
    // The page of surah 2 alone, for the bytes it writes.
    reader.HandleCommand(QStringLiteral("__Surah = 2"));
    ASSERT_TRUE(waitIdle());
    const QByteArray surah2 = mainPage();

    ui.pages.clear();
    ui.captions.clear();
    reader.HandleCommand(QStringLiteral("__Search_EN = *the"));
    reader.HandleCommand(QStringLiteral("__Surah = 2"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(ui.pages.size(), 1) << "only the newest page is shown";
    EXPECT_EQ(mainPage(), surah2) << "the page file is the newest command's, whole";
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/286"));
    EXPECT_TRUE(ui.failures.isEmpty());
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Main*")}, QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Main.htm")})
        << "no half page is left behind";
    EXPECT_EQ(ui.busyChanges.count(true), ui.busyChanges.count(false));
    EXPECT_EQ(reader.recitation().AyahsOnPage.size(), 286) << "the page on show is surah 2";
}

// A look-up beside the page reads on the pages' thread and connection and
// answers on the event loop.
TEST_F(ThreadedReader, ALookUpBesideThePageRunsOffTheLoopAndAnswersOnIt)
{
    QThread* workedOn = nullptr;
    QThread* answeredOn = nullptr;
    std::optional<qint64> ayahs;
    reader.pages().LookUp(
        folder.path(),
        [&](db::Connection& connection) {
            workedOn = QThread::currentThread();
            ayahs = db::FirstNumber(QStringLiteral("SELECT COUNT(*) FROM MD_Ayah_TAB"), connection);
        },
        [&] { answeredOn = QThread::currentThread(); });
    ASSERT_TRUE(waitUntil([&] { return answeredOn != nullptr; }, 10000));
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(answeredOn, QThread::currentThread());
    EXPECT_EQ(ayahs, 6236);
}

// A newer page stops a look-up between rows, as it stops a page: the look-up
// never answers, and the page is made.
TEST_F(ThreadedReader, ANewerPageStopsALookUpBesideThePage)
{
    std::atomic<bool> started {false};
    std::atomic<bool> interrupted {false};
    bool answered = false;
    reader.pages().LookUp(
        folder.path(),
        [&](db::Connection& connection) {
            started = true;
            try {
                // Long enough to be running still when the page is asked for.
                db::FirstNumber(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 300000000) "
                                               "SELECT COUNT(*) FROM n"),
                    connection);
            } catch (const Error& e) {
                interrupted = e.kind() == Error::Kind::Interrupted;
                throw;
            }
        },
        [&] { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return started.load(); }, 10000));
    ui.pages.clear();
    reader.HandleCommand(QStringLiteral("__Surah = 2"));
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitUntil([&] { return interrupted.load(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ui.pages.size(), 1);
    EXPECT_EQ(reader.recitation().AyahsOnPage.size(), 286);
}

TEST_F(ThreadedReader, EscWhileAPageIsMadeAsksOnTheEventLoopAndYesStopsIt)
{
    ui.yesNoAnswer = Ui::Answer::Yes;
    QThread* askedOn = nullptr;
    reader.SetFirstRowHook([&] {
        askedOn = QThread::currentThread();
        EXPECT_TRUE(reader.RequestStop());
    });
    reader.HandleCommand(QStringLiteral("__Search_EN = *the"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(askedOn, QThread::currentThread()) << "the Esc is pressed on the event loop";
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("4 | .:: Nurivox ::. Program intruptted... | Application is processing the request, do you want to cancel?")});
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Page stopped: \r\n   5592/1"));
    EXPECT_EQ(ui.stopped, QStringList {QStringLiteral("1/5592")});

    // Esc while nothing is made means nothing.
    EXPECT_FALSE(reader.RequestStop());
    ui.messages.clear();
    reader.HandleCommand(QStringLiteral("__Surah = 1"));
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
