/*
 * Checks how the loads of one play report back: a stage background id that can be loaded ends them
 * without a failure, while id 0 gives one Missing failure and no end. Each load call starts them
 * on a new host and collects the callbacks in a Heard, and the fixture's stageBg loader shows
 * which names were asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/PuzzleAssetsLoading.h"

namespace {
namespace PuzzleAssetsLoadingTests {

using Brevant::App::PreGame::PuzzleAssetsLoading;
using Failure = PuzzleAssetsLoading::Failure;

// The loads of one play on a host of their own, with the fixture's loaders that answer at once.
class PuzzleAssetsLoadingTest : public PreGameTests::PreGameSceneFixture {
protected:
    // The callbacks hold a reference to it, so it must outlive the loads; each test keeps its own
    // as a local.
    struct Heard {
        bool ended = false;
        std::vector<Failure> failures;
    };

    void load(std::int32_t stageBgId, Heard& heard) {
        auto* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        // The last callback answers whether a failure has been heard so far.
        PuzzleAssetsLoading::Start(
            *host, stageBgId, Brevant::App::ClientData::Unit(), data().GetHelpers().List().front(),
            [&heard] { heard.ended = true; },
            [&heard](Failure failure) { heard.failures.push_back(failure); },
            [&heard] { return !heard.failures.empty(); });
        // Only what is reported within these ten frames is seen by the checks.
        Frames(10);
    }

    class Host : public Engine::Component {};
};

TEST_F(PuzzleAssetsLoadingTest, EverythingLoadedEndsOnceAndAnIdNamingNothingFailsUnasked) {
    Heard loaded;
    load(101, loaded);
    EXPECT_TRUE(loaded.ended);
    EXPECT_TRUE(loaded.failures.empty());
    // The id is padded to eight digits, so 101 becomes 00000101 after the prefix.
    EXPECT_EQ(stageBg->asked, std::vector<std::string>{"stagebg00000101"});

    // Forgets the first load's name, so the emptiness check below speaks for the second load
    // alone.
    stageBg->asked.clear();
    Heard unnamed;
    load(0, unnamed);
    EXPECT_FALSE(unnamed.ended);
    EXPECT_EQ(unnamed.failures, std::vector<Failure>{Failure::Missing});
    EXPECT_TRUE(stageBg->asked.empty()) << "no padded name is asked for";
}

}  // namespace PuzzleAssetsLoadingTests
}  // namespace
