/*
 * Fires the handler's events one at a time and checks which callbacks ran, in which order, and
 * which dialog opened. The callbacks given to the fixture's handler each append a word to the
 * shared calls list, so an exact match also proves that nothing else ran. Title loads and login
 * retries follow from button presses, so the tests press the dialogs' buttons and then look at the
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "network/ClientAccountFixture.h"
#include "network/wrapper/GameLibLoginHandler.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Login::GameLibLoginHandler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameLibLoginHandlerTest : public ClientAccountFixture {
protected:
    void SetUp() override {
        ClientAccountFixture::SetUp();
        handler = std::make_shared<GameLibLoginHandler>([this] { calls.push_back("login success"); },
                                                        [this] { calls.push_back("login retry"); });
        // Both values are recorded, under different words, so a stray busy up would break the
        // exact matches.
        handler->SetConnectStatus([this](bool status) { calls.push_back(status ? "busy up" : "busy down"); });
    }

    std::shared_ptr<GameLibLoginHandler> handler;
    std::vector<std::string> calls;
};

TEST_F(GameLibLoginHandlerTest, FailuresShowTheirDialogAndEndOnTheTitle) {
    Solvane::Http::DorroResError error{"login", 52001, "", "ユーザーが見つかりません"};
    const struct {
        const char* name;
        std::function<void(GameLibLoginHandler&)> event;
        const char* text;
    } cases[] = {
        {"restoration failure", [](GameLibLoginHandler& h) { h.OnGameLibRestorationFailure(7, "x"); },
         "アカウントの再設定に失敗しました。タイトルに戻ります。"},
        {"service maintenance", [](GameLibLoginHandler& h) { h.OnGameLibServerMaintenance(); },
         "決済サービスはメンテナンス中です。"},
        {"invalid user", [](GameLibLoginHandler& h) { h.OnGameLibInvalidUser(); },
         "このアプリでは課金機能をご利用いただけません。"},
        {"migrated device", [](GameLibLoginHandler& h) { h.OnGameLibMigratedDevice(); },
         "このデータは別の端末に引き継がれています。"},
        {"banned", [](GameLibLoginHandler& h) { h.OnDorroBannedUser(); },
         "このアカウントはご利用いただけません。"},
        {"game server failure", [&](GameLibLoginHandler& h) { h.OnDorroLoginFailure(error, std::nullopt); },
         "ログインに失敗しました(52001)。\nユーザーが見つかりません"},
    };
    int titleLoads = 0;
    const int listener = Engine::SceneManager::AddSceneLoadedListener(
        [&](const std::string& name) { titleLoads += name == "SceneTitle" ? 1 : 0; });
    for (const auto& c : cases) {
        // The counter runs on over all the cases, so each one compares with the count just before
        // its event.
        const int loadsBefore = titleLoads;
        calls.clear();
        c.event(*handler);
        EXPECT_THAT(calls, ElementsAre("busy down")) << c.name;
        ASSERT_THAT(OpenDialogTexts(), ElementsAre(c.text)) << c.name;
        EXPECT_EQ(OpenDialogs()[0]->TitleText(), "") << c.name;
        // Three frames without a press show that the title waits for the player to close the
        // dialog.
        Frames(3);
        EXPECT_EQ(titleLoads, loadsBefore) << c.name;
        OpenDialogs()[0]->BottomClose().Press();
        // Waiting here also keeps the cases apart: the next one expects exactly one open dialog,
        // its own.
        EXPECT_TRUE(until([&] { return titleLoads == loadsBefore + 1; })) << c.name;
    }
    Engine::SceneManager::RemoveSceneLoadedListener(listener);
}

TEST_F(GameLibLoginHandlerTest, ServiceFailuresGetTheStandardDialogWithARetryOfTheLogin) {
    plugin->SetErrorLevel(1000, QuentaGameLib::ErrorLevelType::Warning);
    handler->OnGameLibLoginFailure(1000, "network");
    EXPECT_THAT(calls, ElementsAre("busy down"));
    ASSERT_THAT(
        OpenDialogTexts(),
        ElementsAre("決済サービスでエラーが発生しました(1000)。\n通信環境の良い場所で再度お試しください。"));
    // OpenDialogs() is read again for each press, so the yes button belongs to whichever dialog is
    // first in the list once the close has been handled.
    OpenDialogs()[0]->BottomClose().Press();
    OpenDialogs()[0]->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("busy down", "login retry"));
}

TEST_F(GameLibLoginHandlerTest, SuccessesAndTheDeviceChangeShowNothing) {
    bool confirmed = false;
    handler->OnGameLibRestrationRequired([&] { confirmed = true; });
    // No frame runs in between, so the handler must have called the function before it returned.
    EXPECT_TRUE(confirmed) << "the token is renewed without asking";
    handler->OnGameLibRestorationSuccess();
    handler->OnPaymentLoginSuccess();
    EXPECT_THAT(calls, ElementsAre("busy down")) << "the intermediate successes leave the busy count";
    handler->OnLoginSuccess();
    EXPECT_THAT(calls, ElementsAre("busy down", "busy down", "login success"));
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(GameLibLoginHandlerTest, WithoutABusyCountOrCompletionNothingBreaks) {
    // Both constructor callbacks are empty, SetConnectStatus is not called, and the confirmation
    // passed below is empty too. Calling an empty std::function throws std::bad_function_call, so
    // the handler has to test each one before use.
    GameLibLoginHandler bare({}, {});
    bare.OnLoginSuccess();
    bare.OnGameLibRestrationRequired({});
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

}  // namespace
}  // namespace NetworkTests
