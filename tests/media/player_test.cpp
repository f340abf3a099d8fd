// The real player on real audio files: made here with ffmpeg, played by Qt
// Multimedia. Where the machine has no sound card the audio goes to a null sink.
#include "platform/media/mediaplayer.h"
#include "qtprinters.h"
#include "waituntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using nurivox::media::MediaPlayer;

namespace {

// 30 seconds of a tone in the given codec.
QString makeAudio(const QTemporaryDir& dir, const QString& name, const QString& codec)
{
    const QString path = dir.filePath(name);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=30"), QStringLiteral("-c:a"), codec, path});
    ffmpeg.waitForFinished(60000);
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().constData();
    return path;
}

class Player : public ::testing::Test {
protected:
    void SetUp() override { connect(); }
    void connect()
    {
        QObject::connect(&player, &MediaPlayer::failed,
            [this](const QString& path, const QString& reason) { failures << path + QStringLiteral(": ") + reason; });
    }
    // The first position the engine reports once it plays, in seconds. Its start may take long on a
    // loaded machine under the sanitizers: the bound is only there so that a hang ends the test.
    double firstPlayingPosition()
    {
        double position = -1;
        waitUntil(
            [&] {
                if (!failures.isEmpty())
                    return true;
                if (player.engine()->playbackState() == QMediaPlayer::PlayingState) {
                    position = player.engine()->position() / 1000.0;
                    return true;
                }
                return false;
            },
            60000);
        return position;
    }

    QTemporaryDir dir;
    MediaPlayer player;
    QStringList failures;
};

TEST_F(Player, StartsAtTheRequestedPositionInMp3AndWma)
{
    for (const auto& [name, codec] : {std::pair {"tone.mp3", "libmp3lame"}, std::pair {"tone.wma", "wmav2"}}) {
        SCOPED_TRACE(name);
        const QString file = makeAudio(dir, QString::fromUtf8(name), QString::fromUtf8(codec));
        ASSERT_EQ(player.play(file, 12.5), QString());
        const double position = firstPlayingPosition();
        ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
        EXPECT_NEAR(position, 12.5, 0.3);
        EXPECT_EQ(player.engine()->source().toLocalFile(), file);

        ASSERT_EQ(player.play(file, 0), QString());
        EXPECT_NEAR(firstPlayingPosition(), 0, 0.3);
        player.stop();
    }
}

// Another speed plays a copy made at that tempo, whose pitch is the file's
// own (a tone of 440 Hz stays 440 Hz, not 660), and says where it started in
// the file's own seconds.
TEST_F(Player, AnotherSpeedPlaysACopyAtThatTempoWithItsOwnPitch)
{
    const QString file = makeAudio(dir, QStringLiteral("tone.mp3"), QStringLiteral("libmp3lame"));
    QString startedPath;
    double startedAt = -1;
    QObject::connect(&player, &MediaPlayer::started, [&](const QString& path, double seconds) {
        startedPath = path;
        startedAt = seconds;
    });
    player.setSpeed(1.5);
    ASSERT_EQ(player.play(file, 12), QString());
    EXPECT_TRUE(player.isStarting()) << "the copy is being made";
    ASSERT_TRUE(waitUntil([&] { return !startedPath.isEmpty() || !failures.isEmpty(); }, 60000));
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    const QString copy = player.engine()->source().toLocalFile();
    EXPECT_NE(copy, file);
    EXPECT_EQ(startedPath, file);
    EXPECT_NEAR(startedAt, 12, 0.5);
    EXPECT_NEAR(player.engine()->position() / 1000.0, 8, 0.5) << "12 s of the file are 8 s of the copy";
    EXPECT_DOUBLE_EQ(player.engine()->playbackRate(), 1.0);
    EXPECT_DOUBLE_EQ(player.timeScale(), 1.5);

    // The copy, decoded: two thirds of the length, the same tone.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), copy, QStringLiteral("-f"), QStringLiteral("s16le"),
            QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-")});
    ASSERT_TRUE(decode.waitForFinished(60000));
    const QByteArray pcm = decode.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    ASSERT_GT(count, 8000);
    qsizetype crossings = 0;
    for (qsizetype i = 1; i < count; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    const double seconds = static_cast<double>(count) / 8000;
    EXPECT_NEAR(seconds, 20, 0.5);
    EXPECT_NEAR(static_cast<double>(crossings) / 2 / seconds, 440, 15) << "the pitch is kept";

    // At its own speed the file itself plays again.
    player.setSpeed(1.0);
    ASSERT_EQ(player.play(file, 0), QString());
    EXPECT_NEAR(firstPlayingPosition(), 0, 0.3);
    EXPECT_EQ(player.engine()->source().toLocalFile(), file);
    EXPECT_DOUBLE_EQ(player.timeScale(), 1.0);
}

TEST_F(Player, ASecondPlayReplacesTheFirst)
{
    const QString first = makeAudio(dir, QStringLiteral("a.mp3"), QStringLiteral("libmp3lame"));
    const QString second = makeAudio(dir, QStringLiteral("b.mp3"), QStringLiteral("libmp3lame"));
    ASSERT_EQ(player.play(first, 5), QString());
    ASSERT_GE(firstPlayingPosition(), 4.7);
    ASSERT_EQ(player.play(second, 20), QString());
    EXPECT_EQ(player.engine()->source().toLocalFile(), second);
    EXPECT_NEAR(firstPlayingPosition(), 20, 0.3);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(Player, FilesItCannotPlayAreReported)
{
    // Missing: refused at once.
    EXPECT_FALSE(player.play(dir.filePath(QStringLiteral("none.mp3")), 0).isEmpty());

    // Files that are not whole audio: found out once the engine tries them,
    // and reported once each, however many ways the engine reports them.
    const QString tone = makeAudio(dir, QStringLiteral("whole.mp3"), QStringLiteral("libmp3lame"));
    QFile whole(tone);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray audio = whole.readAll();
    QByteArray random(8192, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    const std::pair<const char*, QByteArray> bad[] = {
        {"empty.mp3", QByteArray()},
        {"cut.mp3", audio.left(20)}, // cut off inside its first header
        {"random.mp3", random},
        {"text.wma", QByteArray("this is a note, not a recitation\n").repeated(100)},
        {"zeros.mp3", QByteArray(4096, '\x5a')},
    };
    for (const auto& [name, content] : bad) {
        SCOPED_TRACE(name);
        failures.clear();
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        ASSERT_EQ(player.play(path, 0), QString());
        EXPECT_TRUE(waitUntil([&] { return !failures.isEmpty(); }, 20000)) << "a file that does not decode must be reported";
        // Whatever else the engine says of this file comes in this time.
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
        EXPECT_EQ(failures.size(), 1) << failures.join(u'\n').toStdString();
        EXPECT_NE(player.engine()->playbackState(), QMediaPlayer::PlayingState);
    }

    // A position past the end of a 30-second file.
    failures.clear();
    ASSERT_EQ(player.play(tone, 95), QString());
    EXPECT_TRUE(waitUntil([&] { return !failures.isEmpty(); }, 20000)) << "a position past the end must be reported";
    EXPECT_NE(player.engine()->playbackState(), QMediaPlayer::PlayingState);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
