/*
 * Builds sample recitations by driving espeak-ng and ffmpeg as child processes. Each ayah is
 * spoken to a scratch WAV and encoded as its own MP3. Its raw 16-bit PCM is then appended to one
 * growing buffer, with silence after it. That buffer is rewritten as a WAV and encoded once as the
 * surah's WMA. Each ayah's start time is taken from the buffer's length just before its samples
 * are added.
 */
#include "voices.h"

#include "fail.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace nurivox::tools {

namespace {

// Output channels are merged so a failure message carries what the tool printed on either stream,
// cut to 200 characters; stdin is closed so the tool sees end of input, and it gets at most 120
// seconds.
void runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted())
        fail(QStringLiteral("cannot start %1 (is it installed?)").arg(program));
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAll()).simplified().left(200)));
}

// The PCM samples of a WAV file as espeak-ng writes it (16-bit mono), and its rate.
struct Pcm {
    QByteArray samples;
    int rate = 0;
};

// Walks the RIFF chunks after the 12-byte RIFF/WAVE header, taking the rate from the fmt chunk and
// stopping at the first data chunk.
Pcm readWav(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    const QByteArray wav = f.readAll();
    const auto u32 = [&](qsizetype at) {
        return static_cast<quint32>(static_cast<uchar>(wav[at])) | static_cast<quint32>(static_cast<uchar>(wav[at + 1])) << 8
            | static_cast<quint32>(static_cast<uchar>(wav[at + 2])) << 16 | static_cast<quint32>(static_cast<uchar>(wav[at + 3])) << 24;
    };
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        fail(QStringLiteral("%1 is not a WAV file").arg(path));
    Pcm pcm;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt ")
            pcm.rate = static_cast<int>(u32(at + 12));
        if (id == "data") {
            // The data length is clamped to the bytes actually present, since a writer may leave
            // the size field larger than the file.
            pcm.samples = wav.mid(at + 8, std::min<qsizetype>(size, wav.size() - at - 8));
            break;
        }
        // RIFF pads odd-sized chunks to an even length, so one byte is skipped after them.
        at += 8 + size + (size & 1);
    }
    if (pcm.rate <= 0)
        fail(QStringLiteral("%1 has no sample rate").arg(path));
    return pcm;
}

void writeWav(const QString& path, const QByteArray& samples, int rate)
{
    QByteArray wav;
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](quint16 v) {
        wav.append(static_cast<char>(v & 0xFF));
        wav.append(static_cast<char>(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // samples.
    put32(static_cast<quint32>(36 + samples.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<quint32>(rate));
    // Byte rate and block align follow from 16-bit mono: 2 bytes per sample.
    put32(static_cast<quint32>(rate * 2));
    put16(2);
    put16(16);
    wav.append("data");
    put32(static_cast<quint32>(samples.size()));
    wav.append(samples);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

QString ayahFileName(int surah, int ayah)
{
    return QStringLiteral("%1%2.mp3").arg(surah, 3, 10, QLatin1Char('0')).arg(ayah, 3, 10, QLatin1Char('0'));
}

QString surahFileName(int surah)
{
    return QStringLiteral("%1.wma").arg(surah, 3, 10, QLatin1Char('0'));
}

QList<double> makeSurahRecitation(const QList<SpokenAyah>& ayahs, const QString& ayahFolder, const QString& surahFolder)
{
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir().mkpath(ayahFolder) || !QDir().mkpath(surahFolder))
        fail(QStringLiteral("cannot make the media folders"));
    QByteArray surahSamples;
    int rate = 0;
    QList<double> starts;
    for (const SpokenAyah& a : ayahs) {
        const QString wav = scratch.filePath(QStringLiteral("%1.wav").arg(a.ayah));
        runTool(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("ar"), QStringLiteral("-w"), wav, a.text});
        runTool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), wav, QStringLiteral("-c:a"),
                QStringLiteral("libmp3lame"), QStringLiteral("-q:a"), QStringLiteral("6"),
                QDir(ayahFolder).filePath(ayahFileName(a.surah, a.ayah))});
        const Pcm pcm = readWav(wav);
        // The surah file is written with the rate of the last ayah read.
        rate = pcm.rate;
        // Bytes over 2 give samples and over the rate give seconds: 88200 bytes at 22050 Hz start
        // the next ayah at 2.0 s.
        starts << static_cast<double>(surahSamples.size()) / 2 / rate; // 16-bit samples
        surahSamples += pcm.samples;
        // 0.4 s of silence: at 22050 Hz that is 22050 × 2 × 4 / 10 = 17640 bytes.
        surahSamples += QByteArray(rate * 2 * 4 / 10, '\0'); // a short pause between ayahs
    }
    // With no ayahs there is nothing to join, so no surah file is made and the list is empty.
    if (ayahs.isEmpty())
        return starts;
    const QString surahWav = scratch.filePath(QStringLiteral("surah.wav"));
    writeWav(surahWav, surahSamples, rate);
    runTool(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), surahWav, QStringLiteral("-c:a"),
            QStringLiteral("wmav2"), QStringLiteral("-b:a"), QStringLiteral("64k"),
            QDir(surahFolder).filePath(surahFileName(ayahs.first().surah))});
    return starts;
}

} // namespace nurivox::tools
