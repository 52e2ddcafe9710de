#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "devtools/HeadlessPlayer.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "network/NetworkManager.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "support/LogCapture.h"

namespace {
namespace HeadlessPlayerTests {

using Brevant::Support::HeadlessPlayer;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;

class HeadlessPlayerTest : public PreGameTests::PreGameSceneFixture {
protected:
    void TearDown() override {
        if (player) {
            Engine::Destroy(player->GetSceneObject());
        }
        data().SetEventCycleMst(nullptr);
        PreGameSceneFixture::TearDown();
    }

    static bool logged(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Engine::Ref<HeadlessPlayer> player;
};

// An event's pre-game outside its event's period shows neither the challenge nor the start: the player
// says so and the run ends, where it used to run on silently until its frames ran out. While the busy
// sign shows, the player waits for the answer, however long it takes, as a player does: no tap, and not
// stuck.
TEST_F(HeadlessPlayerTest, APreGameWithNothingToTapIsReportedAsStuckAndEndsTheRun) {
    struct Case {
        const char* name;
        bool eventRunning;
        bool busy;
        bool stuck;
    };
    // The run that ends comes last: its quit is not taken back.
    for (const Case& c : {Case{"a running event", true, false, false},
                          Case{"a running event while the busy sign shows", true, true, false},
                          Case{"no running event", false, false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.eventRunning) {
            auto event = std::make_shared<Brevant::Data::TypeMap::MasterData::EventCycleMst>();
            event->eventId = 7;
            event->eventType = 1;
            event->eventStartTime = longAgo;
            event->eventEndTime = farAhead;
            data().SetEventCycleMst(event);
        } else {
            data().SetEventCycleMst(nullptr);
        }
        ASSERT_NE(open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false)), nullptr);
        TestSupport::LogCapture log;
        player = HeadlessPlayer::Start();
        Brevant::Core::Manager::NetworkManager::SetDownloadingStatus(c.busy);
        Engine::Loop::StepFrames(static_cast<int>(HeadlessPlayer::StuckFrames) + 60, 1.0f / 60.0f);
        Brevant::Core::Manager::NetworkManager::SetDownloadingStatus(false);

        EXPECT_EQ(player->Stuck(), c.stuck);
        EXPECT_EQ(Engine::Application::IsQuitRequested(), c.stuck);
        EXPECT_EQ(logged(log.Errors(), "The headless player is stuck in the pre-game"), c.stuck);
        EXPECT_EQ(logged(log.Errors(), "ChallengeButton (hidden)"), c.stuck) << "what it looked at is named";
        EXPECT_EQ(logged(log.Lines(), "The headless player taps ChallengeButton"), !c.stuck && !c.busy);
        Engine::Destroy(player->GetSceneObject());
        player = nullptr;
    }
}

}  // namespace HeadlessPlayerTests
}  // namespace
