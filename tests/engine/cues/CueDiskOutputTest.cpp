#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/cues/CueFixture.h"

namespace CueTests {
namespace {
namespace CueDiskOutputTests {

// One device buffer of the mixer: 1,024 frames of two 16-bit channels.
constexpr std::uintmax_t kBufferBytes = 1024 * 2 * 2;

// SDL's disk driver writes what the mixer makes into a file, a buffer per pass. It runs on its own
// thread in device time; a delay of 1 ms a buffer keeps it well ahead of the wall clock.
class CueDiskOutputTest : public CueFixture {
protected:
    void SetUp() override {
        CueFixture::SetUp();
        output = files.Path() / "output.raw";
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        Engine::AudioOutput::Close();
        CueFixture::TearDown();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
            unsetenv(name);
        }
    }

    std::uintmax_t written() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(output, error);
        return error ? 0 : size;
    }
    // The device's thread writes on; this waits for it (never for a time) until the file holds the size.
    bool reach(std::uintmax_t size) const {
        for (int i = 0; i < 20000 && written() < size; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        return written() >= size;
    }
    // The 16-bit samples of a stretch of the file.
    std::vector<std::int16_t> samples(std::uintmax_t from, std::uintmax_t to) const {
        std::vector<std::int16_t> out((to - from) / 2);
        std::ifstream file(output, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from));
        file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 2));
        return out;
    }
    static int loudest(const std::vector<std::int16_t>& stretch) {
        int peak = 0;
        for (std::int16_t sample : stretch) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    std::filesystem::path output;
};

TEST_F(CueDiskOutputTest, APlayedCueIsWrittenAsSoundAndAMutedCategoryAsSilence) {
    ASSERT_TRUE(Engine::AudioOutput::Open());
    RegisterConfig();
    ASSERT_TRUE(Register("home", {{"Hum", "BGM", true, {{0.5}}}}));
    ASSERT_EQ(Source("home", "Hum")->Play().Status(), Engine::CuePlaybackStatus::Playing);

    // A buffer or two may have been made before the play started or the mute came.
    const std::uintmax_t played = written();
    ASSERT_TRUE(reach(played + 8 * kBufferBytes));
    EXPECT_GT(loudest(samples(played + 4 * kBufferBytes, played + 8 * kBufferBytes)), 1000);

    Engine::VolumeGroups::SetMuted("BGM", true);
    const std::uintmax_t muted = written();
    ASSERT_TRUE(reach(muted + 8 * kBufferBytes));
    EXPECT_EQ(loudest(samples(muted + 4 * kBufferBytes, muted + 8 * kBufferBytes)), 0);
}

}  // namespace CueDiskOutputTests
}  // namespace
}  // namespace CueTests
