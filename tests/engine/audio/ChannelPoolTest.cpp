/*
 * Checks who gets a channel when there are fewer channels than plays. The pool's size is set
 * through the audio.channels setting, players of chosen priorities fill it, and one more play then
 * either takes a channel or is refused. No frames are run, so a channel changes hands through
 * these calls and not because a clip ran out.
 */
#include "engine/audio/ChannelPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioOutput.h"
#include "support/SettingOverrides.h"

namespace AudioTests {
namespace {

class ChannelPoolTest : public AudioFixture {
protected:
    TestSupport::SettingOverrides settings;
};

// With 5 and 3 held, an incoming 4 or 3 takes the channel of the 3, while a 2 is refused. With 4
// and 4 held, an incoming 4 takes the one started first, so the order of the held plays matters.
TEST_F(ChannelPoolTest, AFullPoolGivesTheWeakestChannelToAPlayThatMatchesOrOutranksIt) {
    const struct {
        const char* name;
        int held[2];
        int incoming;
        int loser;  // index into held, -1 when the new play is refused
    } cases[] = {
        {"outranks the weakest", {5, 3}, 4, 1},
        {"matches the weakest", {5, 3}, 3, 1},
        {"below every play", {5, 3}, 2, -1},
        {"equals take the oldest", {4, 4}, 4, 0},
    };
    settings.Set("audio.channels", "2");
    auto clip = Sine("tap", 1.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::AudioPlayer*> held;
        for (int priority : c.held) {
            held.push_back(Player(clip, "", priority));
            ASSERT_TRUE(held.back()->Play());
        }
        auto* incoming = Player(clip, "", c.incoming);
        // Play itself reports the refusal by returning false.
        EXPECT_EQ(incoming->Play(), c.loser >= 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(held[static_cast<std::size_t>(i)]->IsPlaying(), i != c.loser) << "held play " << i;
        }
        EXPECT_EQ(Engine::AudioOutput::PlayingChannelCount(), 2);
        // Frees both channels so that the next case starts from an empty pool.
        Engine::AudioOutput::StopAll();
    }
}

TEST_F(ChannelPoolTest, ItsSizeComesFromTheSettingsAndAFreeChannelIsTakenFirst) {
    settings.Set("audio.channels", "3");
    EXPECT_EQ(Engine::AudioOutput::ChannelCount(), 3);
    auto clip = Sine("tap", 1.0);
    auto* strong = Player(clip, "", 9);
    strong->Play();
    // The two weak plays fit into the two channels still free, so the count reaches 3 and nobody
    // is pushed out.
    Player(clip, "", 0)->PlayOneShot(clip);
    Player(clip, "", 0)->PlayOneShot(clip);
    EXPECT_TRUE(strong->IsPlaying());
    EXPECT_EQ(Engine::AudioOutput::PlayingChannelCount(), 3);
}

}  // namespace
}  // namespace AudioTests
