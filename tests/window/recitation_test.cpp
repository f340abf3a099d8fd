// Recitation in the real window: the real player on real audio files, the
// transport bar's options and the folder chooser.
#include "readerwindow.h"

#include "platform/media/mediaplayer.h"
#include "queries/selectedmasters.h"
#include "window/findbar.h"
#include "window/folderchooser.h"
#include "window/recitation.h"
#include "window/transportbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>

namespace {

// Fixture over ReaderWindow that drives the real window and its real player; gtest builds one per
// test, so media is a new empty temporary folder each time, filled by useOwnVoice (or by the
// search test) and removed with the fixture.
class Recitation : public ReaderWindow {
protected:
    // The QMediaPlayer inside the window's player; the tests read its playback state, its source
    // and its position (in milliseconds) straight from it instead of from the window's own
    // account.
    QMediaPlayer* engine() const { return window->player()->engine(); }

    // Right-clicks the first cell of the table whose id is the ayah reference in the main view,
    // then waits until the window has handled at least one event more than before the click.
    void rightClick(int ayahRef)
    {
        web::WebView* main = view(View::Main);
        // The script finds the cell by the table's id; the test treats a null point as "no such
        // ayah on the page" and fails with the reference attached.
        const QPoint cell = centreOf(main, QStringLiteral("document.getElementById('%1').querySelector('td')").arg(ayahRef));
        ASSERT_FALSE(cell.isNull()) << ayahRef;
        // The window's event count is read before the click, so waitHandled can tell that this
        // click was handled and not an earlier event.
        const int before = window->handledEvents();
        QTest::mouseClick(main->focusProxy(), Qt::RightButton, {}, cell);
        ASSERT_TRUE(waitHandled(before));
    }

    // Waits until the player plays; the file's name and the position it started from.
    bool waitPlaying()
    {
        // Polls for up to 20 seconds; tests that need the engine to start again after a change of
        // source call it a second time.
        return waitUntil([&] { return engine()->playbackState() == QMediaPlayer::PlayingState; }, 20000);
    }
    // The local path of the engine's current source; tests compare it by its ending or in full
    // against a file in media.
    QString playingFile() const { return engine()->source().toLocalFile(); }

    // Chooses a voice with its radio button on the control page.
    void chooseVoice(int masterId)
    {
        // Same pattern as rightClick: the count is taken first so the wait is tied to this click.
        const int before = window->handledEvents();
        // Clicks the radio input of class Voice whose value is the master id through the page's
        // script, so the control page handles it the way it handles a user's click.
        js(view(View::Control), QStringLiteral("document.querySelector('input.Voice[value=\"%1\"]').click()").arg(masterId));
        ASSERT_TRUE(waitHandled(before));
    }

    // The demo's own voice (MasterID 17, one file per ayah) pointed at a folder of short tones.
    void useOwnVoice(const QStringList& files)
    {
        // Each name becomes a one-second 330 Hz sine tone written by ffmpeg into media; ffmpeg
        // picks the container from the extension, so the same loop makes .mp3 and .wma files, -y
        // overwrites and -v error keeps stderr to real errors only.
        for (const QString& name : files) {
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                    QStringLiteral("-i"), QStringLiteral("sine=frequency=330:duration=1"), media.filePath(name)});
            // Each run gets 60 seconds; a non-zero exit fails the helper and prints ffmpeg's
            // stderr as the reason.
            ASSERT_TRUE(ffmpeg.waitForFinished(60000));
            ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().constData();
        }
        // Master 17's Data column is set to media's path by string substitution, and only then is
        // the voice chosen, so the choice is made with the new folder already stored; an empty
        // list still points the voice at the folder.
        reader.catalogue().MainConnection->Execute(
            QStringLiteral("UPDATE AP_Master_TAB SET Data = '%1' WHERE MasterID = 17").arg(media.path()));
        chooseVoice(17);
    }

    // Holds the generated tones and, in the search test, 20,000 empty folders; both go when the
    // fixture is destroyed.
    QTemporaryDir media;
};

// With the fixture's starting voice a right-click on ayah 2 plays /media/ayah/001002.mp3 from 0,
// within 0.3 seconds, and the recitation records 2 as the current ayah.
TEST_F(Recitation, ARightClickPlaysThatAyahsFileFromItsStart)
{
    rightClick(2);
    ASSERT_TRUE(waitPlaying());
    EXPECT_TRUE(playingFile().endsWith(QStringLiteral("/media/ayah/001002.mp3"))) << playingFile().toStdString();
    // Position is in milliseconds, so dividing by 1000 compares seconds; 0.3 seconds covers what
    // plays between the start and the check.
    EXPECT_NEAR(engine()->position() / 1000.0, 0, 0.3);
    EXPECT_EQ(reader.recitation().CurrentAyahRef, 2);
}

// Voice 16 is one file for the whole surah, so switching to it while 1:3 plays must replay 1:3
// from its offset inside 001.wma.
TEST_F(Recitation, ChoosingTheSurahVoiceReplaysTheCurrentAyahAtItsOffset)
{
    rightClick(3);
    ASSERT_TRUE(waitPlaying());
    chooseVoice(16);
    // The source changes before playback resumes, so the test first waits for the file to change
    // and then for PlayingState again.
    ASSERT_TRUE(waitUntil([&] { return playingFile().endsWith(QStringLiteral("/media/surah/001.wma")); }, 20000))
        << playingFile().toStdString();
    ASSERT_TRUE(waitPlaying());
    db::Recordset rs;
    // The expected offset is read from DataPos of master 16, ayah 3, as text and then as seconds;
    // requiring more than 1 second means a start from 0 could not pass the 0.3-second check.
    rs.Open(QStringLiteral("SELECT DataPos FROM AP_Detail_TAB WHERE MasterID = 16 AND AyahRef = 3"), *reader.catalogue().MainConnection);
    const double offset = rs.Field(0).toString().toDouble();
    ASSERT_GT(offset, 1);
    EXPECT_NEAR(engine()->position() / 1000.0, offset, 0.3);

    // Space on the transport bar pauses and plays on; another page does not stop it.
    window::TransportBar* bar = window->transportBar();
    // The bar takes the focus so the Space key events reach it and not the page.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return engine()->playbackState() == QMediaPlayer::PausedState; }, 5000));
    QTest::keyClick(bar, Qt::Key_Space);
    EXPECT_TRUE(waitPlaying());
    // Changing the surah in the Surah view loads another page; the check right after it shows that
    // this does not stop the player.
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("2"));
    EXPECT_EQ(engine()->playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(Recitation, TheOtherFormatPlaysAndAMissingFileIsNamedAsTheRecitationNamesIt)
{
    // Only 1:1 and 1:2 exist, and 1:2 only as .wma, while the recitation names its files .mp3 (as
    // the message below shows).
    useOwnVoice({QStringLiteral("001001.mp3"), QStringLiteral("001002.wma")});
    rightClick(2);
    ASSERT_TRUE(waitPlaying());
    // The .wma of 1:2 is played although no 001002.mp3 exists, so the lookup tries the other
    // format of the same ayah.
    EXPECT_EQ(playingFile(), media.filePath(QStringLiteral("001002.wma")));

    // 1:3 has neither format, so the message names 001003.mp3 as the recitation names it, with
    // media's path as the current path and \r\n line ends.
    rightClick(3);
    EXPECT_EQ(screen->shownMessages().last(),
        QStringLiteral("64 | .:: Nurivox ::. Media Files not found | Media File 001003.mp3 is not present at the specified path...\r\n"
                       "Current Path : %1\r\n\r\nPlease Specify a valid path for Media Files (using the Controls Menu) and retry !")
            .arg(media.path()));
}

TEST_F(Recitation, AnAyahTheRecitationHasNoFileForIsSaidSoAndNoFolderIsBlamed)
{
    // Deleting master 17's detail row for ayah 3 leaves the recitation with no entry for 1:3,
    // which is different from an entry whose file is absent.
    reader.catalogue().MainConnection->Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = 17 AND AyahRef = 3"));
    useOwnVoice({QStringLiteral("001001.mp3")});
    rightClick(3);
    // Exactly one message: the missing entry is reported and no second message about the folder
    // follows.
    ASSERT_EQ(screen->shownMessages().size(), 1);
    EXPECT_EQ(screen->shownMessages().last(), QStringLiteral("64 | .:: Nurivox ::. | This recitation has no file for 1:3."));
    // The handedToPlayer list stays empty, so nothing is passed on to play.
    EXPECT_TRUE(screen->handedToPlayer().isEmpty());
}

TEST_F(Recitation, WithoutASoundDeviceTheBarSaysOnceThatNothingIsHeard)
{
    window::TransportBar* bar = window->transportBar();
    bool device = true;
    // The device check is replaced by a lambda that reads the local flag, so the test switches
    // between having a sound device and having none without any hardware change.
    window->player()->setDeviceCheck([&] { return device; });
    rightClick(1);
    // Playback reaches PlayingState with or without a device; only the bar's notice differs.
    ASSERT_TRUE(waitPlaying());
    EXPECT_FALSE(bar->soundNotice()->isVisible()) << "a device is there";

    device = false;
    rightClick(2);
    ASSERT_TRUE(waitPlaying());
    // The notice shows up asynchronously, so it is awaited rather than checked at once.
    ASSERT_TRUE(waitUntil([&] { return bar->soundNotice()->isVisible(); }, 5000));
    // A third click with no device must still play, and the earlier notice is the only sign: the
    // message list stays empty.
    rightClick(3);
    ASSERT_TRUE(waitPlaying());
    EXPECT_TRUE(screen->shownMessages().isEmpty()) << "a notice in the bar, not a box on every click";

    device = true;
    // Emitting devicesChanged by hand makes the player run the check again; the notice is checked
    // at once, with no wait, so it hides during the signal.
    emit window->player()->devicesChanged();
    EXPECT_FALSE(bar->soundNotice()->isVisible());
}

TEST_F(Recitation, ContinuousPlayGoesOnWithTheNextAyahAndHighlightsIt)
{
    // Three one-second tones, so continuous play has a next ayah to move to.
    useOwnVoice({QStringLiteral("001001.mp3"), QStringLiteral("001002.mp3"), QStringLiteral("001003.mp3")});
    window->transportBar()->continueBox()->setChecked(true);
    QList<qint16> started;
    // Every start signal records the current ayah reference at that moment, giving the order in
    // which ayahs were heard.
    QObject::connect(window->player(), &media::MediaPlayer::started, [&] { started << reader.recitation().CurrentAyahRef; });
    rightClick(1);
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 2; }, 20000));
    // Only the first two starts are compared, because 1:3 may already have started by the time of
    // the check.
    EXPECT_EQ(started.mid(0, 2), (QList<qint16> {1, 2}));
    // The ayah on air is read right after the second start, while 1:2 is playing.
    EXPECT_EQ(window->recitation()->ayahOnAir(), 2);
    EXPECT_TRUE(waitUntil(
        [&] {
            // The highlighted ayah is the table carrying the reciting data attribute; the script
            // returns its id, or an empty string when no table has it.
            return js(view(View::Main),
                       QStringLiteral("(function(){var t=document.querySelector('table[data-nurivox-reciting]');return t?t.id:'';})()"))
                       .toString()
                == QLatin1String("2");
        },
        5000));
}

TEST_F(Recitation, EachAyahPlaysAsOftenAsAskedWithAPauseBetween)
{
    useOwnVoice({QStringLiteral("001001.mp3"), QStringLiteral("001002.mp3")});
    window->transportBar()->continueBox()->setChecked(true);
    // The repeat box is set by its item data 2, not by its position in the list.
    window->transportBar()->repeatBox()->setCurrentIndex(window->transportBar()->repeatBox()->findData(2));
    // Here the pause box is set by index; the Stop test sets it by its item data true.
    window->transportBar()->pauseBox()->setCurrentIndex(1);
    QList<qint16> started;
    QObject::connect(window->player(), &media::MediaPlayer::started, [&] { started << reader.recitation().CurrentAyahRef; });
    rightClick(1);
    // After the first recitation of ayah 1 the player holds for as long as the ayah.
    ASSERT_TRUE(waitUntil([&] { return window->recitation()->isPausing(); }, 20000));
    // During the pause the engine is not in PlayingState, even though the order has not finished.
    EXPECT_NE(engine()->playbackState(), QMediaPlayer::PlayingState);
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 3; }, 30000));
    // 1, 1, 2: ayah 1 is heard twice because of the repeat count of 2, and only then comes 1:2.
    EXPECT_EQ(started.mid(0, 3), (QList<qint16> {1, 1, 2}));
}

TEST_F(Recitation, ARangeIsMemorisedEachAyahAndTheWholeAsOftenAsAskedWithOnlyItsArabicHiddenAndAWayOut)
{
    // Only 1:2 and 1:3 get files, matching the range below; any other ayah played would fail as
    // missing.
    useOwnVoice({QStringLiteral("001002.mp3"), QStringLiteral("001003.mp3")});
    QList<qint16> started;
    QObject::connect(window->player(), &media::MediaPlayer::started, [&] { started << reader.recitation().CurrentAyahRef; });
    // The range ends are given in two notations, "1:2" and "Fatiha 3"; with both counts at 2 the
    // expected order below is 2 2 3 3 heard twice.
    window->memorise(QStringLiteral("1:2"), QStringLiteral("Fatiha 3"), memorisation::Method::Repeat, 2, 2, true);
    // Waits for at least eight starts and for the order to end; on failure the lambda, called at
    // once, turns the heard ayahs into a line for the message.
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 8 && !window->recitation()->isRecitingOrder(); }, 60000)) << [&] {
        QStringList heard;
        for (const qint16 a : started)
            heard << QString::number(a);
        return heard.join(u' ').toStdString();
    }();
    // An exact match also shows that nothing was heard after the eighth start.
    EXPECT_EQ(started, (QList<qint16> {2, 2, 3, 3, 2, 2, 3, 3})) << "each ayah twice, the range twice, then silence";

    // The Arabic of the range alone is hidden until revealed, its numbers in sight, and a line
    // above the ayahs says how to reveal and how to leave: a click on 1:3, then Ctrl+R for the first still hidden.
    const QString hidden = QStringLiteral("nurivox.hiddenAyahs().join(',')");
    // The page's hiddenAyahs script helper lists the ids of the hidden ayahs; only 2 and 3, the
    // range, are hidden.
    EXPECT_EQ(js(view(View::Main), hidden).toString(), QStringLiteral("2,3"));
    // Hidden Arabic is text in a transparent colour in the CSS0 cell, which getComputedStyle
    // reports as rgba(0, 0, 0, 0).
    const QString colour = QStringLiteral("getComputedStyle(document.getElementById('%1').querySelector('td.CSS0')).color");
    const QString transparent = QStringLiteral("rgba(0, 0, 0, 0)");
    EXPECT_EQ(js(view(View::Main), colour.arg(2)).toString(), transparent);
    EXPECT_NE(js(view(View::Main), colour.arg(4)).toString(), transparent) << "1:4 is past the range";
    // The script returns the number's text and its colour, or an empty array when the hidden cell
    // has no number span, so the size check fails clearly.
    const QString number = QStringLiteral("(function(){var n=document.getElementById('2').querySelector('td.CSS0 .nurivox-number');"
                                          "return n?[n.textContent,getComputedStyle(n).color]:[];})()");
    const QStringList shownNumber = js(view(View::Main), number).toStringList();
    ASSERT_EQ(shownNumber.size(), 2);
    EXPECT_EQ(shownNumber[0], QStringLiteral("{1:2}"));
    EXPECT_NE(shownNumber[1], transparent);
    const QString line = QStringLiteral("(function(){var l=document.getElementById('nurivox-memorising');return l?l.textContent:'';})()");
    EXPECT_EQ(js(view(View::Main), line).toString(),
        QStringLiteral("Memorising 1:2 to 1:3: the Arabic is hidden until you click an ayah or press Ctrl+R. "
                       "To leave, untick Controls > Hide the Ayahs Ahead."));
    // A left click on 1:3's Arabic cell reveals that ayah alone, leaving only 2 hidden.
    QTest::mouseClick(view(View::Main)->focusProxy(), Qt::LeftButton, {},
        centreOf(view(View::Main), QStringLiteral("document.getElementById('3').querySelector('td.CSS0')")));
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), hidden).toString() == QLatin1String("2"); }, 5000));
    // MnuRevealNext reveals the first ayah still hidden, 1:2, leaving none, and 1:2's Arabic gets
    // its colour back.
    window->findChild<QAction*>(QStringLiteral("MnuRevealNext"))->trigger();
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), hidden).toString().isEmpty(); }, 5000));
    EXPECT_NE(js(view(View::Main), colour.arg(2)).toString(), transparent);
    // Memorising turned Hide the Ayahs Ahead on; unticking it is the way out, and the line above
    // the ayahs goes.
    auto* hideAhead = window->findChild<QAction*>(QStringLiteral("MnuHideAhead"));
    EXPECT_TRUE(hideAhead->isChecked());
    hideAhead->setChecked(false);
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), line).toString().isEmpty(); }, 5000));

    // From the menu the ayahs from the one read on are hidden, to the page's end.
    js(view(View::Main), QStringLiteral("document.activeElement.blur(); window.scrollTo(0, 0)")); // the ayah read: the one at the top
    hideAhead->setChecked(true);
    // 1 to 7 is every ayah on the page, from the one read to the page's end.
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), hidden).toString() == QLatin1String("1,2,3,4,5,6,7"); }, 5000))
        << js(view(View::Main), hidden).toString().toStdString();
    EXPECT_EQ(js(view(View::Main), line).toString(),
        QStringLiteral(
            "The Arabic from 1:1 on is hidden until you click an ayah or press Ctrl+R. To leave, untick Controls > Hide the Ayahs Ahead."));
    hideAhead->setChecked(false);
    // Unticking the action a second time clears every hidden ayah.
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), hidden).toString().isEmpty(); }, 5000));
}

// The ayahs heard, as a line ("1 2 2"), for a failure to show.
std::string heardLine(const QList<qint16>& ayahs)
{
    // An empty list gives an empty string; numbers are joined by single spaces.
    QStringList heard;
    for (const qint16 a : ayahs)
        heard << QString::number(a);
    return heard.join(u' ').toStdString();
}

// A method's order is what is heard, on the demo's own recitation of Al-Fatiha,
// the ayah heard highlighted, and the bar saying where the order is.
TEST_F(Recitation, AMethodsOrderIsRecitedAyahByAyahWithTheHighlightAndTheBarFollowingIt)
{
    // One method order: the step string given to reciteOrderOf, the ayahs expected in the order
    // they start, and the bar's text at the last of them.
    struct Case {
        const char* step;
        QList<qint16> heard;
        const char* last; // the bar's account at the last ayah
    };
    // The bar counts the place in the whole order, so the seventh of seven ayahs heard reads "(7
    // of 7)", and the six of stepping reads "(6 of 6)".
    const QList<Case> cases {
        {"linking:1:1-3:1", {1, 2, 1, 2, 3, 2, 3}, "Linking: 1:3 (7 of 7)"},
        {"stepping:1:1-3:1", {1, 2, 2, 3, 3, 3}, "Stepping: 1:3 (6 of 6)"},
        {"cumulative:1:2-4:1", {2, 3, 2, 3, 4, 2, 3, 4}, "Cumulative: 1:4 (8 of 8)"},
    };
    window::TransportBar* bar = window->transportBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        QList<qint16> started;
        QList<qint16> highlighted;
        QStringList told;
        // Each case's connections use a fresh context object that is destroyed at the end of the
        // loop body, so lambdas capturing this case's lists never fire during the next case.
        QObject context;
        QObject::connect(window->player(), &media::MediaPlayer::started, &context, [&] { started << reader.recitation().CurrentAyahRef; });
        // Highlights of 0 are left out, so the list can be compared with the heard ayahs one to
        // one.
        QObject::connect(window->recitation(), &window::Recitation::highlight, &context, [&](qint16 a) {
            if (a != 0)
                highlighted << a;
        });
        QObject::connect(window->recitation(), &window::Recitation::progress, &context, [&](const QString& text) { told << text; });
        window->reciteOrderOf(QString::fromUtf8(c.step));
        // The progress label shows as soon as the order starts, before any wait.
        EXPECT_TRUE(bar->progressLabel()->isVisible());
        ASSERT_TRUE(waitUntil([&] { return !window->recitation()->isRecitingOrder(); }, 60000)) << heardLine(started);
        EXPECT_EQ(started, c.heard) << heardLine(started);
        EXPECT_EQ(highlighted, c.heard) << heardLine(highlighted);
        ASSERT_GE(told.size(), 2);
        // The last progress text is empty, clearing the account, so the one before it is the
        // account of the last ayah.
        EXPECT_EQ(told[told.size() - 2], QString::fromUtf8(c.last));
        EXPECT_TRUE(told.last().isEmpty()) << "the account goes once the order is done";
        EXPECT_FALSE(bar->progressLabel()->isVisible());
        // The last ayah is not followed by the next of the page.
        QTest::qWait(500);
        EXPECT_EQ(started.size(), c.heard.size());
    }
}

TEST_F(Recitation, StopEndsAMethodsOrderAndThePauseBetweenItsAyahsIsKept)
{
    window::TransportBar* bar = window->transportBar();
    QList<qint16> started;
    QObject::connect(window->player(), &media::MediaPlayer::started, [&] { started << reader.recitation().CurrentAyahRef; });

    // With the pause to repeat, the player holds after each ayah and the order goes on after it.
    bar->pauseBox()->setCurrentIndex(bar->pauseBox()->findData(true));
    window->reciteOrderOf(QStringLiteral("linking:1:1-2:1"));
    ASSERT_TRUE(waitUntil([&] { return window->recitation()->isPausing(); }, 20000));
    EXPECT_NE(engine()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(started, (QList<qint16> {1}));
    // "linking:1:1-2:1" makes the order 1 2 1 2, four ayahs, so the first reads "(1 of 4)".
    EXPECT_EQ(bar->progressLabel()->text(), QStringLiteral("Linking: 1:1 (1 of 4)"));
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 2; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return window->recitation()->isPausing(); }, 20000)) << "a pause after the second ayah too";
    ASSERT_TRUE(waitUntil([&] { return !window->recitation()->isRecitingOrder(); }, 60000)) << heardLine(started);
    EXPECT_EQ(started, (QList<qint16> {1, 2, 1, 2}));

    // Stop, while an ayah of an order is heard, ends the order: nothing more is heard.
    bar->pauseBox()->setCurrentIndex(bar->pauseBox()->findData(false));
    started.clear();
    window->reciteOrderOf(QStringLiteral("stepping:1:1-3:1"));
    // Waits until the second ayah has started and the engine is actually playing it.
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 2 && engine()->playbackState() == QMediaPlayer::PlayingState; }, 20000));
    auto* stop = bar->findChild<QToolButton*>(QStringLiteral("Stop"));
    ASSERT_NE(stop, nullptr);
    QTest::mouseClick(stop, Qt::LeftButton);
    // These checks come straight after the click, with no wait, so Stop ends the order, hides the
    // label and clears the ayah on air during the click.
    EXPECT_FALSE(window->recitation()->isRecitingOrder());
    EXPECT_FALSE(bar->progressLabel()->isVisible());
    EXPECT_EQ(window->recitation()->ayahOnAir(), 0);
    // Three seconds is longer than a demo ayah, so a next ayah, had the order gone on, would have
    // started.
    QTest::qWait(3000); // longer than an ayah of the demo's recitation
    EXPECT_EQ(started, (QList<qint16> {1, 2})) << heardLine(started);
    EXPECT_EQ(engine()->playbackState(), QMediaPlayer::StoppedState);
}

// The bar's Memorise button opens Memorise a Range, whose method orders the range.
TEST_F(Recitation, TheBarOpensMemoriseARangeAndItsMethodOrdersTheRange)
{
    QList<qint16> started;
    QObject::connect(window->player(), &media::MediaPlayer::started, [&] { started << reader.recitation().CurrentAyahRef; });
    // answered is checked as soon as the click returns, so the dialog must have run its own event
    // loop, and in it this zero-delay timer, before the click came back.
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = waitShown<QDialog>(QStringLiteral("FrmMemorise"));
        ASSERT_NE(dialog, nullptr);
        // The dialog's two direct-child line edits are the start and end of the range, in that
        // order.
        const QList<QLineEdit*> places = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(places.size(), 2);
        places[0]->setText(QStringLiteral("1:2"));
        places[1]->setText(QStringLiteral("1:3"));
        auto* method = dialog->findChild<QComboBox*>(QStringLiteral("Method"));
        ASSERT_NE(method, nullptr);
        // The method is chosen by its item data, the Stepping enum value as int; its text is then
        // checked so a wrong mapping shows.
        method->setCurrentIndex(method->findData(static_cast<int>(memorisation::Method::Stepping)));
        EXPECT_TRUE(method->currentText().startsWith(QStringLiteral("Stepping"))) << method->currentText().toStdString();
        // Times 1 and Rounds 2 give the expected 2 3 3 2 3 3; accepting the dialog is enough to
        // start the order.
        dialog->findChild<QSpinBox*>(QStringLiteral("Times"))->setValue(1);
        dialog->findChild<QSpinBox*>(QStringLiteral("Rounds"))->setValue(2);
        answered = true;
        dialog->accept();
    });
    QTest::mouseClick(window->transportBar()->memoriseButton(), Qt::LeftButton);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(waitUntil([&] { return started.size() >= 6 && !window->recitation()->isRecitingOrder(); }, 60000)) << heardLine(started);
    EXPECT_EQ(started, (QList<qint16> {2, 3, 3, 2, 3, 3})) << "1:2 once, 1:3 twice, and the whole again";
}

TEST_F(Recitation, ALongMediaSearchRunsOffTheEventLoopAndEscStopsIt)
{
    // 20,000 folders and no file: both searches walk them all.
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 100; ++j)
            ASSERT_TRUE(QDir().mkpath(media.filePath(QStringLiteral("%1/%2").arg(i).arg(j))));
    // Given no names, useOwnVoice only points voice 17 at media and chooses it.
    useOwnVoice({});
    // The cell is found once and reused for both clicks.
    const QPoint cell = centreOf(view(View::Main), QStringLiteral("document.getElementById('1').querySelector('td')"));

    // Left alone, the walk ends in its message; the window's timers run meanwhile.
    int ticksWhileSearching = 0;
    bool pressEsc = false;
    QTimer tick;
    // Every 5 ms the timer counts ticks only while the search runs, which shows the event loop
    // still turns; when pressEsc is set, the first such tick sends Esc to the window and clears
    // the flag.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!reader.playback().IsSearching())
            return;
        ++ticksWhileSearching;
        if (pressEsc) {
            pressEsc = false;
            QTest::keyClick(window.get(), Qt::Key_Escape);
        }
    });
    tick.start(5);
    int before = window->handledEvents();
    QTest::mouseClick(view(View::Main)->focusProxy(), Qt::RightButton, {}, cell);
    // waitHandled returns only after the first search has finished and shown its message.
    ASSERT_TRUE(waitHandled(before));
    EXPECT_GT(ticksWhileSearching, 0) << "events ran while the search walked the folders";
    ASSERT_EQ(screen->shownMessages().size(), 1);
    EXPECT_TRUE(screen->shownMessages().last().contains(QStringLiteral("is not present at the specified path")));

    // Esc while it walks stops it: nothing is played and nothing is said.
    pressEsc = true;
    before = window->handledEvents();
    QTest::mouseClick(view(View::Main)->focusProxy(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(waitHandled(before));
    tick.stop();
    // The flag being clear shows the tick fired during the second search and Esc was sent then.
    EXPECT_FALSE(pressEsc) << "Esc was pressed while the search ran";
    // Still one message, the first search's: the stopped search says nothing and hands nothing to
    // the player.
    EXPECT_EQ(screen->shownMessages().size(), 1);
    EXPECT_TRUE(screen->handedToPlayer().isEmpty());
}

TEST_F(Recitation, TheChooserAnswersTheFolderSelectedByClickOrKeys)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("open/child"));
    QDir(root.path()).mkpath(QStringLiteral("other"));
    // Master 15's Data is pointed at root/open and LoadSelectedMasters reloads the masters, so the
    // chooser opens at that folder.
    reader.catalogue().MainConnection->Execute(
        QStringLiteral("UPDATE AP_Master_TAB SET Data = '%1/open' WHERE MasterID = 15").arg(root.path()));
    LoadSelectedMasters(reader.catalogue());

    // Where a folder's row is on screen, once the tree has read it.
    const auto rowOf = [](window::FolderChooser& c, const QString& folder) {
        QTreeView* files = c.directoryList();
        QPoint centre;
        waitUntil(
            [&] {
                for (QModelIndex i = files->indexAt(QPoint(1, 1)); i.isValid(); i = files->indexBelow(i)) {
                    if (i.data(QFileSystemModel::FilePathRole).toString() == folder) {
                        files->scrollTo(i);
                        centre = files->visualRect(i).center();
                        return true;
                    }
                }
                return false;
            },
            5000);
        return centre;
    };
    struct Case {
        const char* name;
        std::function<void(window::FolderChooser&)> act;
        std::optional<QString> answer; // nothing: closed without a folder
    };
    // Each case acts on a freshly shown chooser and expects either a folder path or no answer.
    const QList<Case> cases = {
        {"a click on another folder, then Accept",
            [&](window::FolderChooser& c) {
                const QPoint other = rowOf(c, root.path() + QStringLiteral("/other"));
                ASSERT_FALSE(other.isNull());
                QTest::mouseClick(c.directoryList()->viewport(), Qt::LeftButton, {}, other);
                c.acceptButton()->click();
            },
            root.path() + QStringLiteral("/other")},
        {"the arrow key down to the folder it holds, then Enter",
            [&](window::FolderChooser& c) {
                // Waiting for open/child's row makes sure the tree has read it before Down moves
                // from the selected open folder onto it.
                ASSERT_FALSE(rowOf(c, root.path() + QStringLiteral("/open/child")).isNull());
                QTest::keyClick(c.directoryList(), Qt::Key_Down);
                QTest::keyClick(c.directoryList(), Qt::Key_Return);
            },
            root.path() + QStringLiteral("/open/child")},
        {"Enter", [&](window::FolderChooser& c) { QTest::keyClick(c.directoryList(), Qt::Key_Return); },
            root.path() + QStringLiteral("/open")},
        {"Esc", [&](window::FolderChooser& c) { QTest::keyClick(c.directoryList(), Qt::Key_Escape); }, std::nullopt},
        {"close box", [&](window::FolderChooser& c) { c.close(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chooser for master "15" per case, parented to the window, so each case starts at
        // root/open.
        window::FolderChooser chooser(reader.voices(), reader.options(), *screen, QStringLiteral("15"), window.get());
        bool activated = false;
        QObject::connect(&chooser, &window::FolderChooser::activated, [&] { activated = true; });
        chooser.show();
        // The test acts only after the chooser emits activated; the path is then checked to be
        // root/open.
        ASSERT_TRUE(waitUntil([&] { return activated; }, 5000));
        EXPECT_EQ(chooser.path(), root.path() + QStringLiteral("/open"));
        c.act(chooser);
        ASSERT_TRUE(waitUntil([&] { return !chooser.isVisible(); }, 5000));
        // Esc and the close box both give no answer at all.
        EXPECT_EQ(chooser.answer(), c.answer);
    }
    // None of the five cases shows a message.
    EXPECT_TRUE(screen->shownMessages().isEmpty());
}

TEST_F(Recitation, TheChooserGrowsWithItsUserAndItsTreeTakesTheRoom)
{
    window::FolderChooser chooser(reader.voices(), reader.options(), *screen, QStringLiteral("15"), window.get());
    chooser.show();
    // The tree's size is taken before growing, so its growth can be compared with the window's.
    const QSize tree = chooser.directoryList()->size();
    EXPECT_LT(chooser.minimumWidth(), chooser.maximumWidth());
    chooser.resize(chooser.width() + 200, chooser.height() + 150);
    ASSERT_TRUE(waitUntil([&] { return chooser.directoryList()->height() > tree.height(); }, 5000));
    // The tree takes the whole 200 by 150 added to the window.
    EXPECT_EQ(chooser.directoryList()->size(), tree + QSize(200, 150));
    // Shrunk to its least, every control stays whole and apart.
    chooser.resize(chooser.minimumSize());
    // processEvents lets the layout apply the minimum size before geometries are read.
    QApplication::processEvents();
    QRect above;
    // Drive list, tree and accept button are checked from top to bottom: each lies wholly inside
    // the chooser and does not overlap the one before it.
    for (QWidget* w : {static_cast<QWidget*>(chooser.driveList()), static_cast<QWidget*>(chooser.directoryList()),
             static_cast<QWidget*>(chooser.acceptButton())}) {
        EXPECT_TRUE(chooser.rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_FALSE(w->geometry().intersects(above)) << w->objectName().toStdString();
        above = w->geometry();
    }
    // Accept and Cancel also must not overlap each other.
    EXPECT_FALSE(chooser.acceptButton()->geometry().intersects(chooser.cancelButton()->geometry()));
}

TEST_F(Recitation, AStoredFolderThatVanishedIsReportedAndTheChooserStaysUsable)
{
    // Master 15 is given a folder that does not exist, and the masters are reloaded so the chooser
    // reads it.
    reader.catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = '/no/such/folder' WHERE MasterID = 15"));
    LoadSelectedMasters(reader.catalogue());
    window::FolderChooser chooser(reader.voices(), reader.options(), *screen, QStringLiteral("15"), window.get());
    bool activated = false;
    QObject::connect(&chooser, &window::FolderChooser::activated, [&] { activated = true; });
    chooser.show();
    ASSERT_TRUE(waitUntil([&] { return activated; }, 5000));
    // Exactly one message, shown while the chooser opens, naming the missing path.
    ASSERT_EQ(screen->shownMessages().size(), 1);
    EXPECT_EQ(screen->shownMessages().first(),
        QStringLiteral("16 | .:: Nurivox ::. Mapping Path exception | Path not found: /no/such/folder\r\n"
                       "Specified path is invalid and cannot be mapped properly..."));
    // cleanPath is applied to AppFolder so a trailing separator does not make the comparison fail.
    const QString programFolder = QDir::cleanPath(reader.options().AppFolder);
    EXPECT_EQ(chooser.path(), programFolder) << "the program folder stays selected";
    chooser.acceptButton()->click();
    // Accepting without changing anything answers the program folder.
    EXPECT_EQ(chooser.answer(), std::optional<QString>(programFolder));
}

TEST_F(Recitation, AnAcceptedFolderShowsInTheVoiceMenuAndOnTheControlPage)
{
    // The screen is preset to answer Yes and to give media's path when asked for a folder.
    screen->setAnswers(Ui::Answer::Yes, {media.path()});
    window->voiceMenuClicked(2); // "Your recitation folder"
    QAction* item = window->findChild<QAction*>(QStringLiteral("MnuDPVoice_2"));
    ASSERT_NE(item, nullptr);
    // The menu item shows the stored folder in brackets after its label.
    EXPECT_EQ(item->text(), QStringLiteral("Your recitation folder (one file per ayah) [%1]").arg(media.path()));
    EXPECT_TRUE(waitUntil(
        [&] {
            // On the control page the link whose href sets voice 17 carries the folder as its
            // title; the wait covers the page being remade.
            return js(view(View::Control),
                       QStringLiteral("Array.from(document.links).filter(function(a){return a.getAttribute('href')==='_Control.htm__SetV = "
                                      "17';})[0].title"))
                       .toString()
                == media.path();
        },
        5000));
    db::Recordset rs;
    // The folder is also stored in master 17's Data.
    rs.Open(QStringLiteral("SELECT Data FROM AP_Master_TAB WHERE MasterID = 17"), *reader.catalogue().MainConnection);
    EXPECT_EQ(rs.Field(0).toString(), media.path());
}

} // namespace

namespace {

// Space plays and pauses wherever the focus is but in a text box (or on a
// control Space presses); Esc stops the recitation when no page is being made.
TEST_F(Recitation, SpacePausesAndPlaysOutsideTextBoxesAndEscStops)
{
    // The surah voice gives one long file, so playback lasts through every key below.
    chooseVoice(16); // one file for the surah: it plays on long enough
    rightClick(1);
    ASSERT_TRUE(waitPlaying());
    web::WebView* main = view(View::Main);
    main->setFocus();
    // Blurring the active element means no ayah has the focus to take Space itself.
    js(main, QStringLiteral("document.activeElement && document.activeElement.blur()")); // no ayah has the focus
    // Waits up to 5 seconds for PausedState; used once here, while the later checks look at the
    // state directly.
    const auto paused = [&] { return waitUntil([&] { return engine()->playbackState() == QMediaPlayer::PausedState; }, 5000); };
    QTest::keyClick(main->focusProxy(), Qt::Key_Space);
    ASSERT_TRUE(paused()) << "Space on the page";

    // In a text box Space is a letter like any other.
    window->findBar()->open();
    // Space typed in the find bar's text box must enter a space there.
    QTest::keyClick(window->findBar()->textBox(), Qt::Key_Space);
    EXPECT_EQ(window->findBar()->textBox()->text(), QStringLiteral(" "));
    // 300 ms gives any handling of that Space time to show before the state is checked.
    QTest::qWait(300);
    EXPECT_EQ(engine()->playbackState(), QMediaPlayer::PausedState);
    // Esc in the find bar closes the bar and leaves the recitation alone.
    QTest::keyClick(window->findBar()->textBox(), Qt::Key_Escape);
    EXPECT_FALSE(window->findBar()->isVisible());
    EXPECT_EQ(engine()->playbackState(), QMediaPlayer::PausedState);

    // The transport bar's position slider: Space plays on.
    auto* seek = window->transportBar()->findChild<QSlider*>(QStringLiteral("Seek"));
    ASSERT_NE(seek, nullptr);
    // The Seek slider has the focus; Space there still plays on.
    seek->setFocus();
    QTest::keyClick(seek, Qt::Key_Space);
    ASSERT_TRUE(waitPlaying()) << "Space on the bar's slider";

    // Esc, from the page, stops it: no question, nothing said.
    const qsizetype said = screen->shownMessages().size();
    main->setFocus();
    QTest::keyClick(main->focusProxy(), Qt::Key_Escape);
    // Esc from the page stops playback altogether, and the ayah on air goes back to 0.
    EXPECT_TRUE(waitUntil([&] { return engine()->playbackState() == QMediaPlayer::StoppedState; }, 5000));
    EXPECT_EQ(window->recitation()->ayahOnAir(), 0);
    EXPECT_EQ(screen->shownMessages().size(), said);
    // The play button's tooltip names the Space key.
    EXPECT_TRUE(window->transportBar()->playButton()->toolTip().contains(QStringLiteral("Space")));
}

} // namespace
