/*
 * Drives the start tap of a title scene built in code and checks how the title behaves while a
 * login is pending and after it is declined. The fixture registers the scene, goes to it through
 * the transition manager and waits for its page. Each test then taps start and waits for the terms
 * popup, which holds the login open. From there one test tries the other buttons, and the other
 * presses No and starts again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StartupScenes.h"
#include "framework/startup/TermsOfServiceController.h"
#include "network/LoginFixture.h"
#include "network/PopupQueries.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "ui/widgets/UIButton.h"

namespace NetworkTests {
namespace {
namespace TitleLoginTests {

using Brevant::Core::Scene::PageMainSceneTitleController;
using Brevant::Core::Scene::SceneTitleController;
using Brevant::Core::Scene::StartupScenes;
using Brevant::Core::Scene::TermsOfServiceController;

// The title's start tap on a fresh device: its login waits on the new terms, which keeps it running
// for as long as the test needs. The title has its page, without a view.
class TitleLoginTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        Platform::GameService::Install(gameService);
        Engine::SceneManager::Register("SceneTitle", [] {
            Engine::SceneObject* root = Engine::SceneObject::Create("SceneTitle");
            auto* scene = root->AddComponent<SceneTitleController>();
            auto* titlePage = Engine::SceneObject::Create("Page", root->GetTransform())
                                  ->AddComponent<PageMainSceneTitleController>();
            // The page and the scene controller point at each other, and both links are set by
            // hand because the objects are made in code.
            titlePage->controller = scene;
            scene->controller = titlePage;
            auto* top = root->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
            top->DirectoryName = StartupScenes::TitleTopDirectory;
            top->Assets = StartupScenes::TitleTopSet();
        });
        Brevant::Core::Manager::ScreenTransitionManager::ReturnTitleScene();
        // The transition takes frames, so the page is looked up again on each try until the
        // singleton exists as well. A failed assertion in SetUp keeps the test body from running,
        // so tests may use `page` without a null check.
        ASSERT_TRUE(until([this] {
            page = Engine::SceneObject::FindComponentOfType<PageMainSceneTitleController>();
            return page && SceneTitleController::Instance();
        }));
    }

    static bool termsShown() {
        return until([] { return PopupQueries::Showing<TermsOfServiceController>() != nullptr; });
    }

    std::shared_ptr<Platform::LocalGameService> gameService = std::make_shared<Platform::LocalGameService>();
    Engine::Ref<PageMainSceneTitleController> page;
};

TEST_F(TitleLoginTest, WhileALoginRunsTheTitleRefusesEveryOtherTap) {
    page->OnStartButton();
    ASSERT_TRUE(termsShown());
    ASSERT_TRUE(SceneTitleController::Instance()->IsLogin());
    // Taken once the terms are up, when the first login has already made its requests; an equal
    // count later means that no tap asked again.
    const std::size_t documents = MaintenanceRequests().size();
    int shortcuts = 0;
    for (const char* scene :
         {PageMainSceneTitleController::CameraScene, PageMainSceneTitleController::CollectionScene}) {
        // The shortcut scenes build nothing and only count their loads, so a tap that got through
        // would show up as a number above zero.
        Engine::SceneManager::Register(scene, [&shortcuts] { ++shortcuts; });
    }

    page->OnStartButton();
    page->OnMenuButton();
    page->OnCameraButton();
    page->OnCollectionButton();
    page->OnGPSButton();
    // The checks below are for things that must not happen, so a wrongly accepted tap first gets
    // 200 frames to show its effect.
    Frames(200);
    EXPECT_EQ(Dialogs().size(), 1u) << "only the terms";
    EXPECT_EQ(MaintenanceRequests().size(), documents) << "neither a second login nor the menu asked";
    EXPECT_EQ(shortcuts, 0) << "the title is never left under a running login";
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "SceneTitle");
    EXPECT_TRUE(gameService->CallsOf("Authenticate").empty());
}

TEST_F(TitleLoginTest, DecliningTheTermsReturnsTheTitleToWaitingForTheNextTap) {
    page->OnStartButton();
    ASSERT_TRUE(termsShown());
    Dialogs().front()->ButtonNo().Press();
    // The list must be empty before the second tap; otherwise the next termsShown could be
    // answered by the first popup instead of a new one.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    EXPECT_FALSE(SceneTitleController::Instance()->IsLogin());

    page->OnStartButton();
    EXPECT_TRUE(termsShown()) << "a second tap logs in again";
    EXPECT_TRUE(SceneTitleController::Instance()->IsLogin());
}

}  // namespace TitleLoginTests
}  // namespace
}  // namespace NetworkTests
