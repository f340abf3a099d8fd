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
    // The first position the engine reports once it plays, in seconds.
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
            20000);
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
