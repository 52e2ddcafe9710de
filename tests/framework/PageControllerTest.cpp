/*
 * Drives scene pages through the real transition manager and popup controller and checks which
 * page shows, what it is handed, how it ends and how it asks to quit. Most tests begin with
 * EnterChara, which boots the application and moves to the scene whose controller has four pages
 * as children; Pages and ActivePages look that controller up by name, so they need it to be there.
 * Quit requests, popups and the current level are read back from the engine's shared state, which
 * the fixture sets up anew around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "foundation/CultureInfo.h"
#include "foundation/ILocalizeConfig.h"
#include "foundation/LocalizeConfigManager.h"
#include "foundation/LocalizedManager.h"
#include "foundation/T.h"
#include "framework/PageArgs.h"
#include "framework/PageMainSceneGameResultController.h"
#include "framework/PageSwitch.h"
#include "support/TempDir.h"
#include "ui/UIPopupController.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Scene::PageArgs;
using Brevant::UI::UIPopupController;
using Brevant::UI::UIPopupFramePrefab;

// Adds nothing to its base: the test only needs an object whose pointer it can recognise on the
// page that receives it.
struct CharaParameter : Brevant::Core::Scene::BasePageParamer {};

// The catalogs of the framework tests, in Japanese.
class TestCatalogs : public Solvane::Localize::ILocalizeConfig {
public:
    // The quit dialog test compares literal Japanese texts, so the culture has to match them.
    const Solvane::CultureInfo& GetDefaultLanguageCulture() override {
        return Solvane::CultureInfo::Get("ja-JP");
    }
    std::string GetDefaultMessageCatalogDirectoryPath() override { return BREVANT_TEST_LOCALES_DIR; }
    std::string GetDefaultMessageCatalogDomainName() override { return "messages"; }
};

class PageControllerTest : public FrameworkFixture {
protected:
    // The base SetUp comes first because it chooses its own preference folder and catalogs; the
    // lines after it replace those choices, and would be overwritten if they ran earlier.
    void SetUp() override {
        FrameworkFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestCatalogs>());
        Solvane::Localize::LocalizedManager::ResetForTests();
        Solvane::Localize::T::ClearAllCatalogs();
    }
    // Undoes this class's part before the base's. The preference store is turned away from the
    // temporary folder here, while the folder member still exists: members are destroyed only
    // after TearDown.
    void TearDown() override {
        Solvane::Localize::T::ClearAllCatalogs();
        Solvane::Localize::LocalizedManager::ResetForTests();
        Engine::Preferences::UseFolder({});
        FrameworkFixture::TearDown();
    }

    // Boot waits for the first controller and then clears the records, so what RecordingController
    // holds afterwards comes from the move to Chara. Returns void because ASSERT_TRUE needs that.
    void EnterChara() {
        Boot();
        ScreenTransitionManager::SwitchStart(Level::Chara, 0);
        ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    }

    // The argument `true` takes in inactive pages as well. Tests index the result by page number,
    // which works because the scene creates Page0 to Page3 in that order.
    static std::vector<TestPageController*> Pages() {
        return Engine::SceneObject::Find("CharaController")
            ->GetComponentsInChildren<TestPageController>(true);
    }

    // One entry per page in the order of Pages, hidden ones included. It reads the page's own
    // flag, so a hidden parent would not show up here.
    static std::vector<bool> ActivePages() {
        std::vector<bool> active;
        for (TestPageController* page : Pages()) {
            active.push_back(page->GetSceneObject()->ActiveSelf());
        }
        return active;
    }

    // Hides the base fixture's member of the same name, which the base SetUp still uses for
    // itself.
    TestSupport::TempDir preferences;
};

TEST_F(PageControllerTest, SwitchKeepsTheFirstPageAndShowsTheChosenOne) {
    EnterChara();
    // The overload with only a page number stays in the scene. The result is checked without
    // stepping a frame, so the pages must change within the call.
    ScreenTransitionManager::SwitchStart(2);
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, true, false));
    EXPECT_EQ(ScreenTransitionManager::GetSelectPage(), Engine::SceneObject::Find("Page2", true));
    EXPECT_EQ(ScreenTransitionManager::Instance()->Page, 2);

    ScreenTransitionManager::SwitchStart(3);
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, false, true));
    // The pages run from 0 to 3, so 9 matches none: page 3 is hidden, nothing takes its place, and
    // the selected page falls back to Page0.
    ScreenTransitionManager::SwitchStart(9);
    EXPECT_THAT(ActivePages(), ::testing::ElementsAre(true, false, false, false));
    EXPECT_EQ(ScreenTransitionManager::GetSelectPage(), Engine::SceneObject::Find("Page0"))
        << "a page past the last one leaves only the first";
}

TEST_F(PageControllerTest, StartPageShowsThePageAndHandsItTheScenesParameter) {
    EnterChara();
    auto* controller = Engine::SceneObject::FindComponentOfType<RecordingController>();
    // The parameter is put on the scene controller, not on the page; StartPage has to fetch it
    // from there. The last check compares pointers, so a copy would not pass.
    controller->parameter = std::make_shared<CharaParameter>();
    TestPageController* third = Pages()[2];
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
    // Ending through the page model and ending through the controller each run the callback, which
    // makes two. End with arguments, further down, leaves the count at two.
    page->page->OnEnd();
    page->End();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(page->IsEnd());

    auto args = std::make_shared<PageArgs>();
    page->End(args);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(page->HasPageArgs());
    EXPECT_EQ(page->PageArgs(), args);
    // The read before this one handed the arguments over and emptied the slot, so a second read
    // gives null and HasPageArgs turns false.
    EXPECT_EQ(page->PageArgs(), nullptr);
    EXPECT_FALSE(page->HasPageArgs());
}

TEST_F(PageControllerTest, QuitDialogYesEndsTheApplication) {
    EnterChara();
    int canceled = 0;
    Pages()[0]->displayGameQuitDialog([&canceled] { ++canceled; });
    // The dialog is looked up without stepping a frame, so displayGameQuitDialog must have created
    // it by the time it returns.
    auto* dialog = Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Data().popupMode, Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo);
    EXPECT_EQ(dialog->Data().strTitle, "");
    EXPECT_FALSE(dialog->Data().objPopupContents);
    EXPECT_EQ(dialog->Data().strInnerText, "アプリを終了しますか？");
    EXPECT_EQ(dialog->Data().strButtonYes, "はい");
    EXPECT_EQ(dialog->Data().strButtonNo, "いいえ");
    dialog->OnClickYes();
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

    // A null cancel callback is accepted. This time the popup is closed from outside, with no
    // button clicked, and that must not count as a request to quit.
    Pages()[0]->displayGameQuitDialog(nullptr);
    UIPopupController::Instance()->ClosePopupFlont();
    EXPECT_FALSE(UIPopupController::Instance()->GetIsPopupViewing());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(PageControllerTest, GameResultPageSendsTheBackKeyHome) {
    Boot();
    auto* page = Engine::SceneObject::Create("ResultPage")
                     ->AddComponent<Brevant::Scenes::GameResult::PageMainSceneGameResultController>();
    page->invokeBackkey();
    // This wait would also end at once if no switch had begun, so the level check below is what
    // shows that the back key led to Home.
    ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    EXPECT_EQ(ScreenTransitionManager::Instance()->CurrentLevel(), Level::Home);
    EXPECT_EQ(ScreenTransitionManager::Instance()->Page, 0);
}

}  // namespace
}  // namespace FrameworkTests
