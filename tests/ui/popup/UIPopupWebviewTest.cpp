/*
 * Opens the web popup through its openers and checks the address, the frame title and what the web
 * view was told to load. The fixture installs a local web view factory that keeps the views it
 * made, and binds a server prefix that the logic puts before a page's path. Binding, factory and
 * user id are set through static calls, so they do not belong to one test, and SetUp writes them
 * again before each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/webview/LocalWebViewNative.h"
#include "platform/webview/WebViewFactory.h"
#include "ui/PopupFixture.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/popup/UIPopupWebviewLogic.h"
#include "ui/popup/UIPopupWebviewView.h"

namespace UITests {
namespace {

using Brevant::UI::UIPopupWebviewController;
using Brevant::UI::UIPopupWebviewLogic;
using Brevant::UI::UIPopupWebviewView;
using Define = Brevant::Define::GameDefine;

// The test catalog's page paths on a server bound as the composition root binds the game's.
class UIPopupWebviewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        factory = std::make_shared<Platform::LocalWebViewFactory>();
        Platform::WebViewFactory::Install(factory);
        UIPopupWebviewLogic::BindWebUrl([](std::string_view path) { return "https://game.test" + std::string(path); });
        Solvane::Http::DorroUserInfo::SetUserId(4321);
    }
    // Finds the frame that holds this controller's object as its contents, which tells frames
    // apart when several are open. Gives null if no frame holds it.
    static UIPopupFramePrefab* frameOf(UIPopupWebviewController* controller) {
        for (auto* frame : Engine::SceneObject::FindComponentsOfType<UIPopupFramePrefab>()) {
            if (frame->GetData().objPopupContents.Get() == controller->GetSceneObject()) {
                return frame;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Platform::LocalWebViewFactory> factory;
};

TEST_F(UIPopupWebviewTest, EachOpenerShowsItsPagesAddressAndTitleAndLoadsTheAddressOnceUp) {
    struct Case {
        const char* name;
        std::function<UIPopupWebviewController*()> open;
        std::string address;
        std::string title;
    };
    // User id 4321 from SetUp goes into the notices path and the id 77 into the detail path. The
    // legal types show up as their numbers, 0 and 6, and a help detail type of 3 adds nothing
    // after the slash.
    const std::vector<Case> cases{
        {"notices", [] { return UIPopupWebviewController::OpenNotification(); }, "https://game.test/t/notice/4321/2/0",
         "お知らせ"},
        {"notice", [] { return UIPopupWebviewController::OpenNotificationDetail(77, nullptr); },
         "https://game.test/t/notice/detail/77", "お知らせ詳細"},
        {"terms", [] { return UIPopupWebviewController::OpenLegal(Define::LegalType::TermsOfService); },
         "https://game.test/t/legal?type=0", "利用規約"},
        {"transactions",
         [] { return UIPopupWebviewController::OpenLegal(Define::LegalType::TransactionTerms); },
         "https://game.test/t/legal?type=6", "特定商取引法"},
        {"help", [] { return UIPopupWebviewController::OpenHelp(); }, "https://game.test/t/help", "ヘルプ"},
        {"transfer help", [] { return UIPopupWebviewController::OpenHelpDetail(Define::HelpDetailType::Migration); },
         "https://game.test/t/help/backup", "ヘルプ"},
        {"other help",
         [] { return UIPopupWebviewController::OpenHelpDetail(static_cast<Define::HelpDetailType>(3)); },
         "https://game.test/t/help/", "ヘルプ"},
    };
    for (const Case& c : cases) {
        UIPopupWebviewController* page = c.open();
        ASSERT_NE(page, nullptr) << c.name;
        // The address is known as soon as the opener returns; the frame and the web view are
        // looked at after two frames.
        EXPECT_EQ(page->Url(), c.address) << c.name;
        Frames(2);
        UIPopupFramePrefab* frame = frameOf(page);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->TitleText(), c.title) << c.name;
        EXPECT_EQ("https://game.test" + page->GetComponent<UIPopupWebviewView>()->PageText(), c.address)
            << c.name << ": the desk-top panel names the page by its path";
        ASSERT_FALSE(factory->Made().empty()) << c.name;
        // The newest view must have loaded exactly this one address, so a repeated load would fail
        // here.
        EXPECT_EQ(factory->Made().back()->Loads(), std::vector<std::string>{c.address}) << c.name;
        frame->Close();
        Frames(60);
    }
}

TEST_F(UIPopupWebviewTest, APathThatDoesNotTakeItsArgumentsGivesNoAddressAndTwoOpeningsStack) {
    // Asked while the server is still bound, so the missing address comes from the path and its
    // argument, not from the unbinding below.
    EXPECT_EQ(UIPopupWebviewLogic::Address(Define::URLType::HelpList, 0), "");
    UIPopupWebviewLogic::BindWebUrl(nullptr);
    EXPECT_EQ(UIPopupWebviewLogic::Address(Define::URLType::Help, 0), "/t/help") << "unbound: the path alone";

    UIPopupWebviewController* first = UIPopupWebviewController::OpenHelp();
    // Opening the same page again makes a second frame instead of returning to the first.
    UIPopupWebviewController* second = UIPopupWebviewController::OpenHelp();
    Frames(2);
    ASSERT_NE(frameOf(first), nullptr);
    ASSERT_NE(frameOf(second), nullptr);
    EXPECT_NE(frameOf(first), frameOf(second));
}

}  // namespace
}  // namespace UITests
