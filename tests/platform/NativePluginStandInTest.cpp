#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/web/NetworkReachability.h"
#include "platform/NativeCallFailure.h"
#include "platform/NativeMessage.h"
#include "platform/nativeutil/LocalNativeUtilPlugin.h"
#include "platform/notification/LocalNotificationPlugin.h"
#include "support/EngineFixture.h"

namespace {

using Platform::LocalNativeUtilPlugin;
using Platform::LocalNotificationPlugin;
using Platform::NativeCall;

class AlertListener : public Engine::Component, public Platform::INativeMessageReceiver {
public:
    void OnNativeMessage(const std::string& methodName, const std::string& message) override {
        received.push_back(methodName + ":" + message);
    }
    std::vector<std::string> received;
};

class NativePluginStandInTest : public TestSupport::EngineFixture {};

TEST_F(NativePluginStandInTest, UtilityPluginAnswersScriptsAndRecordsEveryCall) {
    LocalNativeUtilPlugin plugin;
    plugin.Script("getFreeStorageSize", std::int64_t{(1LL << 32) + 5});
    EXPECT_EQ(plugin.getFreeStorageSize(), (1LL << 32) + 5) << "answers keep all 64 bits";
    EXPECT_GE(plugin.getSystemMemorySize(), 0);
    EXPECT_EQ(plugin.getBatteryPercentage(), 100);
    Engine::NetworkReachability::Set(Engine::NetworkAccess::None);
    EXPECT_FALSE(plugin.isNetworkConnected()) << "unscripted, the engine's reachability answers";
    plugin.InstallApp("jp.example.other");
    EXPECT_TRUE(plugin.isAppInstalled("jp.example.other"));
    EXPECT_FALSE(plugin.isAppInstalled("jp.example.missing"));
    plugin.setClipBoard("copied");
    plugin.setSleepModeDisabled(true);

    EXPECT_EQ(plugin.Clipboard(), "copied");
    EXPECT_TRUE(plugin.SleepModeDisabled());
    const std::vector<NativeCall> expected{
        {"getFreeStorageSize", {}},
        {"getSystemMemorySize", {}},
        {"getBatteryPercentage", {}},
        {"isNetworkConnected", {}},
        {"isAppInstalled", {"jp.example.other"}},
        {"isAppInstalled", {"jp.example.missing"}},
        {"setClipBoard", {"copied"}},
        {"setSleepModeDisabled", {"true"}},
    };
    EXPECT_EQ(plugin.Calls(), expected);
}

TEST_F(NativePluginStandInTest, FailedCallThrowsOnceAndIsNotRecorded) {
    LocalNativeUtilPlugin plugin;
    plugin.FailNext("getVersionName");
    EXPECT_THROW(plugin.getVersionName(), Platform::NativeCallFailure);
    EXPECT_TRUE(plugin.Calls().empty());
    EXPECT_NO_THROW(plugin.getVersionName());
    EXPECT_EQ(plugin.Calls().size(), 1u);
}

TEST_F(NativePluginStandInTest, AlertButtonCallsTheNamedMethodOnTheNamedObject) {
    auto* listener = Engine::SceneObject::Create("AlertTarget")->AddComponent<AlertListener>();
    LocalNativeUtilPlugin plugin;
    EXPECT_FALSE(plugin.PressAlertButton()) << "no alert is open";
    plugin.showAlert("Title", "Body", "OK", "AlertTarget", "OnAlertClosed");
    EXPECT_TRUE(plugin.IsAlertOpen());
    EXPECT_TRUE(listener->received.empty()) << "nothing is reported before the press";

    EXPECT_TRUE(plugin.PressAlertButton());
    EXPECT_EQ(listener->received, (std::vector<std::string>{"OnAlertClosed:OK"}));
    EXPECT_FALSE(plugin.IsAlertOpen());
    EXPECT_FALSE(Platform::SendNativeMessage("NoSuchObject", "OnAlertClosed", "OK"));
}

TEST_F(NativePluginStandInTest, NotificationPluginKeepsOnePendingNoticePerId) {
    LocalNotificationPlugin plugin;
    plugin.init(64);
    plugin.setLocalNotification(R"({"localNotifications":[{"id":"a","time":10},{"id":"b","time":20}]})");
    plugin.setLocalNotification(R"({"localNotifications":[{"id":"a","time":30}]})");
    ASSERT_EQ(plugin.Pending().size(), 2u);
    EXPECT_EQ(plugin.Pending().at("a")["time"], 30) << "the later notice of an id replaces the first";
    plugin.removeLocalNotification("b");
    EXPECT_EQ(plugin.Pending().count("b"), 0u);
    plugin.removeAllLocalNotifications();
    EXPECT_TRUE(plugin.Pending().empty());
    EXPECT_EQ(plugin.UpperLimit(), 64);
    EXPECT_EQ(plugin.Calls().front(), (NativeCall{"init", {"64"}}));
    EXPECT_EQ(plugin.Calls().back(), (NativeCall{"removeAllLocalNotifications", {}}));
}

TEST_F(NativePluginStandInTest, NotificationPluginRefusesTextsThatAreNotANoticeList) {
    LocalNotificationPlugin plugin;
    for (const char* text : {"not json", R"({"other":[]})", R"({"localNotifications":[{"title":"x"}]})"}) {
        EXPECT_THROW(plugin.setLocalNotification(text), Platform::NativeCallFailure) << text;
    }
    EXPECT_TRUE(plugin.Pending().empty());
}

}  // namespace
