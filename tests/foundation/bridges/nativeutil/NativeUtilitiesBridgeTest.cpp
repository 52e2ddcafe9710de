/*
 * Checks the thin layer between game code and the native utilities plugin, using a scripted plugin
 * that returns prepared answers and records each call as a method name with text arguments. Tests
 * script an answer, call the static bridge and compare both the result and the recorded call. Some
 * answers come from the engine instead, and for those the call record must stay empty. The canvas
 * test follows the screen area on into the layout of a panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/bridges/webview/SetCanvasBounds.h"
#include "platform/NativeCallFailure.h"

namespace {

using Platform::NativeCall;
using Solvane::NativeInterfaces::NativeUtilitiesPluginInterface;
using Solvane::NativeInterfaces::NetworkStatus;

class NativeUtilitiesBridgeTest : public FoundationTests::BridgeFixture {};

TEST_F(NativeUtilitiesBridgeTest, FiguresKeepTheirSixtyFourBitsAndFailedMeasurementsReadAsNone) {
    // One row per scripted answer: the native method to script, the bridge function that should
    // call it, the raw number the plugin gives, and what the caller should see, where an empty
    // optional means no measurement.
    struct Case {
        const char* method;
        std::optional<std::int64_t> (*bridge)();
        std::int64_t answer;
        std::optional<std::int64_t> expected;
    };
    // 4294967301, whose low 32 bits are just 5, so a narrowing anywhere on the way would turn it
    // into a small but believable figure.
    const std::int64_t beyond32Bits = (std::int64_t{1} << 32) + 5;
    // Zero is a real measurement and negative numbers are not. A battery figure must also lie
    // within 0 to 100. The last row answers 4294967346, whose low 32 bits are 50: cutting it to 32
    // bits before the range check would report a half-full battery instead of none.
    const Case cases[] = {
        {"getFreeStorageSize", &NativeUtilitiesPluginInterface::GetFreeStorageSize, beyond32Bits,
         beyond32Bits},
        {"getFreeStorageSize", &NativeUtilitiesPluginInterface::GetFreeStorageSize, 0, 0},
        {"getFreeStorageSize", &NativeUtilitiesPluginInterface::GetFreeStorageSize, -1, std::nullopt},
        {"getUsedMemorySize", &NativeUtilitiesPluginInterface::GetUsedMemorySize, beyond32Bits, beyond32Bits},
        {"getUsedMemorySize", &NativeUtilitiesPluginInterface::GetUsedMemorySize, -5, std::nullopt},
        {"getSystemMemorySize", &NativeUtilitiesPluginInterface::GetSystemMemorySize, INT64_MIN,
         std::nullopt},
        {"getElapsedRealTimeSeconds", &NativeUtilitiesPluginInterface::GetElapsedRealTimeSeconds,
         beyond32Bits, beyond32Bits},
        {"getBatteryPercentage", &NativeUtilitiesPluginInterface::GetBatteryPercentage, 100, 100},
        {"getBatteryPercentage", &NativeUtilitiesPluginInterface::GetBatteryPercentage, 0, 0},
        {"getBatteryPercentage", &NativeUtilitiesPluginInterface::GetBatteryPercentage, 101, std::nullopt},
        {"getBatteryPercentage", &NativeUtilitiesPluginInterface::GetBatteryPercentage, beyond32Bits - 5 + 50,
         std::nullopt},
    };
    for (const Case& c : cases) {
        nativeUtil->Script(c.method, c.answer);
        EXPECT_EQ(c.bridge(), c.expected) << c.method << " answering " << c.answer;
        EXPECT_EQ(nativeUtil->Calls().back(), (NativeCall{c.method, {}})) << "each call reaches the plugin";
    }
}

// The whole call record is compared at the end, so adding, dropping or reordering a bridge call
// here also means changing the expected list. Arguments are recorded as text, which is why the
// boolean appears as "false".
TEST_F(NativeUtilitiesBridgeTest, CallsReachThePluginUnderTheirNativeNamesWithArgumentsInOrder) {
    nativeUtil->Script("getVersionName", std::string("1.2.3"));
    nativeUtil->Script("getVersionCode", std::int32_t{42});
    nativeUtil->Script("isSubAccount", true);
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetVersionName(), "1.2.3");
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetVersionCode(), 42);
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetApplicationPackageName(), "jp.example.brevant");
    NativeUtilitiesPluginInterface::GetBuildTime();
    NativeUtilitiesPluginInterface::SetClipBoard("ABCD-1234");
    NativeUtilitiesPluginInterface::SetSleepModeDisabled(false);
    NativeUtilitiesPluginInterface::IsNetworkConnected();
    NativeUtilitiesPluginInterface::IsAppInstalled("jp.example.line");
    EXPECT_TRUE(NativeUtilitiesPluginInterface::IsSubAccount());
    NativeUtilitiesPluginInterface::ShowAlert("Title", "Message", "OK", "Listener", "OnAlert");

    const std::vector<NativeCall> expected{
        {"getVersionName", {}},
        {"getVersionCode", {}},
        {"getApplicationPackageName", {}},
        {"getBuildTime", {}},
        {"setClipBoard", {"ABCD-1234"}},
        {"setSleepModeDisabled", {"false"}},
        {"isNetworkConnected", {}},
        {"isAppInstalled", {"jp.example.line"}},
        {"isSubAccount", {}},
        {"showAlert", {"Title", "Message", "OK", "Listener", "OnAlert"}},
    };
    EXPECT_EQ(nativeUtil->Calls(), expected);
    EXPECT_EQ(nativeUtil->Clipboard(), "ABCD-1234");
}

TEST_F(NativeUtilitiesBridgeTest, APluginFailureReachesTheCallerAndNothingIsRemembered) {
    nativeUtil->Script("getFreeStorageSize", std::int64_t{100});
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetFreeStorageSize(), 100);
    // The failure applies to one call. The sequence 100, exception, 7 shows that the exception
    // passes through the bridge and that neither the earlier answer nor the failure affects the
    // next call.
    nativeUtil->FailNext("getFreeStorageSize");
    EXPECT_THROW(NativeUtilitiesPluginInterface::GetFreeStorageSize(), Platform::NativeCallFailure);
    nativeUtil->Script("getFreeStorageSize", std::int64_t{7});
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetFreeStorageSize(), 7) << "no answer is cached";
}

TEST_F(NativeUtilitiesBridgeTest, AnswersThatNeedNoPlugin) {
    const std::pair<Engine::NetworkAccess, NetworkStatus> statuses[] = {
        {Engine::NetworkAccess::None, NetworkStatus::NotConnected},
        {Engine::NetworkAccess::Carrier, NetworkStatus::Carrier},
        {Engine::NetworkAccess::LocalNetwork, NetworkStatus::Wifi},
    };
    for (auto [access, status] : statuses) {
        Engine::NetworkReachability::Set(access);
        EXPECT_EQ(NativeUtilitiesPluginInterface::GetNetworkStatus(), status);
    }

    Engine::Screen::SetSize(750, 1334);
    // Deliberately smaller than the screen, with a 40 pixel offset, so the test can tell whether
    // the bridge passes this rectangle on or answers with the full 750 by 1334.
    Engine::Screen::SetSafeArea({0, 40, 750, 1200});
    EXPECT_EQ(NativeUtilitiesPluginInterface::GetSafeArea(), (Engine::ScreenRect{0, 0, 750, 1334}))
        << "the device reports the whole screen";

    NativeUtilitiesPluginInterface::OpenReviewPage("https://store.example/app");
    EXPECT_EQ(browser->Opened(), (std::vector<std::string>{"https://store.example/app"}));
    EXPECT_TRUE(nativeUtil->Calls().empty());
}

TEST_F(NativeUtilitiesBridgeTest, CanvasBoundsTouchThePanelOnlyWhenTheSafeAreaChanged) {
    Engine::Screen::SetSize(750, 1334);
    // The object's name matters: the native message further down finds its receiver by the name
    // "Canvas".
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    auto* panel =
        Engine::SceneObject::Create("Panel", canvas->GetTransform())->AddComponent<Engine::LayoutRect>();
    auto* bounds = canvas->AddComponent<Solvane::NativeInterfaces::SetCanvasBounds>();
    bounds->panel = panel;
    // Cleared after the setup, so that a raised flag after the first frame can be put down to the
    // component.
    panel->GetTransform()->SetHasChanged(false);

    Frames(1);
    EXPECT_EQ(panel->AnchorMin(), (Engine::Vec2{0, 0}));
    EXPECT_EQ(panel->AnchorMax(), (Engine::Vec2{1, 1}));
    EXPECT_TRUE(panel->GetTransform()->HasChanged());

    // A marker value the component would not produce for a full-screen area. If ApplySafeArea
    // wrote the anchors again without need, they would return to 0 and the change flag would rise.
    panel->SetAnchorMin({0.25f, 0.25f});
    panel->GetTransform()->SetHasChanged(false);
    bounds->ApplySafeArea();
    EXPECT_FALSE(panel->GetTransform()->HasChanged()) << "an unchanged screen leaves the panel alone";
    EXPECT_EQ(panel->AnchorMin(), (Engine::Vec2{0.25f, 0.25f}));

    // The size has to change before the message arrives, because the handler compares the current
    // area with the last one applied. Both orientations give anchors from 0 to 1, so only the 0.25
    // left from before makes the second application visible.
    Engine::Screen::SetSize(1334, 750);
    Platform::SendNativeMessage("Canvas", "OnOrientationChange", "LandscapeLeft");
    EXPECT_EQ(panel->AnchorMin(), (Engine::Vec2{0, 0})) << "a turned screen is a new safe area";
    EXPECT_EQ(panel->AnchorMax(), (Engine::Vec2{1, 1}));
}

TEST_F(NativeUtilitiesBridgeTest, CrashReportAccountIsTheLoggedInDeviceAccount) {
    // Asked once before the account is set and once after, which shows that the first, empty
    // answer is not kept.
    EXPECT_EQ(Solvane::NativeInterfaces::FennisoftIdentifierManager::UUID(), "");
    Solvane::Http::DorroUserInfo::SetUUID("0b7f2c1e-1111-4222-8333-444455556666");
    EXPECT_EQ(Solvane::NativeInterfaces::FennisoftIdentifierManager::UUID(),
              "0b7f2c1e-1111-4222-8333-444455556666");
}

}  // namespace
