/*
 * Checks what SoundClip makes of bytes and files while no audio device is open. Good WAV and Ogg
 * data must give a clip with its exact length and a name; bad data or an unreadable file must give
 * a null clip and exactly one logged error that names the source. Callers therefore have to test
 * for null, as no exception is expected.
 */
#include "engine/audio/SoundClip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioFixture.h"
#include "support/LogCapture.h"
#include "support/SineWav.h"
#include "support/TempDir.h"

namespace AudioTests {
namespace {

using Engine::SoundClip;

class SoundClipTest : public AudioFixture {};

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string fixture(const std::string& name) {
    return std::string(BREVANT_AUDIO_FIXTURES) + "/" + name;
}

TEST_F(SoundClipTest, AWavClipKnowsItsLengthWithoutADevice) {
    const struct {
        double seconds;
        int rate;
    } cases[] = {{0.5, 8000}, {0.5, 22050}, {2.0, 44100}, {0.0, 8000}};
    // Each length is a whole number of samples, such as 0.5 s x 22050 = 11025, so it can be
    // compared exactly. The 0.0 s case is a valid WAV without samples and gives a clip of length
    // 0, unlike the empty bytes further down, which give none.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate << " Hz");
        auto clip = SoundClip::FromBytes("tone", TestSupport::SineWav(c.seconds, c.rate));
        ASSERT_NE(clip, nullptr);
        EXPECT_DOUBLE_EQ(clip->Length(), c.seconds);
        EXPECT_EQ(clip->Name(), "tone");
    }
}

TEST_F(SoundClipTest, AnOggClipIsDecodedWithoutADeviceForItsLength) {
    // A quarter second of a 440 Hz sine, Vorbis at 8 kHz mono.
    auto clip = SoundClip::FromFile(fixture("tone.ogg"));
    ASSERT_NE(clip, nullptr);
    // The name is the file's name without its folder or extension.
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
}

TEST_F(SoundClipTest, BytesThatDoNotDecodeGiveNoClipAndAnErrorNamingIt) {
    std::vector<uint8_t> truncatedWav = TestSupport::SineWav(0.5);
    // A plain PCM WAV header takes 44 bytes, so 30 bytes break off inside it, before the first
    // sample.
    truncatedWav.resize(30);
    std::ifstream ogg(fixture("tone.ogg"), std::ios::binary);
    std::vector<uint8_t> damagedOgg{std::istreambuf_iterator<char>(ogg), std::istreambuf_iterator<char>()};
    // Guards the fill below, which writes up to byte 200, and stops the test if the fixture could
    // not be read.
    ASSERT_GT(damagedOgg.size(), 200u);
    // The first 60 bytes stay as they were, so the data still begins like an Ogg file and the
    // damage shows up only further in.
    std::fill(damagedOgg.begin() + 60, damagedOgg.begin() + 200, uint8_t{0x5a});
    // The RIFF text passes its length of 16 because it holds zero bytes, and the first of them
    // would otherwise end the string.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", bytesOf("not a sound at all")},
        {"truncated-wav", truncatedWav},
        {"riff-but-not-wave", bytesOf(std::string("RIFF\x10\0\0\0AVI LIST", 16))},
        {"ogg-tag-only", bytesOf("OggS and nothing of Vorbis")},
        {"damaged-ogg", damagedOgg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count of one error from including those of
        // earlier cases.
        TestSupport::LogCapture log;
        EXPECT_EQ(SoundClip::FromBytes(c.name, c.bytes), nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(std::string("'") + c.name + "'"), std::string::npos)
            << log.Errors()[0];
    }
}

TEST_F(SoundClipTest, AFileThatCannotBeReadGivesNoClipAndAnErrorNamingIt) {
    TestSupport::TempDir dir;
    // The temporary folder is new and nothing is written to it, so this path cannot exist.
    const std::string missing = (dir / "missing.wav").string();
    TestSupport::LogCapture log;
    EXPECT_EQ(SoundClip::FromFile(missing), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(missing), std::string::npos);
}

}  // namespace
}  // namespace AudioTests
