/*
 * Checks who gets a press of the back key: a button marked for it, the controller of the current
 * scene, or the front popup of a page. Input is injected and handled as frames are stepped. Button
 * clicks land in a vector of the test, scene deliveries in static lists of the recording
 * controllers. Presses and touches open one shared debounce, so a test whose second press should
 * count first waits it out. Several states hold the key back, and for those the tests make sure
 * that neither scene nor page was told.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"
#include "framework/input/TouchManager.h"
#include "network/NetworkManager.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupController.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Manager::NetworkManager;
using Brevant::Core::Manager::TouchManager;
using Brevant::UI::LoadingSign;
using Brevant::UI::PopUpAnimeParameter;
using Brevant::UI::SceneChange;
using Brevant::UI::UIButton;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BackKeyTest : public FrameworkFixture {
protected:
    // Boots and moves to Home, whose controller then polls the back key.
    void EnterHome() {
        Boot();
        ScreenTransitionManager::SwitchStart(Level::Home, 0);
        // A failed ASSERT returns from this helper, not from the calling test, which goes on
        // although it is already marked as failed.
        ASSERT_TRUE(FramesUntil(
            [] { return !ScreenTransitionManager::IsSwitching() && !RecordingController::inits.empty(); }));
        Frames(1);
    }

    // The back key presses only buttons that lie on a canvas.
    static Engine::Transform* ButtonCanvas() {
        // Looked up by name and made on first use, so the buttons of one test share a canvas and
        // are ordered among each other as they were created.
        Engine::SceneObject* canvas = Engine::SceneObject::Find("ButtonCanvas");
        if (!canvas) {
            canvas = Engine::SceneObject::Create("ButtonCanvas");
            canvas->AddComponent<Engine::Canvas>();
        }
        return canvas->GetTransform();
    }

    static UIButton* AddBackKeyButton(const std::string& name, std::vector<std::string>* clicks) {
        auto* button = Engine::SceneObject::Create(name, ButtonCanvas())->AddComponent<UIButton>();
        button->SetEscapeFlag(true);
        // `name` is copied because the parameter is a reference that may not outlive this call.
        // `clicks` stays a pointer, so no click may arrive after the test's vector is gone.
        button->Clicked.Connect([clicks, name] { clicks->push_back(name); });
        return button;
    }

    // Steps as many frames as the debounce lasts, so the length follows the constant in
    // TouchManager.
    static void WaitOutDebounce() { Frames(FramesFor(TouchManager::TouchIntervalTime)); }
};

TEST_F(BackKeyTest, BackKeyWithoutButtonsReachesTheScene) {
    EnterHome();
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, ElementsAre("Home"));
}

TEST_F(BackKeyTest, FrontMostBackKeyButtonTakesTheKeyInsteadOfTheScene) {
    EnterHome();
    std::vector<std::string> clicks;
    AddBackKeyButton("Behind", &clicks);
    // Lies between the other two and has no escape flag, so it must be passed over even when the
    // button in front of it drops out.
    auto* plain = Engine::SceneObject::Create("NotForTheBackKey", ButtonCanvas())->AddComponent<UIButton>();
    plain->Clicked.Connect([&clicks] { clicks.push_back("plain"); });
    UIButton* front = AddBackKeyButton("Front", &clicks);

    PressBackKey();
    Frames(1);
    EXPECT_THAT(clicks, ElementsAre("Front")) << "after its release animation";
    EXPECT_THAT(RecordingController::backKeys, IsEmpty());

    WaitOutDebounce();
    front->SetInteractable(false);
    PressBackKey();
    Frames(1);
    EXPECT_THAT(clicks, ElementsAre("Front", "Behind"))
        << "a front button that cannot be pressed is passed over";

    WaitOutDebounce();
    // The buttons are children of the canvas and go with it, which leaves no candidate for the
    // key.
    Engine::Destroy(Engine::SceneObject::Find("ButtonCanvas"));
    Frames(1);
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, ElementsAre("Home")) << "with no candidate the scene takes it";
}

// One state that holds the back key, with the action that brings it about. `what` also becomes the
// end of the test's name, so it must consist of characters gtest allows there, without spaces.
struct Hold {
    const char* what;
    std::function<void()> apply;
};

// gtest finds this by argument-dependent lookup, so it has to stay in Hold's namespace. Without it
// a failure would not show the readable name.
void PrintTo(const Hold& hold, std::ostream* out) {
    *out << hold.what;
}

class BackKeyHoldTest : public BackKeyTest, public ::testing::WithParamInterface<Hold> {};

TEST_P(BackKeyHoldTest, BackKeyIsIgnoredWhileTheScreenHoldsItButStillStartsTheDebounce) {
    EnterHome();
    // Applied after the boot, because a switch set before the root exists is lost, as
    // GateSwitchesDoNothingBeforeTheRootExists shows.
    GetParam().apply();
    // Rules out a debounce that is still running as the reason why the key is ignored, and makes
    // the flag checked below the work of this press.
    WaitOutDebounce();
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, IsEmpty());
    EXPECT_TRUE(TouchManager::isTouchFlag()) << "the press was taken, so the debounce runs";
}

INSTANTIATE_TEST_SUITE_P(
    Holds, BackKeyHoldTest,
    ::testing::Values(Hold{"BusySign", [] { LoadingSign::SetEnable(true); }},
                      Hold{"Download", [] { NetworkManager::SetDownloadingStatus(true); }},
                      Hold{"BackKeySwitchedOff", [] { TouchManager::SetEnableInvoke(false); }},
                      Hold{"PopupAnimation",
                           [] { PopUpAnimeParameter::progress().Set(1, PopUpAnimeParameter::AnimType::In); }},
                      Hold{"CurtainClosed",
                           [] {
                               // The curtain counts as closed once its effect time has passed. The
                               // division is cut to whole frames and two are added: an effect
                               // worth 30.4 frames gets 32. The frames are stepped through the
                               // loop directly because this lambda is not a member of the fixture
                               // and cannot use its helpers.
                               SceneChange::SetEnable(true, nullptr);
                               Engine::Loop::StepFrames(static_cast<int>(SceneChange::Instance()->effectTime /
                                                                         TestSupport::kFrame) +
                                                            2,
                                                        TestSupport::kFrame);
                           }}),
    [](const ::testing::TestParamInfo<Hold>& info) { return std::string(info.param.what); });

TEST_F(BackKeyTest, BackKeyDuringASwitchIsIgnored) {
    EnterHome();
    ScreenTransitionManager::SwitchStart(Level::Title, 0);
    // The key is pressed by hand, so the test can check that the switch is still running after the
    // very frame that saw the press.
    Engine::Input::InjectKeyDown(Engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(ScreenTransitionManager::IsSwitching());
    Engine::Input::InjectKeyUp(Engine::Key::Escape);
    // The switch is run to its end before the list is checked, so a press that was merely put off
    // would show too.
    ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    EXPECT_THAT(RecordingController::backKeys, IsEmpty());
}

TEST_F(BackKeyTest, DebounceRefusesASecondPressWithinHalfASecond) {
    EnterHome();
    PressBackKey();
    Frames(FramesFor(0.3) - 2);
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, ElementsAre("Home"));
    // The refused press must not restart the debounce: the third press comes 0.6 seconds after the
    // first but only about 0.3 after the second, and it has to count.
    Frames(FramesFor(0.3));
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, ElementsAre("Home", "Home")) << "0.6 seconds after the first";
}

TEST_F(BackKeyTest, TouchStartOpensTheSameDebounce) {
    EnterHome();
    bool began = false;
    Engine::Input::InjectTouchDown(1, 10.0f, 10.0f);
    Frames(1);
    began = TouchManager::Began();
    EXPECT_TRUE(began);
    Engine::Input::InjectTouchUp(1, 10.0f, 10.0f);
    Frames(1);
    EXPECT_TRUE(TouchManager::Ended());
    // About 0.2 seconds after the touch, well inside the half second, so the press is refused
    // although no key came before it.
    Frames(FramesFor(0.2) - 2);
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, IsEmpty());
}

TEST_F(BackKeyTest, DebounceRunsOnRealTimeSoAPausedGameDoesNotStretchIt) {
    EnterHome();
    // Game time stands still from here on while frames still take real time. A debounce measured
    // in game time would never end, and the second press would be lost.
    Engine::Time::SetTimeScale(0.0f);
    PressBackKey();
    WaitOutDebounce();
    PressBackKey();
    EXPECT_THAT(RecordingController::backKeys, ElementsAre("Home", "Home"));
}

TEST_F(BackKeyTest, GateSwitchesDoNothingBeforeTheRootExists) {
    // There is no manager to store the value yet. The query answers false without one, and after
    // the boot the default of true applies.
    TouchManager::SetEnableInvoke(false);
    EXPECT_FALSE(TouchManager::IsEnableInvoke());
    Boot();
    EXPECT_TRUE(TouchManager::IsEnableInvoke()) << "the earlier switch-off went nowhere";
}

TEST_F(BackKeyTest, StartupLimitsInputToOneTouch) {
    // Both touches are down in the same frame, yet the count stays at one.
    TouchManager::Startup();
    Engine::Input::InjectTouchDown(1, 0.0f, 0.0f);
    Engine::Input::InjectTouchDown(2, 5.0f, 5.0f);
    Frames(1);
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
}

TEST_F(BackKeyTest, TouchChecksOfTheCurrentSceneAreSwitchedTogether) {
    EnterHome();
    Engine::SceneObject* controller = Engine::SceneObject::Find("HomeController");
    // Sits below the scene's controller and follows the switch; `Outside` has no parent there and
    // keeps its state.
    auto* inside = Engine::SceneObject::Create("Inside", controller->GetTransform())
                       ->AddComponent<Brevant::UI::UITouchCheck>();
    auto* outside = Engine::SceneObject::Create("Outside")->AddComponent<Brevant::UI::UITouchCheck>();
    TouchManager::Disable();
    EXPECT_FALSE(inside->IsEnable);
    EXPECT_TRUE(outside->IsEnable);
    TouchManager::Enable();
    EXPECT_TRUE(inside->IsEnable);
}

TEST_F(BackKeyTest, PageRoutineClosesOnlyTheFrontPopup) {
    Boot();
    // This level is run by a page controller, whose back key routine is called directly below, so
    // no input or debounce takes part.
    ScreenTransitionManager::SwitchStart(Level::Chara, 0);
    ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    auto* page = Engine::SceneObject::FindComponentOfType<TestPageController>();
    ASSERT_NE(page, nullptr);
    auto popups = Brevant::UI::UIPopupController::Instance();
    std::vector<std::string> closed;
    // The popup opened last lies in front, so `front` must close first.
    for (const char* name : {"back", "front"}) {
        Brevant::UI::UIPopupFramePrefab::ClassData data;
        data.popupMode = Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
        // `name` is captured by value because the loop variable changes with each round; `closed`
        // lives as long as the test.
        data.actionClose = [&closed, name] { closed.push_back(name); };
        popups->OpenPopup(std::move(data));
    }
    // One call closes one popup and stops there: the other stays open and the page hears nothing.
    page->invokeBackkey();
    EXPECT_THAT(closed, ElementsAre("front"));
    EXPECT_TRUE(popups->GetIsPopupViewing());
    EXPECT_THAT(TestPageController::backKeys, IsEmpty());

    // The first of these calls closes the remaining popup, the second finds none and reaches the
    // page.
    page->invokeBackkey();
    page->invokeBackkey();
    EXPECT_THAT(closed, ElementsAre("front", "back"));
    EXPECT_THAT(TestPageController::backKeys, ElementsAre("Page0")) << "with no popup left the page takes it";
}

}  // namespace
}  // namespace FrameworkTests
