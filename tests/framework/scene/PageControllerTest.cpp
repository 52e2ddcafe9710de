/*
 * Tests paging inside one scene, using the Chara scene with its four test pages, along with a
 * page's start and end, its quit dialog and the back key of the game result page. EnterChara()
 * boots and switches to the scene; from then on SwitchStart() with a single number changes the
 * page within the call, so no frames are stepped before the checks. The pages belong to the
 * scene's controller object, so pointers from Pages() are good until the next scene switch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"
#include "framework/navigation/PageArgs.h"
#include "framework/navigation/PageSwitch.h"
#include "framework/startup/PageMainSceneGameResultController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInnerText.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Scene::PageArgs;
using Brevant::UI::UIPopupController;
using Brevant::UI::UIPopupFramePrefab;

// Adds nothing to its base, since the test compares just the pointer that is passed along.
struct CharaParameter : Brevant::Core::Scene::BasePageParamer {};

class PageControllerTest : public FrameworkFixture {
protected:
    // A failed ASSERT_TRUE leaves this helper, not the test that called it.
    void EnterChara() {
        Boot();
        ScreenTransitionManager::SwitchStart(Level::Chara, 0);
        ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    }

    // Needs the Chara scene to be loaded, as the result of Find() is used unchecked. The argument
    // true includes inactive pages, so the list keeps its length and an index equals the page
    // number.
    static std::vector<TestPageController*> Pages() {
        return Engine::SceneObject::Find("CharaController")
            ->GetComponentsInChildren<TestPageController>(true);
    }

    // Reads each page's own flag, which says nothing about whether its parents are active.
    static std::vector<bool> ActivePages() {
        std::vector<bool> active;
        for (TestPageController* page : Pages()) {
            active.push_back(page->GetSceneObject()->ActiveSelf());
        }
        return active;
    }
};

TEST_F(PageControllerTest, SwitchKeepsTheFirstPageAndShowsTheChosenOne) {
    EnterChara();
    ScreenTransitionManager::SwitchStart(2);
    // Page 0 stays active beneath the chosen page; choosing page 3 next turns page 2 off again.
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, true, false));
    EXPECT_EQ(ScreenTransitionManager::GetSelectPage(), Engine::SceneObject::Find("Page2", true));
    EXPECT_EQ(ScreenTransitionManager::Instance()->Page, 2);

    ScreenTransitionManager::SwitchStart(3);
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, false, true));
    // The pages run from 0 to 3, so 9 matches none: pages 1 to 3 go off and the selection falls
    // back to Page0.
    ScreenTransitionManager::SwitchStart(9);
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, false, false));
    EXPECT_EQ(ScreenTransitionManager::GetSelectPage(), Engine::SceneObject::Find("Page0"))
        << "a page past the last one leaves only the first";
}

TEST_F(PageControllerTest, StartPageShowsThePageAndHandsItTheScenesParameter) {
    EnterChara();
    auto* controller = Engine::SceneObject::FindComponentOfType<RecordingController>();
    // Set on the scene's controller, not on the page: StartPage() has to fetch it from there.
    controller->parameter = std::make_shared<CharaParameter>();
    TestPageController* third = Pages()[2];
    // The page number is set before StartPage(), which then shows the page and runs its init once.
    third->SetPage(2);
    third->StartPage();
    EXPECT_TRUE(third->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(third->page->inits, 1);
    EXPECT_EQ(third->page->parameter, controller->parameter);
}

TEST_F(PageControllerTest, EndRunsTheCallbackOncePerCallAndEndWithArgumentsKeepsThemForOneRead) {
    EnterChara();
    TestPageController* page = Pages()[0];
    page->Init();
    int ended = 0;
    page->SetOnEnd([&ended] { ++ended; });
    page->page->OnEnd();
    page->End();
    // One call came from the inner page's OnEnd() and one from the controller's End(). Neither
    // uses the callback up, so the count is 1 + 1 = 2.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(page->IsEnd());

    auto args = std::make_shared<PageArgs>();
    page->End(args);
    // End() with arguments leaves the callback alone: the count stays at 2 and the arguments wait
    // to be read.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(page->HasPageArgs());
    EXPECT_EQ(page->PageArgs(), args);
    // The first read hands the arguments out and clears them, so the second gets null and
    // HasPageArgs() turns false.
    EXPECT_EQ(page->PageArgs(), nullptr);
    EXPECT_FALSE(page->HasPageArgs());
}

TEST_F(PageControllerTest, QuitDialogYesEndsTheApplication) {
    EnterChara();
    int canceled = 0;
    Pages()[0]->displayGameQuitDialog([&canceled] { ++canceled; });
    auto* dialog = Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetData().popupMode, Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo);
    EXPECT_EQ(dialog->TitleText(), "");
    ASSERT_TRUE(dialog->GetData().objPopupContents);
    EXPECT_EQ(dialog->GetData().objPopupContents->GetComponent<Brevant::UI::UIPopupInnerText>()->Text(),
              "アプリを終了しますか？");
    EXPECT_EQ(dialog->ButtonYesText(), "はい");
    EXPECT_EQ(dialog->ButtonNoText(), "いいえ");
    dialog->OnClickYes();
    // Yes asks the application to quit and closes the popup, and the cancel callback is not run.
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(canceled, 0);
    EXPECT_FALSE(UIPopupController::Instance()->GetIsPopupViewing());
}

TEST_F(PageControllerTest, QuitDialogClosedOtherwiseRunsTheCancelCallback) {
    EnterChara();
    int canceled = 0;
    Pages()[0]->displayGameQuitDialog([&canceled] { ++canceled; });
    Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>()->OnClickNo();
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    // A null cancel callback is allowed, and this time the popup is closed through its controller
    // instead of a button. The dialog has to go without requesting a quit.
    Pages()[0]->displayGameQuitDialog(nullptr);
    UIPopupController::Instance()->ClosePopupFlont();
    EXPECT_FALSE(UIPopupController::Instance()->GetIsPopupViewing());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(PageControllerTest, GameResultPageSendsTheBackKeyHome) {
    Boot();
    // The page stands on an object of its own in the boot scene, so the back key's effect does not
    // depend on a result scene being loaded.
    auto* page = Engine::SceneObject::Create("ResultPage")
                     ->AddComponent<Brevant::Scenes::GameResult::PageMainSceneGameResultController>();
    page->invokeBackkey();
    ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    EXPECT_EQ(ScreenTransitionManager::Instance()->CurrentLevel(), Level::Home);
    EXPECT_EQ(ScreenTransitionManager::Instance()->Page, 0);
}

}  // namespace
}  // namespace FrameworkTests
