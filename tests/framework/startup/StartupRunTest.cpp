#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/DataEntity.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/FrameworkFixture.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/StartupScenes.h"
#include "scenes/tutorial/TutorialManager.h"
#include "ui/widgets/DownloadSign.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"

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

// The singletons would make empty stand-ins when asked, so the parts are looked for as placed.
TEST_F(StartupRunTest, TheBootSetPlacesEachCommonPartWithItsComponent) {
    StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
    Engine::SceneManager::LoadSceneAsync(StartupScenes::BootScene);
    ASSERT_TRUE(FramesUntil(
        [] { return Engine::SceneObject::FindComponentOfType<Brevant::Core::Manager::DataEntity>(); }));
    EXPECT_TRUE(Engine::SceneObject::FindComponentOfType<Brevant::UI::LoadingSign>());
    EXPECT_TRUE(Engine::SceneObject::FindComponentOfType<Brevant::UI::SceneChange>());
    EXPECT_TRUE(Engine::SceneObject::FindComponentOfType<Brevant::UI::DownloadSign>());
    EXPECT_TRUE(Brevant::Core::Manager::DataEntity::Instance());
    EXPECT_NE(Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>(
                  Brevant::Scenes::Tutorial::TutorialManager::ArrowPath),
              nullptr)
        << "the tutorial's arrow is a screen part of the set";
}

// A stage's background names the "Background" sorting layer, which lies under the pieces' "Default".
TEST_F(StartupRunTest, TheScenerysSortingLayerIsDrawnUnderTheDefaultOne) {
    StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
    EXPECT_LT(Engine::SortingLayers::Rank("Background"), Engine::SortingLayers::Rank(Engine::SortingLayers::kDefault));
}

}  // namespace StartupRunTests
}  // namespace
}  // namespace FrameworkTests
