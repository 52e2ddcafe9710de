/*
 * Checks what the entries of Home's menu open and what closing the menu leads to. The fixture
 * opens the menu through Home's own button, presses entries by the name of their object and looks
 * for the popups that show, leaving out frames that are on their way out. Browser, game service
 * and links to other screens are replaced by recording ones installed before the entry is used,
 * and the tests read the calls back from them. Tests that go through several cases close the popup
 * and wait for it to go before the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/PopupQueries.h"
#include "platform/browser/LocalSystemBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "scenes/home/popups/HomePopupFixture.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/home/shared/MenuLinks.h"
#include "scenes/home/shared/MenuLogic.h"
#include "scenes/home/shared/MenuView.h"
#include "scenes/home/shared/UIPopupOtherMenuController.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "scenes/social/managers/SocialManager.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace MainMenuTests {

using namespace ::HomePopupTests;
using Brevant::UI::MenuController;
using Brevant::UI::ShopController;
using Brevant::UI::UIPopupOtherMenuController;
using Brevant::UI::UIPopupWebviewController;
using NetworkTests::PopupQueries;
using Transitions = Brevant::Core::Manager::ScreenTransitionManager;
using LegalType = Brevant::Define::GameDefine::LegalType;
using URLType = Brevant::Define::GameDefine::URLType;

// Home visited with nothing due; the menu opened by Home's menu button, as the player opens it.
class MainMenuTest : public HomePopupFixture {
protected:
    // Steps frames until the menu shows and gives nullptr when it does not come in time, so
    // callers assert on the result before using it.
    MenuController* openMenu() {
        home->OnClickMenu();
        MenuController* menu = nullptr;
        until([&menu] {
            menu = PopupQueries::Showing<MenuController>();
            return menu != nullptr;
        });
        return menu;
    }
    // Finds the entry by name below the popup and presses its button, then runs 20 frames so that
    // what it opens can show before the caller looks. A failed assertion here leaves this helper
    // alone: the caller goes on and its own checks run too.
    template <class Controller>
    static void press(Controller* contents, const char* name) {
        Engine::Transform* entry = contents->GetTransform()->Find(name);
        ASSERT_NE(entry, nullptr) << name;
        entry->GetSceneObject()->template GetComponent<Brevant::UI::UIButton>()->Press();
        Frames(20);
    }
    // An entry that does not exist counts as inactive as well, so a false does not tell a hidden
    // entry from a missing one.
    static bool active(Engine::Component* contents, const char* name) {
        Engine::Transform* entry = contents->GetTransform()->Find(name);
        return entry && entry->GetSceneObject()->ActiveInHierarchy();
    }
    // The yes/no dialog on top, none when no such dialog shows.
    static Brevant::UI::UIPopupFramePrefab* yesNo() {
        for (auto* frame : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupFramePrefab>()) {
            // A dialog that was answered can still be found while it closes. Leaving it out lets a
            // caller wait for nullptr after an answer and lets a new question be told from the old
            // one.
            if (!frame->IsClosing() &&
                frame->GetData().popupMode == Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo) {
                return frame;
            }
        }
        return nullptr;
    }
    // Counts the popups of one kind whose frame is not closing. A controller without a frame is
    // not counted.
    template <class Controller>
    static std::size_t showing() {
        std::size_t count = 0;
        for (auto* controller : Engine::SceneObject::FindComponentsOfType<Controller>()) {
            auto* frame = PopupQueries::FrameOf(controller);
            count += frame && !frame->IsClosing() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MainMenuTest, HomesMenuButtonOpensTheMenuTitledMenuWithTheSerialEntryOnlyWhileACampaignRuns) {
    MenuController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(PopupQueries::FrameOf(menu)->TitleText(),
              Brevant::Localizer::LocalizeUtil::GetString(MenuController::TitleKey));
    EXPECT_TRUE(active(menu, "Help"));
    EXPECT_FALSE(active(menu, "CerealCode")) << "the visit holds no serial-code campaign";
    PopupQueries::FrameOf(menu)->Close();
    // The first menu must be gone before the next opening, or the lookup could find the old one
    // with its entry still hidden.
    ASSERT_TRUE(until([] { return PopupQueries::Showing<MenuController>() == nullptr; }));

    // The flag changes between two openings, so the second menu shows that the entry is decided
    // anew for each menu.
    data().CampaignInfo.isHoldingSerialCode = true;
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(active(menu, "CerealCode"));
}

TEST_F(MainMenuTest, TheOtherEntryTwiceOpensOneOtherMenuAndAnotherOnceItClosed) {
    MenuController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Both clicks come with no frame between them, before the first popup has had a chance to
    // show. The 10 frames after the first one appears give a late second one time to be counted.
    menu->OnOtherClick();
    menu->OnOtherClick();
    ASSERT_TRUE(until([] { return showing<UIPopupOtherMenuController>() > 0; }));
    Frames(10);
    EXPECT_EQ(showing<UIPopupOtherMenuController>(), 1u);
    PopupQueries::FrameOf(PopupQueries::Showing<UIPopupOtherMenuController>())->Close();
    ASSERT_TRUE(until([] { return showing<UIPopupOtherMenuController>() == 0; }));
    // The refusal must end with the popup: once none shows, one more click has to bring up exactly
    // one.
    menu->OnOtherClick();
    EXPECT_TRUE(until([] { return showing<UIPopupOtherMenuController>() == 1; }));
}

TEST_F(MainMenuTest, EachOtherMenuEntryOpensItsLegalPageOrThePurchaseHistory) {
    struct Case {
        const char* entry;
        LegalType type;
    };
    const std::vector<Case> cases{
        {"TermsOfService", LegalType::TermsOfService}, {"TermsOfJuwel", LegalType::TermsOfJuwel},
        {"PrivacyPolicy", LegalType::PrivacyPolicy},   {"PIPL", LegalType::PIPL},
        {"OperationPolicy", LegalType::OperationPolicy}, {"License", LegalType::CopyRight},
        {"TransactionsLaw", LegalType::TransactionTerms},
    };
    MenuController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnOtherClick();
    ASSERT_TRUE(until([] { return PopupQueries::Showing<UIPopupOtherMenuController>() != nullptr; }));
    auto* other = PopupQueries::Showing<UIPopupOtherMenuController>();
    for (const Case& c : cases) {
        press(other, c.entry);
        auto* page = PopupQueries::Showing<UIPopupWebviewController>();
        ASSERT_NE(page, nullptr) << c.entry;
        EXPECT_EQ(page->UrlType(), URLType::Legal) << c.entry;
        EXPECT_EQ(page->PageId(), static_cast<std::int64_t>(c.type)) << c.entry;
        // Each page is closed and waited for before the next press. Otherwise the lookup in the
        // next round could return this page and compare it with the wrong type.
        PopupQueries::FrameOf(page)->Close();
        ASSERT_TRUE(until([] { return PopupQueries::Showing<UIPopupWebviewController>() == nullptr; })) << c.entry;
    }
    // The purchase history lives in the shop popup, which has to be registered before the entry
    // can open it.
    ShopTests::RegisterShopPopup();
    press(other, "Passbook");
    EXPECT_TRUE(ShopController::IsOpen());
    EXPECT_EQ(ShopController::OpenPage(), ShopController::ShopType::PassbookToGold);
    // Whether the shop is open is asked through static calls, so the shop is closed here and not
    // left open at the end of the test.
    ShopController::Instance()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
}

TEST_F(MainMenuTest, HelpOpensTheHelpPageAndTheOfficialEntryTheSetAddressInTheBrowser) {
    // The test keeps its own share of the browser, so it can read the opened addresses after
    // handing the browser over.
    auto browser = std::make_shared<Platform::LocalSystemBrowser>();
    Platform::SystemBrowser::Install(browser);
    Engine::Settings::Override(MenuController::OfficialPageSetting, "https://social.example/brevant");
    MenuController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    press(menu, "OfficialPage");
    EXPECT_EQ(browser->Opened(), std::vector<std::string>{"https://social.example/brevant"});
    press(menu, "Help");
    auto* page = PopupQueries::Showing<UIPopupWebviewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->UrlType(), URLType::Help);
}

// The switch is the frame's close action: a title asked for while the frame still showed would leave it
// over the title's curtain. A plain close stays Home.
TEST_F(MainMenuTest, BackToTitleAndTheTicketExchangeSwitchOnceTheFrameHasGoneAndAPlainCloseStays) {
    using Level = Brevant::UI::MenuLogic::Level;
    // One way of leaving the menu and the level expected afterwards. A null choose stands for
    // closing the frame without choosing an entry.
    struct Case {
        const char* name;
        void (MenuController::*choose)();
        Level after;
    };
    const std::vector<Case> cases{
        {"plain close", nullptr, Level::Home},
        {"ticket exchange", &MenuController::OnTicketTradeClick, Level::TicketExchange},
        {"back to title", &MenuController::OnTitleBackClick, Level::Title},
    };
    // Registers bare scenes under the two names, each with just a controller that marks the
    // arrival, so the switches have somewhere to land. The lambda copies the pointer to a string
    // literal, which stays valid after the loop.
    for (const char* scene : {"SceneTitle", "SceneTicketExchange"}) {
        Engine::SceneManager::Register(scene, [scene] {
            Engine::SceneObject::Create(scene)->AddComponent<PreGameTests::ArrivalController>(scene);
        });
    }
    for (const Case& c : cases) {
        // Goes back to Home when the case before has left it. The plain close stays on Home, so
        // the second case goes straight on; the ticket exchange does not, so the third case visits
        // Home again and waits for its chain to end before it opens the menu.
        if (Transitions::Instance()->CurrentLevel() != Level::Home) {
            home = visitedHome();
            ASSERT_NE(home, nullptr) << c.name;
            ASSERT_TRUE(until([this] { return home->IsChainEnded(); })) << c.name;
        }
        MenuController* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        // Ref is used in place of a plain pointer because the frame is destroyed while the test
        // still holds it: the wait below tests the reference to learn that the frame has gone.
        Engine::Ref<Brevant::UI::UIPopupFramePrefab> frame = PopupQueries::FrameOf(menu);
        if (c.choose) {
            (menu->*c.choose)();
        } else {
            frame->Close();
        }
        // Waits for both the frame's end and the switch's end, since the level is compared only
        // once the move is complete. In the plain close no switch starts and the frame's end is
        // enough.
        ASSERT_TRUE(until([&frame] { return !frame && !Transitions::IsSwitching(); })) << c.name;
        EXPECT_EQ(Transitions::Instance()->CurrentLevel(), c.after) << c.name;
    }
}

// The contact popup and the transfer code belong to screens above the menu: the entries reach them through
// the links the composition root binds; the transfer asks first, and only its yes opens the code.
TEST_F(MainMenuTest, ContactOpensAtOnceAndTheTransferCodeOnlyAfterItsQuestionIsAnsweredYes) {
    std::vector<std::string> opened;
    Brevant::UI::MenuLinks::Links links;
    links.openContact = [&opened] { opened.emplace_back("contact"); };
    links.openMigration = [&opened] { opened.emplace_back("migration"); };
    // The recording links must be bound before an entry is pressed. Each adds its name to opened,
    // so the list gives both what was opened and in which order.
    Brevant::UI::MenuLinks::Bind(std::move(links));
    MenuController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    press(menu, "Contact");
    EXPECT_EQ(opened, std::vector<std::string>{"contact"});

    press(menu, "Migration");
    Brevant::UI::UIPopupFramePrefab* question = yesNo();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(opened.size(), 1u) << "nothing opens before the answer";
    question->OnClickNo();
    // The first question must be gone before the entry is pressed again, so that the next lookup
    // finds the new question and the yes goes to that one.
    ASSERT_TRUE(until([] { return yesNo() == nullptr; }));
    EXPECT_EQ(opened.size(), 1u) << "no leaves the code closed";

    press(menu, "Migration");
    question = yesNo();
    ASSERT_NE(question, nullptr);
    question->OnClickYes();
    // The link may run some frames after the yes, so the test waits for the second name instead of
    // checking at once.
    ASSERT_TRUE(until([&opened] { return opened.size() == 2; }));
    EXPECT_EQ(opened.back(), "migration");
}

TEST_F(MainMenuTest, AchievementsShowWhenSignedInAndOtherwiseAfterASignInThatTheMarkFollows) {
    // The first three fields after the name set the sign-in before the press, the scripted answer
    // and the mark expected at the end. shown and signIns are the expected numbers of calls to
    // ShowAchievementsUI and Authenticate.
    struct Case {
        const char* name;
        bool signedInBefore;
        bool signInSucceeds;
        bool markAfter;
        std::size_t shown;
        std::size_t signIns;
    };
    // A signed-in player sees the achievements with no new sign-in, 1 and 0. A signed-out one
    // causes one sign-in and sees them if it succeeds, 1 and 1, or not if it is refused, 0 and 1.
    const std::vector<Case> cases{
        {"signed in", true, true, true, 1, 0},
        {"signs in", false, true, true, 1, 1},
        {"sign-in refused", false, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        // Each case starts as a run that has not signed in yet: the sign-in manager ignores a sign-in
        // once one has succeeded.
        Brevant::Scenes::Social::SocialManager::SignOut();
        // A new service for each case starts its record of calls empty, so the achievement count
        // needs no subtraction.
        auto service = std::make_shared<Platform::LocalGameService>();
        Platform::GameService::Install(service);
        if (c.signedInBefore) {
            service->Authenticate(true, [](bool) {});
        }
        service->ScriptSignIn(c.signInSucceeds);
        MenuController* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(menu->view->ShowsSignedIn(), c.signedInBefore) << c.name;
        // Taken after the menu has opened, so the sign-in made by the test itself and any made
        // during opening are left out. In the first case the count is the same before and after
        // the press, which gives 0.
        const std::size_t signInsBefore = service->CallsOf("Authenticate").size();
        press(menu, "Achievement");
        EXPECT_EQ(service->CallsOf("ShowAchievementsUI").size(), c.shown) << c.name;
        EXPECT_EQ(service->CallsOf("Authenticate").size() - signInsBefore, c.signIns) << c.name;
        EXPECT_EQ(menu->view->ShowsSignedIn(), c.markAfter) << c.name;
        PopupQueries::FrameOf(menu)->Close();
        ASSERT_TRUE(until([] { return PopupQueries::Showing<MenuController>() == nullptr; })) << c.name;
    }
}

// The game service may tell a sign-in lost while the app was away only after the app is back: the menu
// watches for a while after each return, and only a loss within that while signs out.
TEST_F(MainMenuTest, ASignInLostSoonAfterAReturnShowsSignedOutAndOneLostLaterIsLeftAlone) {
    struct Case {
        const char* name;
        int framesBeforeLoss;
        bool signedOutAfter;
    };
    // The first loss comes 5 frames after the return, within the watch, and must sign the menu
    // out. The second comes after 240 frames, when the watch is over, and the mark must stay.
    const std::vector<Case> cases{{"lost at once", 5, true}, {"lost after the watch", 240, false}};
    for (const Case& c : cases) {
        auto service = std::make_shared<Platform::LocalGameService>();
        Platform::GameService::Install(service);
        service->Authenticate(true, [](bool) {});
        MenuController* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        ASSERT_TRUE(menu->view->ShowsSignedIn()) << c.name;
        // A pause followed at once by its end is what the menu sees as a return, and it starts the
        // watch.
        Engine::Application::NotifyPause(true);
        Engine::Application::NotifyPause(false);
        Frames(c.framesBeforeLoss);
        service->SignOut();
        Frames(5);
        EXPECT_EQ(!menu->view->ShowsSignedIn(), c.signedOutAfter) << c.name;
        // The test's own SignOut is the first call recorded. When the menu notices the loss it
        // adds a second, so 2 means it acted and 1 means it left the sign-in alone.
        EXPECT_EQ(service->CallsOf("SignOut").size(), c.signedOutAfter ? 2u : 1u) << c.name;
        PopupQueries::FrameOf(menu)->Close();
        ASSERT_TRUE(until([] { return PopupQueries::Showing<MenuController>() == nullptr; })) << c.name;
    }
}

}  // namespace MainMenuTests
}  // namespace
