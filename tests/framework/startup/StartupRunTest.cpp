#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/FrameworkFixture.h"
#include "framework/startup/StartupScenes.h"

namespace FrameworkTests {
namespace {
namespace StartupRunTests {

using Brevant::Core::Scene::StartupScenes;

// The client's own scenes and content, started as the application starts them.
class StartupRunTest : public FrameworkFixture {};

TEST_F(StartupRunTest, AFirstRunGoesFromTheBootThroughTheOpeningToTheTitle) {
    StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
    std::vector<std::string> loaded;
    Engine::SceneManager::AddSceneLoadedListener([&](const std::string& scene) { loaded.push_back(scene); });
    Engine::SceneManager::LoadSceneAsync(StartupScenes::BootScene);
    // Three logo pages of two seconds each, the opening's moment, and the switches.
    ASSERT_TRUE(
        FramesUntil([] { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }, FramesFor(9.0)));
    EXPECT_EQ(loaded, (std::vector<std::string>{"SceneBoot", "SceneOpening", "SceneTitle"}));
}

}  // namespace StartupRunTests
}  // namespace
}  // namespace FrameworkTests
