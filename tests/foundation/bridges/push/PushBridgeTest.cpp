/*
 * Covers local notices, remote push tags and push registration, reading the results from recorders
 * that stand in for the two native plugins. A local notice goes from a template through the
 * manager into a JSON text, and the plugin is readied before the first one is handed over. Push
 * tags are computed from stored player choices and the login's user id at the moment Init or
 * OnLogin runs, so that data must be stored first. The clock is frozen, which lets times be
 * compared to the second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/notification/LocalNotificationManager.h"
#include "foundation/bridges/notification/LocalPushManager.h"
#include "foundation/bridges/push/RemotePushManager.h"
#include "foundation/bridges/push/SolvanePushwoosh.h"
#include "foundation/config/ILocalNotificationConfig.h"
#include "foundation/config/IPushwooshConfig.h"
#include "foundation/config/PushwooshConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "player/prefs/PushOption.h"
#include "storage/kvs/KvsManager.h"

namespace {

using Brevant::App::ClientData::Prefs::PushOption;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::LocalPushManager;
using Brevant::Core::Manager::RemotePushManager;
using Platform::LocalPushService;
using Platform::NativeCall;
using Id = LocalPushManager::LocalNotificationId;

// 2024-05-01 00:00:00 UTC, which the device shows as 09:00 in Japan.
constexpr std::int64_t kNow = 1714521600;

class PushBridgeTest : public FoundationTests::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        Engine::DeviceClock::FreezeForTests(
            std::chrono::system_clock::time_point(std::chrono::seconds(kNow)));
        // The zone must not leak into the schedule. A notice due in an hour is expected at kNow +
        // 3600; adding the nine hours would put it 32400 seconds too late.
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));
    }

    // Builds the complete text expected for the hearts-full notice. It is compared as a string, so
    // field order, nulls and the unquoted time all count, and a change to the serializer's output
    // must be repeated here.
    static std::string heartsFullJson(std::int64_t time) {
        return R"({"localNotifications":[{"id":"HeartFullRecoverNotificationId","title":" ",)"
               R"("body":"ハートが全回復しました。","sound":"default","action":"HeartFull",)"
               R"("s_icon":"brevant_push_small","l_icon":"brevant_push_large","time":)" +
               std::to_string(time) + R"(,"repeat":null,"start":0,"end":0}]})";
    }

    // Copies the recorded calls to one method in the order they were made, so back() is the
    // latest. The result may be empty, and then back() must not be used.
    std::vector<NativeCall> callsOf(const std::string& method) const {
        std::vector<NativeCall> found;
        for (const NativeCall& call : notifications->Calls()) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }
};

// Records what the push service reports, without keeping the token anywhere else.
class RecordingPushConfig : public Solvane::SolvanePushwoosh::PushwooshConfigDefault {
public:
    // The prefix records which callback was reached. All three write to one list, so a single
    // comparison checks both the routing and the order.
    void OnRegisteredForPushNotifications(const std::string& token) override {
        heard.push_back("token " + token);
    }
    void OnFailedToRegisteredForPushNotifications(const std::string& error) override {
        heard.push_back("failed " + error);
    }
    void OnPushNotificationsReceived(const std::string& payload) override {
        heard.push_back("push " + payload);
    }
    std::vector<std::string> heard;
};

TEST_F(PushBridgeTest, HeartsFullNoticeReachesThePluginAsExactJson) {
    LocalPushManager::AddLocalNotification(Id::HeartFullRecoverNotificationId, 3600);

    // Removal comes before setting, even for a first notice, so a notice already pending under the
    // same id is replaced and not doubled.
    const std::vector<NativeCall> expected{
        {"init", {"64"}},
        {"removeLocalNotification", {"HeartFullRecoverNotificationId"}},
        {"setLocalNotification", {heartsFullJson(kNow + 3600)}},
    };
    EXPECT_EQ(notifications->Calls(), expected);
    ASSERT_EQ(notifications->Pending().size(), 1u);
    EXPECT_EQ(notifications->Pending().at("HeartFullRecoverNotificationId")["title"], " ")
        << "an empty title reaches the plugin as one space";

    // The map entry is the template the notice was built from. Scheduling updates its times but
    // must not write the substituted title back into it.
    const auto& element =
        LocalPushManager::Instance()->localNotificationMap.at(Id::HeartFullRecoverNotificationId);
    EXPECT_EQ(element.Info.title, "") << "the template keeps its own empty title";
    EXPECT_EQ(element.Info.time, kNow + 3600);
    EXPECT_EQ(element.LaunchTime, Solvane::DateTime::Now().AddSeconds(3600));
}

TEST_F(PushBridgeTest, SchedulingTwiceLeavesOneNoticeAtTheLaterTime) {
    LocalPushManager::AddLocalNotification(Id::HeartFullRecoverNotificationId, 600);
    // The first notice is due at kNow + 600. The second is scheduled 100 seconds later with the
    // same delay, so it is due at kNow + 100 + 600 = kNow + 700.
    Engine::DeviceClock::AdvanceForTests(std::chrono::seconds(100));
    LocalPushManager::AddLocalNotification(Id::HeartFullRecoverNotificationId, 600);

    EXPECT_EQ(callsOf("removeLocalNotification").size(), 2u) << "each scheduling first removes the notice";
    EXPECT_EQ(callsOf("setLocalNotification").back().arguments[0], heartsFullJson(kNow + 700));
    ASSERT_EQ(notifications->Pending().size(), 1u);
    EXPECT_EQ(notifications->Pending().at("HeartFullRecoverNotificationId")["time"], kNow + 700);
    EXPECT_EQ(callsOf("init").size(), 1u) << "the plugin is readied once";
}

TEST_F(PushBridgeTest, RemovingAndTheIdsWithoutANotice) {
    LocalPushManager::AddLocalNotification(Id::HeartFullRecoverNotificationId, 60);
    LocalPushManager::RemoveLocalNotification(Id::HeartFullRecoverNotificationId);
    EXPECT_TRUE(notifications->Pending().empty());

    const std::size_t before = notifications->Calls().size();
    // A value with no notice behind it. The four entry points below treat it as nothing to do: two
    // return quietly, one answers false and one gives a null pointer.
    const auto unknown = static_cast<Id>(7);
    LocalPushManager::RemoveLocalNotification(unknown);
    LocalPushManager::AddLocalNotification(unknown, 60);
    EXPECT_FALSE(LocalPushManager::SubscribeLocalNotification(unknown, 60));
    EXPECT_EQ(LocalPushManager::CreateLocalNotificationInfo(unknown, 60), nullptr);
    EXPECT_EQ(notifications->Calls().size(), before) << "an id without a notice never reaches the plugin";

    LocalPushManager::RemoveAllLocalNotifications();
    EXPECT_EQ(notifications->Calls().back(), (NativeCall{"removeAllLocalNotifications", {}}));
}

TEST_F(PushBridgeTest, ManagerReadiesThePluginWithTheBoundLimitWhenCreated) {
    struct SmallLimit : Solvane::LocalNotification::ILocalNotificationConfig {
        std::int32_t GetNotificationUpperLimit() override { return 3; }
    };
    // Has to be bound before Instance() is first called, because the manager hands the limit to
    // the plugin while it is being created.
    Solvane::Common::DefaultContainer::Bind<Solvane::LocalNotification::ILocalNotificationConfig>(
        std::make_shared<SmallLimit>());
    Solvane::LocalNotification::LocalNotificationManager::Instance();
    EXPECT_EQ(notifications->UpperLimit(), 3);

    Solvane::LocalNotification::LocalNotificationData data;
    data.localNotifications.push_back({});
    data.localNotifications[0].id = "custom";
    // The body is set to an empty text while the title is left as constructed, and both must
    // arrive as one space. The other texts that were never set arrive as null.
    data.localNotifications[0].body = "";
    Solvane::LocalNotification::LocalNotificationManager::Instance()->SetLocalNotification(data);
    EXPECT_EQ(notifications->Calls().back().arguments[0],
              R"({"localNotifications":[{"id":"custom","title":" ","body":" ","sound":null,"action":null,)"
              R"("s_icon":null,"l_icon":null,"time":0,"repeat":null,"start":0,"end":0}]})");
}

TEST_F(PushBridgeTest, PushTagsFollowTheStoredChoices) {
    struct Case {
        bool event;
        bool getHeart;
        std::int32_t news;
        std::int32_t receivedHeart;
    };
    // The news tag follows Event and the receivedHeart tag follows GetHeart, each on its own.
    // Recovery stays off throughout, yet the first row still expects both tags to be 1, so it has
    // no influence on them.
    for (const Case c : {Case{true, true, 1, 1}, Case{false, true, 0, 1}, Case{true, false, 1, 0}}) {
        PushOption option;
        option.Event = c.event;
        option.GetHeart = c.getHeart;
        option.Recovery = false;
        KvsManager::Instance().SetData(option);
        RemotePushManager::Instance()->Init();
        // std::get throws if the tag was stored with another type, so this checks that the tag is
        // an integer as well as its value.
        EXPECT_EQ(std::get<std::int32_t>(push->Tags().at("37-news")), c.news);
        EXPECT_EQ(std::get<std::int32_t>(push->Tags().at("37-receivedHeart")), c.receivedHeart);
    }
    const std::vector<NativeCall> last{{"SetIntTag", {"37-news", "1"}},
                                       {"SetIntTag", {"37-receivedHeart", "0"}}};
    // Compares just the two newest calls, those of the last round. The order is fixed too: news
    // first, then receivedHeart.
    EXPECT_EQ(std::vector<NativeCall>(push->Calls().end() - 2, push->Calls().end()), last);
}

TEST_F(PushBridgeTest, WithoutStoredChoicesOrWithAnUnreadableEntryEveryPushIsWanted) {
    RemotePushManager::Instance()->Init();
    EXPECT_EQ(std::get<std::int32_t>(push->Tags().at("37-news")), 1);
    EXPECT_EQ(std::get<std::int32_t>(push->Tags().at("37-receivedHeart")), 1);

    const std::string key = KvsManager::KeyOf<PushOption>();
    EXPECT_EQ(key, "Brevant.App.ClientData.Prefs.PushOption");
    Engine::Preferences::SetString(key, "not base64 at all");
    const PushOption read = KvsManager::Instance().SafeGetDataSync<PushOption>();
    EXPECT_TRUE(read.Event && read.GetHeart && read.Recovery && read.Boost);
    // The fallback "kept" would come back if the key had been deleted, so this tells an emptied
    // entry from a removed one.
    EXPECT_EQ(Engine::Preferences::GetString(key, "kept"), "") << "an unreadable entry is emptied";
}

TEST_F(PushBridgeTest, UserIdTagOnlyOnceALoginGaveAUserId) {
    RemotePushManager::Instance()->OnLogin();
    EXPECT_TRUE(push->Tags().empty()) << "no tag before any login";

    // Larger than a signed 32-bit number can hold. Treated as signed it would read -294967173, so
    // the expected text proves the id stays unsigned up to the tag.
    Solvane::Http::DorroUserInfo::SetUserId(4000000123u);
    RemotePushManager::Instance()->OnLogin();
    EXPECT_EQ(std::get<std::string>(push->Tags().at("37-userId")), "4000000123");
}

TEST_F(PushBridgeTest, RegistrationHandsOverTheConfigAndPassesTheAnswersOn) {
    // The test keeps its own pointer to the config, so it can read what was heard after the
    // container has been given the same object.
    auto config = std::make_shared<RecordingPushConfig>();
    Solvane::Common::DefaultContainer::Bind<Solvane::SolvanePushwoosh::IPushwooshConfig>(config);
    Solvane::SolvanePushwoosh::SolvanePushwoosh::Register();

    EXPECT_EQ(push->AppCode(), "0A1B2-C3D4E");
    EXPECT_EQ(push->SenderNumber(), "123456789012");
    EXPECT_TRUE(push->IsRegistered());
    push->DeliverToken("device-token");
    push->DeliverRegistrationFailure("no network");
    push->DeliverNotification(R"({"title":"news"})");
    EXPECT_EQ(config->heard, (std::vector<std::string>{"token device-token", "failed no network",
                                                       R"(push {"title":"news"})"}));

    Solvane::SolvanePushwoosh::SolvanePushwoosh::Unregister();
    EXPECT_FALSE(push->IsRegistered());
}

}  // namespace
