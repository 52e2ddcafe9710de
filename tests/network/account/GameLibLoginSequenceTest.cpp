/*
 * Drives the login sequence through its two stages and checks what each leaves in the handler's
 * events and in DorroUserInfo. The payment plugin plays the service side (authorisation, the xuid,
 * token renewal), with failures and answers set on it before Login. ScriptedGameLogin records the
 * game server request that follows and leaves it open until a test calls Succeed or Refuse. The
 * steps complete over frames, so a test runs Frames before it looks at the results. The last test
 * needs none of this and checks only the JSON that LoginReq builds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/data/JsonUtilityEx.h"
#include "network/AccountFixture.h"
#include "network/ScriptedGameLogin.h"
#include "network/account/LoginReq.h"
#include "support/SettingOverrides.h"

namespace NetworkTests {
namespace {

using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalPaymentPlugin;
using Solvane::GameLib::Login::LoginReq;
using Solvane::GameLib::Login::LoginRes;
using Solvane::Http::BanType;
using Solvane::Http::DorroUserInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameLibLoginSequenceTest : public AccountFixture {
protected:
    void SetUpSession() override {
        AccountFixture::SetUpSession();
        // Frozen so that the tests choose how much time lies between two logins; a slow run cannot
        // turn a login that should be dropped into an accepted one.
        Engine::MonotonicClock::FreezeForTests();
    }

    // A fresh login, run until the service side has answered.
    std::shared_ptr<ScriptedGameLogin> login(int frames = 8) {
        // A new recorder for each call, because the tests compare the whole event list and
        // outcomes of an earlier login in the same test would break the match.
        handler = std::make_shared<RecordingLoginHandler>();
        auto sequence = std::make_shared<ScriptedGameLogin>(handler);
        sequence->Login();
        Frames(frames);
        // Leaves a full second behind this login, so that the next one does not fall within the
        // interval in which a login is dropped.
        Engine::MonotonicClock::AdvanceForTests(1.0);
        return sequence;
    }

    // Asked from the account server itself, so the xuid in the request is compared with a source
    // other than the sequence under test.
    std::string serverXuid() { return server->Open(QuentaGameLib::Payment::getUUID(), "this-device").xuid; }

    std::shared_ptr<RecordingLoginHandler> handler;
};

TEST_F(GameLibLoginSequenceTest, TheServiceAuthorisesThenTheGameServerOpensTheSession) {
    auto sequence = login();
    // The game server request is recorded but still unanswered here, so the service's success
    // stands alone: the UUID is already set while the session is not.
    EXPECT_THAT(handler->events, ElementsAre("payment login success"));
    EXPECT_EQ(DorroUserInfo::UUID(), QuentaGameLib::Payment::getUUID());
    ASSERT_EQ(sequence->requests.size(), 1u);
    EXPECT_EQ(std::to_string(sequence->requests[0].xuid), serverXuid());
    EXPECT_FALSE(DorroUserInfo::HasSessionId()) << "no session before the game server's answer";

    sequence->Succeed(LoginRes{"session-1", 42, Solvane::Http::EUserStatus::NormalUserStatus, BanType::None});
    EXPECT_THAT(handler->events, ElementsAre("payment login success", "login success"));
    EXPECT_EQ(DorroUserInfo::SessionId(), "session-1");
    EXPECT_EQ(DorroUserInfo::UserId(), 42u);
    EXPECT_EQ(plugin->CountOf("initializePayment"), 1u);
}

// Of these five codes only 4 resets the plugin's authorisation and drops the session; the others
// leave both as they were. Codes 14, 20 and 10006 have events of their own, while 4 and 1000
// arrive as a login failure carrying the number.
TEST_F(GameLibLoginSequenceTest, AuthorisationFailuresReachTheHandlerByCode) {
    const struct {
        std::int32_t code;
        const char* event;
        bool resets;
    } cases[] = {
        {4, "login failure 4", true},  {14, "invalid user", false},         {20, "migrated device", false},
        {10006, "maintenance", false}, {1000, "login failure 1000", false},
    };
    for (const auto& c : cases) {
        DorroUserInfo::SetSessionId("earlier-session");
        // The cases share one plugin and its call counts add up, so each case compares the count
        // before its login with the count after.
        const std::size_t resets = plugin->CountOf("resetAuthorization");
        plugin->InjectFailure("authorize", c.code, ErrorLevelType::Error);
        auto sequence = login();
        EXPECT_THAT(handler->events, ElementsAre(c.event)) << c.code;
        EXPECT_THAT(sequence->requests, IsEmpty()) << c.code;
        EXPECT_EQ(plugin->CountOf("resetAuthorization") - resets, c.resets ? 1u : 0u) << c.code;
        EXPECT_EQ(DorroUserInfo::HasSessionId(), !c.resets) << c.code;
    }
}

// A missing xuid does not always stop the login: in several cases the game server is still asked,
// with xuid 0. No game login follows when a new account's xuid stays empty or maintenance lasts
// through the retries. The longest cases make four queries, the first one and three retries.
TEST_F(GameLibLoginSequenceTest, TheXuidDecidesHowTheGameServerIsAsked) {
    struct Case {
        const char* name;
        bool newInstall;
        std::function<void(LocalPaymentPlugin&)> script;
        std::optional<std::int32_t> xuid;  // none: no game login
        std::vector<std::string> events;
        std::size_t asked;
    };
    // Each scripted answer serves one query, so times is the number of queries in a row that come
    // back empty.
    auto empty = [](LocalPaymentPlugin& p, int times) {
        for (int i = 0; i < times; ++i) {
            p.ScriptAnswer("queryXuid", {{"x_uid", ""}});
        }
    };
    const Case cases[] = {
        {"not a decimal number",
         false,
         [](LocalPaymentPlugin& p) {
             // Text that is not a decimal number counts as no xuid: the request goes out with 0
             // after a single query, without a retry.
             p.ScriptAnswer("queryXuid", {{"x_uid", "x12"}});
         },
         0,
         {"payment login success"},
         1},
        {"empty for a known account",
         false,
         [&](LocalPaymentPlugin& p) { empty(p, 1); },
         0,
         {"payment login success"},
         1},
        {"empty for a new account, asked again",
         true,
         [&](LocalPaymentPlugin& p) {
             // Two empty answers and then 77 make three queries, and the request carries 77. The
             // known account above settles for 0 at its first empty answer instead.
             empty(p, 2);
             p.ScriptAnswer("queryXuid", {{"x_uid", "77"}});
         },
         77,
         {"payment login success"},
         3},
        {"retry limit for a known account",
         false,
         [](LocalPaymentPlugin& p) { p.InjectFailure("queryXuid", 3000, ErrorLevelType::Error); },
         0,
         {"payment login success"},
         1},
        {"another failure is asked again",
         false,
         [](LocalPaymentPlugin& p) {
             p.InjectFailure("queryXuid", 1000, ErrorLevelType::Warning);
             p.ScriptAnswer("queryXuid", {{"x_uid", "78"}});
         },
         78,
         {"payment login success"},
         2},
        {"still empty after the retries for a new account",
         true,
         [&](LocalPaymentPlugin& p) { empty(p, 4); },
         std::nullopt,
         {"payment login success", "login failure 3000"},
         4},
        {"still empty after the retries for a known account",
         false,
         [&](LocalPaymentPlugin& p) {
             // The failure starts the retries, and from then on an empty answer is asked again for
             // a known account too: one failure and three empty answers make four queries, after
             // which the login goes on with 0.
             p.InjectFailure("queryXuid", 1000, ErrorLevelType::Warning);
             empty(p, 3);
         },
         0,
         {"payment login success"},
         4},
        {"maintenance while asked again",
         true,
         [&](LocalPaymentPlugin& p) {
             // One injected failure answers one query, so it takes four to keep the first query
             // and its three retries in maintenance.
             for (int i = 0; i < 4; ++i) {
                 p.InjectFailure("queryXuid", 10006, ErrorLevelType::Warning);
             }
         },
         std::nullopt,
         {"payment login success", "maintenance"},
         4},
    };
    for (const Case& c : cases) {
        // Session and plugin start anew for each case, so no scripted answer is left over from the
        // one before and c.asked can be compared with the plain count.
        RestartSession();
        plugin = std::make_shared<LocalPaymentPlugin>(server, "device-" + std::string(c.name));
        plugin->SetNewInstall(c.newInstall);
        QuentaGameLib::Payment::SetPlugin(plugin);
        c.script(*plugin);
        auto sequence = login(12);
        EXPECT_EQ(handler->events, c.events) << c.name;
        EXPECT_EQ(plugin->CountOf("queryXuid"), c.asked) << c.name;
        // This asks whether a value is present, not whether it is non-zero: an expected xuid of 0
        // enters this branch too, and only nullopt means that no request may be made.
        if (c.xuid) {
            ASSERT_EQ(sequence->requests.size(), 1u) << c.name;
            EXPECT_EQ(sequence->requests[0].xuid, *c.xuid) << c.name;
        } else {
            EXPECT_THAT(sequence->requests, IsEmpty()) << c.name;
        }
    }
}

TEST_F(GameLibLoginSequenceTest, ARetryLimitForANewAccountStartsItsAuthorisationAfresh) {
    plugin->SetNewInstall(true);
    for (int i = 0; i < 4; ++i) {
        plugin->ScriptAnswer("queryXuid", {{"x_uid", ""}});
    }
    login(12);
    EXPECT_THAT(handler->events, ElementsAre("payment login success", "login failure 3000"));
    EXPECT_EQ(plugin->CountOf("resetAuthorization"), 1u);
    // The account's UUID goes together with the authorisation here, whereas a refusal by the game
    // server keeps it.
    EXPECT_FALSE(DorroUserInfo::HasUUID());
}

TEST_F(GameLibLoginSequenceTest, AChangedDeviceRenewsItsTokenAndLogsInAgain) {
    plugin->SetDeviceChanged(true);
    auto sequence = login();
    EXPECT_THAT(handler->events,
                ElementsAre("restoration required", "restoration success", "payment login success"));
    EXPECT_EQ(sequence->requests.size(), 1u);

    // The second round fails the renewal itself. The login ends there, with neither a payment
    // login nor a game server request.
    plugin->SetDeviceChanged(true);
    plugin->InjectFailure("updateUserToken", 1000, ErrorLevelType::Warning);
    sequence = login();
    EXPECT_THAT(handler->events, ElementsAre("restoration required", "restoration failure 1000"));
    EXPECT_THAT(sequence->requests, IsEmpty());
}

TEST_F(GameLibLoginSequenceTest, ALoginWithinASecondOfTheLastAuthorisationIsDroppedAndSaysSo) {
    handler = std::make_shared<RecordingLoginHandler>();
    auto sequence = std::make_shared<ScriptedGameLogin>(handler);
    int drops = 0;
    sequence->SetOnDropped([&drops] { ++drops; });
    sequence->Login();
    // Still inside the second, so the next Login only calls the drop callback and adds no
    // authorisation.
    Engine::MonotonicClock::AdvanceForTests(0.75);
    sequence->Login();
    Frames(4);
    EXPECT_EQ(plugin->CountOf("authorize"), 1u);
    EXPECT_THAT(handler->events, ElementsAre("payment login success"));
    EXPECT_EQ(drops, 1);

    // Now 1.25 seconds have been added since the first Login but only 0.5 since the dropped one,
    // so this also shows that a dropped attempt does not restart the wait.
    Engine::MonotonicClock::AdvanceForTests(0.5);
    sequence->Login();
    Frames(4);
    EXPECT_EQ(plugin->CountOf("authorize"), 2u);
    EXPECT_EQ(drops, 1);
}

// A refusal, a ban included, must not leave a session that later calls could go on with: neither the one
// the refusal names nor the one from before it. The device's account stays.
TEST_F(GameLibLoginSequenceTest, TheGameServersRefusalsLeaveNoSession) {
    // The same error goes with every case, so the answer alone decides the event: a banned user's
    // gives "banned" without the code, a normal user's gives the code marked "with answer", and
    // none gives the bare code.
    const Solvane::Http::DorroResError error{"login", 52001, "", "no such user"};
    const struct {
        std::optional<LoginRes> answer;
        const char* event;
    } cases[] = {
        {LoginRes{"banned-session", 7, Solvane::Http::EUserStatus::BannedUserStatus, BanType::CannotLogin},
         "banned"},
        {LoginRes{"all-banned", 7, Solvane::Http::EUserStatus::BannedUserStatus, BanType::All}, "banned"},
        {LoginRes{"other-session", 8, Solvane::Http::EUserStatus::NormalUserStatus, BanType::None},
         "game login failure 52001 with answer"},
        {std::nullopt, "game login failure 52001"},
    };
    auto sequence = login();
    for (const auto& c : cases) {
        DorroUserInfo::SetSessionId("earlier-session");
        DorroUserInfo::SetUserId(5);
        sequence->Refuse(error, c.answer);
        // One sequence takes the refusals in turn and its handler keeps the earlier events, so
        // only the last one belongs to this case.
        EXPECT_EQ(handler->events.back(), c.event);
        EXPECT_FALSE(DorroUserInfo::HasSessionId()) << c.event;
        EXPECT_FALSE(DorroUserInfo::HasUserId()) << c.event;
        EXPECT_EQ(DorroUserInfo::UUID(), QuentaGameLib::Payment::getUUID()) << c.event;
    }
}

TEST_F(GameLibLoginSequenceTest, ALoginNeedsAHandlerAndAConfiguration) {
    EXPECT_THROW(ScriptedGameLogin(nullptr), std::invalid_argument);
    // With no configuration bound, Login throws before it reaches the plugin, which is why the
    // count below stays 0. The handler is checked earlier, in the constructor.
    Solvane::Common::DefaultContainer::Bind<Solvane::GameLib::Login::IGameLibLoginConfig>(nullptr);
    auto sequence = std::make_shared<ScriptedGameLogin>(std::make_shared<RecordingLoginHandler>());
    EXPECT_THROW(sequence->Login(), std::logic_error);
    EXPECT_EQ(plugin->CountOf("initializePayment"), 0u);
}

TEST(LoginReqTest, TheDevicesFactsAsOneJsonObjectInMemberOrder) {
    TestSupport::SettingOverrides settings;
    settings.Set("device.model", "Pixel Test");
    // Settings are given as text but must come out typed: "8" as the number 8 and "true" as a JSON
    // boolean.
    settings.Set("device.processor_count", "8");
    settings.Set("device.supports_gyroscope", "true");
    LoginReq req = LoginReq::Create();
    req.xuid = 12;
    const nlohmann::json json = nlohmann::json::parse(req.ToJson());
    settings.Restore();

    // nlohmann::json sorts its keys by name, which would hide the order they were written in;
    // ordered_json keeps that order, so the position checks need this second parse.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(req.ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) {
        keys.push_back(key);
    }
    ASSERT_EQ(keys.size(), 26u);
    EXPECT_EQ(keys.front(), "appVersion");
    EXPECT_EQ(keys[3], "osType");
    EXPECT_EQ(keys.back(), "xuid");
    EXPECT_EQ(json["deviceModel"], "Pixel Test");
    EXPECT_EQ(json["osType"], 2) << "Android";
    EXPECT_EQ(json["storeType"], 2) << "Google";
    EXPECT_EQ(json["processorCount"], 8);
    EXPECT_EQ(json["supportsGyroscope"], true);
    EXPECT_EQ(json["supportsVibration"], false);
    // Facts without a value are written as null instead of being left out, so they still count
    // among the 26 keys.
    EXPECT_TRUE(json["urlParam"].is_null());
    EXPECT_TRUE(json["uuid"].is_null());
    EXPECT_EQ(json["xuid"], 12);
}

}  // namespace
}  // namespace NetworkTests
