/*
 * Checks the calls that go through the static Payment functions and answer by callback: the order
 * of answers, numbers sent as text, opening balances, failures, authorisation, retries and the
 * call log. A test asks through Payment, runs Frames so that the answer can arrive, and then looks
 * at what its callbacks wrote down. Through plugin it can script or fail the next answer of a
 * named call, or change the delay. Account calls fail before the service is initialised and the
 * device authorised, so many tests begin with SignIn. KeepFailure records into the shared failure
 * member, which must be reset before another call is judged by it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/PaymentFixture.h"
#include "platform/quenta/PaymentAnswer.h"
#include "support/LogCapture.h"

namespace PlatformTests {
namespace {

using QuentaGameLib::Balance;
using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalPaymentPlugin;
using QuentaGameLib::Payment;
using ::testing::ElementsAre;

class PaymentOperationsTest : public PaymentFixture {};

TEST_F(PaymentOperationsTest, AnswersArriveOnLaterFramesInTheOrderAsked) {
    std::vector<std::string> heard;
    Payment::initialize("app", "app-secret", {});
    Payment::authorize("{}", [&] { heard.push_back("authorised"); }, {});
    Payment::queryXuid([&](const std::string&) { heard.push_back("xuid"); }, {});
    EXPECT_TRUE(heard.empty()) << "no answer inside the call";
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("authorised", "xuid"));

    heard.clear();
    // The delay counts frames: with 3, nothing has come after two frames and the answer arrives on
    // the third.
    plugin->SetAnswerDelay(3);
    Payment::queryBalance(0, [&](const Balance&) { heard.push_back("balance"); }, {});
    Frames(2);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("balance"));

    // The delay of 3 still holds, so this query is pending when the plugin goes. Five frames are
    // more than it would have needed, so an answer that survived the plugin would be heard.
    Payment::queryBalance(0, [&](const Balance&) { heard.push_back("late"); }, {});
    Payment::SetPlugin(nullptr);
    plugin.reset();
    Frames(5);
    EXPECT_THAT(heard, ElementsAre("balance")) << "a stand-in that has gone answers nothing";
}

TEST_F(PaymentOperationsTest, AnAnswerThatDropsTheStandInSilencesTheOthersDueWithIt) {
    std::vector<std::string> heard;
    Payment::initialize("app", "app-secret", {});
    // Both authorisations fall due on the same frame. The first callback releases the plugin while
    // that frame's answers are being handed out, so the delivery has to survive the loss of its
    // own plugin and must not go on to the second callback.
    Payment::authorize("{}",
                       [&] {
                           heard.push_back("first");
                           Payment::SetPlugin(nullptr);
                           plugin.reset();
                       },
                       {});
    Payment::authorize("{}", [&] { heard.push_back("second"); }, {});
    // One frame is enough for both answers at the default delay. The second frame shows that the
    // other answer is dropped and not just put off.
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(PaymentOperationsTest, NumbersSentAsTextReadAsIntegersAndZeroWhenNotANumber) {
    SignIn();
    struct Case {
        const char* answer;
        std::int32_t charge;
        std::int32_t free;
    };
    // Text must be a whole number to count: "12x" gives 0, not 12. "99999999999" does not fit 32
    // bits, whose largest value is 2147483647, and gives 0 instead of a clamped or wrapped number.
    // The fraction 1.5 gives 0 too and is not cut to 1, and missing fields read as 0.
    const Case cases[] = {
        {R"({"balance_charge_gem": "120", "balance_free_gem": "35"})", 120, 35},
        {R"({"balance_charge_gem": 7, "balance_free_gem": -2})", 7, -2},
        {R"({"balance_charge_gem": "12x", "balance_free_gem": ""})", 0, 0},
        {R"({"balance_charge_gem": "99999999999", "balance_free_gem": 1.5})", 0, 0},
        {R"({})", 0, 0},
    };
    for (const Case& c : cases) {
        plugin->ScriptAnswerText("queryBalance", c.answer);
        // The optional tells an answer of zero jewels from no answer at all, which a plain Balance
        // could not.
        std::optional<Balance> balance;
        Payment::queryBalance(30, [&](const Balance& b) { balance = b; }, {});
        Frames(1);
        ASSERT_TRUE(balance) << c.answer;
        EXPECT_EQ(balance->balance_charge_gem, c.charge) << c.answer;
        EXPECT_EQ(balance->balance_free_gem, c.free) << c.answer;
    }
}

TEST_F(PaymentOperationsTest, ANewAccountStartsWithTheOpeningJewelsOfItsSettings) {
    using QuentaGameLib::LocalAccountServer;
    struct Case {
        const char* charge;
        const char* free;
        std::int32_t chargeHeld;
        std::int32_t freeHeld;
    };
    // A negative amount or a word opens the account with 0, so a bad setting neither puts the
    // account in debt nor stops the sign-in.
    const Case cases[] = {{"", "", 0, 0}, {"1200", "345", 1200, 345}, {"-5", "seven", 0, 0}};
    for (const Case& c : cases) {
        Engine::Settings::Override(LocalAccountServer::OpeningChargeGemSetting, c.charge);
        Engine::Settings::Override(LocalAccountServer::OpeningFreeGemSetting, c.free);
        // Each case needs its own server, made while its settings are in force. On a shared
        // server, SignIn would find the account of the case before, which keeps the jewels it was
        // opened with.
        auto device = std::make_shared<LocalPaymentPlugin>(std::make_shared<LocalAccountServer>());
        Payment::SetPlugin(device);
        SignIn();
        std::optional<Balance> balance;
        Payment::queryBalance(-1, [&](const Balance& b) { balance = b; }, {});
        Frames(1);
        ASSERT_TRUE(balance) << c.charge;
        EXPECT_EQ(balance->balance_charge_gem, c.chargeHeld) << c.charge;
        EXPECT_EQ(balance->balance_free_gem, c.freeHeld) << c.free;
    }
    Engine::Settings::Override(LocalAccountServer::OpeningChargeGemSetting, "");
    // The first Open creates the account with nothing. The second finds the same account, so the
    // 1200 set in between must not be added to it.
    server->Open("known", "device");
    Engine::Settings::Override(LocalAccountServer::OpeningChargeGemSetting, "1200");
    EXPECT_EQ(server->Open("known", "device").chargeGem, 0) << "only a new account gets the opening jewels";
}

TEST_F(PaymentOperationsTest, FailuresCarryTheirCodeAndDescriptionAndUnreadableAnswersFail) {
    SignIn();
    // The injected code travels two ways: the failure callback gets it at once with a description
    // made from the call's name, and getError later gives the level that was injected with it.
    plugin->InjectFailure("queryBalance", 10006, ErrorLevelType::Warning);
    Payment::queryBalance(0, {}, KeepFailure());
    Frames(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 10006);
    EXPECT_EQ(failure->description, "injected failure of queryBalance");
    EXPECT_EQ(Payment::getError(10006).error_level, ErrorLevelType::Warning);

    failure.reset();
    bool succeeded = false;
    // Text that cannot be parsed must end in the failure callback. Were it taken as an empty
    // answer, it would pass for a balance of zero.
    plugin->ScriptAnswerText("queryBalance", "not json at all");
    Payment::queryBalance(
        0, [&](const Balance&) { succeeded = true; }, KeepFailure());
    Frames(1);
    EXPECT_FALSE(succeeded);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, QuentaGameLib::PaymentAnswer::UnreadableAnswer);
}

TEST_F(PaymentOperationsTest, AccountCallsWaitForInitialisationAndAuthorisation) {
    Payment::queryXuid({}, KeepFailure());
    // This authorisation comes before initialisation and has to leave no trace: after initialize
    // below, the query still fails with NotAuthorized.
    Payment::authorize("{}", {}, {});
    Frames(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, LocalPaymentPlugin::NotInitialized);

    Payment::initialize("app", "app-secret", {});
    failure.reset();
    Payment::queryXuid({}, KeepFailure());
    Frames(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, LocalPaymentPlugin::NotAuthorized);

    failure.reset();
    // The argument must be the text of a JSON object. A refused one leaves the device
    // unauthorised.
    Payment::authorize("not an object", {}, KeepFailure());
    Frames(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, LocalPaymentPlugin::BadArgument);
    EXPECT_FALSE(Payment::isAuthorized());

    SignIn();
    EXPECT_TRUE(Payment::isAuthorized());
    std::vector<std::string> xuids;
    Payment::queryXuid([&](const std::string& xuid) { xuids.push_back(xuid); }, {});
    Payment::queryXuid([&](const std::string& xuid) { xuids.push_back(xuid); }, {});
    Frames(1);
    ASSERT_EQ(xuids.size(), 2u);
    // regex_match has to cover the whole string, so the xuid is a plain decimal number without
    // sign, spaces or leading zero.
    EXPECT_TRUE(std::regex_match(xuids[0], std::regex("[1-9][0-9]*"))) << xuids[0];
    EXPECT_EQ(xuids[0], xuids[1]) << "one account, one xuid";

    Payment::resetAuthorization();
    EXPECT_FALSE(Payment::isAuthorized());
}

TEST_F(PaymentOperationsTest, ANewInstallGetsItsAccountAtItsFirstAuthorisation) {
    // On a new install, initialize alone leaves the UUID empty; the account comes with the answer
    // to authorize.
    plugin->SetNewInstall(true);
    Payment::initialize("app", "app-secret", {});
    EXPECT_EQ(Payment::getUUID(), "");
    Payment::authorize("{}", {}, {});
    Frames(1);
    EXPECT_FALSE(Payment::getUUID().empty());
    EXPECT_TRUE(Payment::isAuthorized());
}

TEST_F(PaymentOperationsTest, TokenRenewalClearsTheDeviceChange) {
    Payment::initialize("app", "app-secret", {});
    plugin->SetDeviceChanged(true);
    bool renewed = false;
    // Renewal works here without a prior authorisation. The flag is cleared by the answer, not by
    // the request, so it must still be set right after the call.
    Payment::updateUserToken([&] { renewed = true; }, {});
    EXPECT_TRUE(Payment::isDeviceChanged()) << "until the answer";
    Frames(1);
    EXPECT_TRUE(renewed);
    EXPECT_FALSE(Payment::isDeviceChanged());
}

TEST_F(PaymentOperationsTest, XuidWithRetriesAsksAgainWhileEmptyOrFailing) {
    SignIn();
    // Here retries counts the further attempts after the first, so 2 retries allow 3 queries, and
    // asked is that total. An empty xuid or code means that the matching callback must not be
    // called.
    struct Case {
        const char* name;
        std::function<void(LocalPaymentPlugin&)> script;
        std::int32_t retries;
        std::optional<std::string> xuid;
        std::optional<std::int32_t> code;
        std::size_t asked;
    };
    // When the attempts run out, the last answer decides the code: failures 1000 and then 10006
    // with one retry report 10006, while an empty xuid at the end reports XuidRetryLimit.
    const Case cases[] = {
        {"empty twice, then one",
         [](LocalPaymentPlugin& p) {
             p.ScriptAnswer("queryXuid", {{"x_uid", ""}});
             p.ScriptAnswer("queryXuid", {{"x_uid", ""}});
             p.ScriptAnswer("queryXuid", {{"x_uid", "4711"}});
         },
         3, "4711", std::nullopt, 3},
        {"a number sent as a number",
         [](LocalPaymentPlugin& p) {
             p.ScriptAnswer("queryXuid", {{"x_uid", 4712}});
         },
         3, "4712", std::nullopt, 1},
        {"empty every time",
         [](LocalPaymentPlugin& p) {
             for (int i = 0; i < 3; ++i) {
                 p.ScriptAnswer("queryXuid", {{"x_uid", ""}});
             }
         },
         2, std::nullopt, Payment::XuidRetryLimit, 3},
        {"failing every time",
         [](LocalPaymentPlugin& p) {
             p.InjectFailure("queryXuid", 1000, ErrorLevelType::Warning);
             p.InjectFailure("queryXuid", 10006, ErrorLevelType::Warning);
         },
         1, std::nullopt, 10006, 2},
        {"no retries",
         [](LocalPaymentPlugin& p) {
             p.ScriptAnswer("queryXuid", {{"x_uid", ""}});
         },
         0, std::nullopt, Payment::XuidRetryLimit, 1},
    };
    for (const Case& c : cases) {
        // CountOf runs on across the cases, so only the difference belongs to this one.
        const std::size_t before = plugin->CountOf("queryXuid");
        c.script(*plugin);
        failure.reset();
        std::optional<std::string> xuid;
        Payment::queryXUserIdWithRetry(
            c.retries, [&](const std::string& x) { xuid = x; }, KeepFailure());
        // The longest case asks three times, each time waiting for its answer. Six frames leave
        // room for that and would also bring out a query too many.
        Frames(6);
        EXPECT_EQ(xuid, c.xuid) << c.name;
        EXPECT_EQ(failure ? std::optional<std::int32_t>(failure->code) : std::nullopt, c.code) << c.name;
        EXPECT_EQ(plugin->CountOf("queryXuid") - before, c.asked) << c.name;
    }
}

// The call log names calls and outcomes; codes, passwords, tokens and ids stay out of it.
TEST_F(PaymentOperationsTest, TheCallLogKeepsSecretsOut) {
    TestSupport::LogCapture log;
    // The flag is reached through a static reference and switches the call log on. It is set back
    // further down, where the silence outside debug builds is checked.
    QuentaGameLib::QGLLog::isDebugBuild() = true;
    SignIn();
    std::string code;
    Payment::requestMigrationCode(0, [&](const std::string& c) { code = c; }, {});
    Frames(1);
    Payment::registerMigrationPassword("correct horse battery", {}, {});
    Frames(1);
    QuentaGameLib::MigrationCodeVerifyResult verified;
    Payment::verifyMigrationCode(code, "correct horse battery",
                                 [&](const QuentaGameLib::MigrationCodeVerifyResult& r) { verified = r; },
                                 {});
    Frames(1);
    // The text carries the real token but lacks its closing brace, so it cannot be parsed. This
    // tries the path where an error message might quote the raw answer and so put the token in the
    // log.
    plugin->ScriptAnswerText("requestMigration",
                             R"({"migration_token": ")" + verified.migration_token + "\"");
    Payment::requestMigration(verified, {}, {});
    Frames(1);

    // The code and the token must exist, and the log must hold the calls' lines, or finding no
    // secret below would prove nothing.
    ASSERT_FALSE(code.empty());
    ASSERT_FALSE(verified.migration_token.empty());
    EXPECT_GT(log.Count("[QGL] verifyMigrationCode answered"), 0u);
    EXPECT_GT(log.Count("[QGL] requestMigration failed with code 1001"), 0u) << "the unreadable answer";
    for (const std::string& secret : {code, std::string("correct horse battery"), verified.migration_token,
                                      verified.src_uuid, verified.src_x_uid}) {
        EXPECT_EQ(log.Count(secret), 0u) << secret;
    }

    QuentaGameLib::QGLLog::isDebugBuild() = false;
    const std::size_t lines = log.LineCount();
    Payment::queryXuid({}, {});
    Frames(1);
    EXPECT_EQ(log.LineCount(), lines) << "no call log outside debug builds";
}

}  // namespace
}  // namespace PlatformTests
