// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/SoundEffectPlayer.h"
#include "resources/media/MediaResources.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvex {
namespace {

// An unopenable file reads as an empty array, so callers see it as a failed size or content check.
// QFile also takes Qt resource paths, which is how the built-in chime is read.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads at a fixed byte offset without a bounds check; the caller must know that at + 4 bytes
// exist.
quint32 U32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 U16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The fixed offsets hold only for a 44-byte header: a 12-byte RIFF part, a format chunk with 16
// bytes of content, then the data chunk at offset 36.
TEST(BuiltInSound, IsACanonicalPcmWaveOfAboutTenKilobytes) {
    const QByteArray wav = ReadAll(BuiltInSoundPath());
    // This one must stop the test: the last header read covers bytes 40 to 43 and would run past
    // the end of a shorter file.
    ASSERT_GT(wav.size(), 44);
    EXPECT_GT(wav.size(), 8000);
    EXPECT_LT(wav.size(), 12000);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out its own tag and size field. A file of 10044 bytes would hold 10036
    // here and 10000 as the data size at offset 40.
    EXPECT_EQ(U32At(wav, 4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32At(wav, 16), 16u) << "PCM format chunk";
    EXPECT_EQ(U16At(wav, 20), 1u) << "PCM";
    const quint16 channels = U16At(wav, 22);
    const quint32 rate = U32At(wav, 24);
    const quint16 bits = U16At(wav, 34);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_TRUE(bits == 8 || bits == 16);
    EXPECT_GE(rate, 8000u);
    // One frame holds a sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, and the
    // byte rate is that times the sample rate.
    EXPECT_EQ(U16At(wav, 32), channels * bits / 8) << "block align";
    EXPECT_EQ(U32At(wav, 28), rate * channels * bits / 8) << "byte rate";
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(U32At(wav, 40), static_cast<quint32>(wav.size() - 44));
}

// Loading runs on the event loop; the limit is far beyond what a loaded
// machine needs and is only spent in full when something is wrong.
void WaitUntilLoaded(const SoundEffectPlayer& player) {
    QDeadlineTimer deadline(30000);
    // Events run at least once before the first check, so work already queued gets a turn even
    // when nothing is loading yet. A time-out returns silently, so callers check the state
    // themselves.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (player.IsLoading() && !deadline.hasExpired());
}

class SoundEffectPlayerTest : public ::testing::Test {
protected:
    // ding.wav has the chime's content under another URL, so CurrentSource() can tell the file
    // from the fallback. Both files are flushed and closed when the QFile objects leave this
    // scope, before a test body plays them.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile copy(dir_.filePath(QStringLiteral("ding.wav")));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(ReadAll(BuiltInSoundPath()));
        QFile text(dir_.filePath(QStringLiteral("notes.wav")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("this is not a sound\n");
    }

    // Builds the path only; missing.wav and missing.so are never created.
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    const QStringList module_{QStringLiteral(ORVEX_SOUND_MODULE)};
    // A resource path of the form ":/name" becomes the URL "qrc:/name".
    const QUrl builtIn_ = QUrl(QStringLiteral("qrc") + BuiltInSoundPath());
};

// There is no audio device here: every request must still return, leave no
// request hanging and end on the sound that the fallback rule names.
TEST_F(SoundEffectPlayerTest, PlaysWithoutAnAudioDeviceAndFallsBackOnlyForFiles) {
    struct Case {
        const char* description;
        std::function<void(SoundEffectPlayer&)> request;
        QUrl expected;
    };
    const std::vector<Case> cases = {
        {"a playable file", [&](SoundEffectPlayer& p) { p.PlayFile(PathOf("ding.wav")); },
         QUrl::fromLocalFile(PathOf("ding.wav"))},
        {"a missing file", [&](SoundEffectPlayer& p) { p.PlayFile(PathOf("missing.wav")); },
         builtIn_},
        {"a file that is no WAVE", [&](SoundEffectPlayer& p) { p.PlayFile(PathOf("notes.wav")); },
         builtIn_},
        {"an empty file name", [](SoundEffectPlayer& p) { p.PlayFile(QString()); }, builtIn_},
        {"the built-in chime", [](SoundEffectPlayer& p) { p.PlayBuiltIn(); }, builtIn_},
    };
    for (const Case& c : cases) {
        // A new player for each case, as several cases in a row expect the built-in chime and a
        // source left from the one before would pass unnoticed.
        SoundEffectPlayer player(module_);
        c.request(player);
        WaitUntilLoaded(player);
        EXPECT_FALSE(player.IsLoading()) << c.description;
        EXPECT_EQ(player.CurrentSource(), c.expected) << c.description;
    }
}

TEST_F(SoundEffectPlayerTest, NextRequestCutsOffTheOneBefore) {
    SoundEffectPlayer player(module_);
    player.PlayFile(PathOf("missing.wav"));
    // No events are processed here between the two requests, so a failure of the first that is
    // reported through the event loop arrives when the second is already current.
    player.PlayFile(PathOf("ding.wav"));
    WaitUntilLoaded(player);
    EXPECT_EQ(player.CurrentSource(), QUrl::fromLocalFile(PathOf("ding.wav")))
        << "the first file's failure must not replace the second request";

    // The wait in between lets the first fallback settle, so the same path is requested again from
    // a finished state instead of cutting off a pending load.
    player.PlayFile(PathOf("missing.wav"));
    WaitUntilLoaded(player);
    player.PlayFile(PathOf("missing.wav"));
    WaitUntilLoaded(player);
    EXPECT_EQ(player.CurrentSource(), builtIn_) << "a repeated failing file falls back each time";
}

// Linux lists the files mapped into this process here, so a library loaded at run time shows up as
// well as a linked one.
bool MapsQtMultimedia() {
    return ReadAll(QStringLiteral("/proc/self/maps")).contains("libQt6Multimedia");
}

// The mapping belongs to the whole process: a library left loaded by an earlier test in the same
// run would already fail the first assertion.
TEST_F(SoundEffectPlayerTest, LoadsQtMultimediaOnlyWithTheFirstSound) {
    ASSERT_FALSE(MapsQtMultimedia()) << "the test program itself must not link it";
    SoundEffectPlayer player(module_);
    EXPECT_FALSE(MapsQtMultimedia()) << "made, nothing played yet";
    player.PlayBuiltIn();
    // Checked before any wait, so the library must be mapped within the PlayBuiltIn() call itself.
    EXPECT_TRUE(MapsQtMultimedia());
    WaitUntilLoaded(player);
    EXPECT_EQ(player.CurrentSource(), builtIn_);
}

TEST_F(SoundEffectPlayerTest, WithoutAModuleEveryRequestPlaysNothing) {
    // Two ways to fail: a path with no file behind it, and a file that exists but cannot be loaded
    // as a library.
    const std::vector<QStringList> missing = {
        {PathOf("missing.so")},
        {PathOf("notes.wav")}, // a file, but no module
    };
    for (const QStringList& paths : missing) {
        SoundEffectPlayer player(paths);
        player.PlayFile(PathOf("ding.wav"));
        player.PlayBuiltIn();
        // No event loop runs before these checks, so a request without a module must leave the
        // player idle by the time it returns.
        EXPECT_FALSE(player.IsLoading()) << paths.join(',').toStdString();
        EXPECT_EQ(player.CurrentSource(), QUrl()) << paths.join(',').toStdString();
    }
    EXPECT_FALSE(MapsQtMultimedia());
}

} // namespace
} // namespace orvex
