/*
 * Covers two steps in handling a payment error: sorting the service's code into a category with
 * advice and a reason, and acting on its level. Information calls the end callback silently, and a
 * warning shows a dialog and then ends or offers a retry. Errors and undefined levels log the
 * player out. The handler can be given the level, or just the code, in which case the service's
 * plugin supplies it. Dialogs answer inside the press, so the tests press buttons in order and
 * compare which callbacks ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "network/ClientAccountFixture.h"
#include "network/account/GameLibErrorClassification.h"
#include "network/wrapper/GameLibErrorHandler.h"

namespace NetworkTests {
namespace {

using Brevant::GameLib::GameLibErrorHandler;
using QuentaGameLib::ErrorLevelType;
using Solvane::GameLib::GameLibErrorCategory;
using Solvane::GameLib::GameLibErrorClassification;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Category = GameLibErrorCategory;
using C = GameLibErrorClassification;

class GameLibErrorHandlerTest : public ClientAccountFixture {
protected:
    // Makes a callback that leaves its name in the list, so one comparison shows both which
    // callbacks ran and in what order. Tests pass {} where no callback is offered.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    GameLibErrorHandler handler;
    std::vector<std::string> calls;
};

TEST(GameLibErrorClassificationTest, EveryServiceCodeLandsInItsKindWithItsAdvice) {
    struct Row {
        Category category;
        const char* instruction;
        std::initializer_list<std::int32_t> codes;
    };
    // Category and advice are not paired one to one: client and server errors share the fatal
    // advice, while code 1000 is retriable but has network advice of its own. The server row ends
    // with 0, 21, 99999 and -1, so even such numbers get a category.
    const Row rows[] = {
        {Category::ImplError,
         C::IMPL_ERROR,
         {2, 1002, 10002, 16001, 16002, 16005, 16006, 16008, 16009, 17000, 17001, 17212, 17213, 30001}},
        {Category::ValidationError, C::VALIDATION_ERROR, {1, 7003, 7004, 7012, 10001, 20001, 21001}},
        {Category::OldVersionAppError, C::OLD_VERSION_APP_ERROR, {3}},
        {Category::ClientError,
         C::FATAL_ERROR,
         {4, 5, 6, 7, 8, 9, 16, 1001, 2000, 2001, 7002, 10003, 10005, 17003, 17004, 17215, 17217, 17220}},
        {Category::ServerError,
         C::FATAL_ERROR,
         {17,    18,    3000,  3001,  5001,  5002,  6002,  7001,  7011,  8001,  8011,  8012,  8013,  8014,
          8021,  8022,  11001, 12001, 13001, 15001, 16004, 17002, 17005, 17201, 17202, 17210, 17211, 20002,
          21002, 26001, 26002, 27001, 28001, 28002, 30002, 30003, 31001, 32001, 0,     21,    99999, -1}},
        {Category::Retriable, C::RETRIABLE, {10, 11, 12, 19, 6001, 17006, 17007, 17100, 17200, 17214}},
        {Category::Retriable, C::NETWORK_ERROR, {1000}},
        {Category::Wait, C::WAIT, {13}},
        {Category::InvalidUser, C::INVALID_USER, {14, 10007}},
        {Category::Reboot, C::REBOOT, {15, 17219}},
        {Category::ResetAuth, C::RESET_AUTH, {20}},
        {Category::Maintenance, C::MAINTENANCE, {10006}},
        {Category::Reinstall, C::REINSTALL, {4001, 4002, 4003, 4004, 8015, 8016}},
        {Category::ExpireToken, C::EXPIRE_TOKEN, {7005, 7013, 8002, 8003, 8004}},
        {Category::RegionOutOfService, C::INVALID_REGION, {10004, 16007, 30004}},
    };
    for (const Row& row : rows) {
        for (std::int32_t code : row.codes) {
            const Solvane::GameLib::GameLibErrorModel model = C::GetPaymentErrorModel(code);
            EXPECT_EQ(model.category, row.category) << code;
            EXPECT_EQ(model.instruction, row.instruction) << code;
            EXPECT_EQ(model.system, Solvane::GameLib::GameLibSystem::Payment) << code;
            EXPECT_FALSE(model.reason.empty()) << code;
        }
    }
    // The plugin is shared by the whole process, so it is cleared here instead of being left to
    // later tests.
    QuentaGameLib::Payment::SetPlugin(nullptr);
}

TEST(GameLibErrorClassificationTest, ReasonsComeFromTheCommonTableThenThePaymentTable) {
    auto plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
    // Giving code 13 a level of its own makes it possible to see below that the level in the model
    // comes from the plugin.
    plugin->SetErrorLevel(13, ErrorLevelType::Warning);
    QuentaGameLib::Payment::SetPlugin(plugin);
    const struct {
        std::int32_t code;
        const char* reason;
    } cases[] = {
        {4, "signatureの値が不正である。"},
        {13, "5分以内に同じリクエストを送信した。"},
        {10006, "メンテナンス中。"},
        {20, "引継ぎ済みの端末である。"},
        {3000, "(iOSのみ)x_uid, x_app_idの取得失敗がリトライ回数上限に達した"},
        {7005, "同一migration_codeに対するパスワード失敗が規定回数に達して、migration_codeがロックされた"},
        {17100, "ユーザーが課金プロセスをキャンセルした"},
        {99999, C::UNKNOWN_REASON},
        {8011, C::UNKNOWN_REASON},
    };
    // A code can have a category and still lack a reason: 8011 is sorted as a server error above
    // but gets the unknown text here, like 99999.
    for (const auto& c : cases) {
        EXPECT_EQ(C::GetPaymentErrorModel(c.code).reason, c.reason) << c.code;
    }
    const auto model = C::GetPaymentErrorModel(13);
    EXPECT_EQ(model.paymentError.error_code, 13) << "the service's own record of the code";
    EXPECT_EQ(model.paymentError.error_level, ErrorLevelType::Warning);
    QuentaGameLib::Payment::SetPlugin(nullptr);
}

TEST_F(GameLibErrorHandlerTest, InformationEndsSilently) {
    // Both callbacks are offered and just the end one runs, so information does not lead to a
    // retry even for a retriable code.
    handler.OnFailure(ErrorLevelType::Info, 1000, Record("end"), Record("retry"));
    EXPECT_THAT(calls, ElementsAre("end"));
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(GameLibErrorHandlerTest, TheDialogShowsTheCodeWithItsDetail) {
    // Without a detail text the second line falls back to the code padded to five digits, so 123
    // reads GL_00123.
    const struct {
        std::int32_t code;
        const char* text;
    } cases[] = {
        {1000, "決済サービスでエラーが発生しました(1000)。\n通信環境の良い場所で再度お試しください。"},
        {4, "決済サービスでエラーが発生しました(4)。\n署名の確認に失敗しました。"},
        {17, "決済サービスの設定が見つかりません(17)。\nアプリの設定が見つかりません。"},
        {123, "決済サービスでエラーが発生しました(123)。\nGL_00123"},
    };
    for (const auto& c : cases) {
        handler.OnFailure(ErrorLevelType::Warning, c.code, {}, {});
        EXPECT_THAT(OpenDialogTexts(), ElementsAre(c.text)) << c.code;
        // The dialog is closed before the next code, because the check expects exactly one to be
        // open.
        OpenDialogs()[0]->BottomClose().Press();
        Frames(1);
    }
}

TEST_F(GameLibErrorHandlerTest, AWarningEndsOrOffersOneRetry) {
    // With no retry callback there is nothing to ask, so closing the dialog runs the end callback
    // directly.
    handler.OnFailure(ErrorLevelType::Warning, 1000, Record("end"), {});
    ASSERT_EQ(OpenDialogs().size(), 1u);
    EXPECT_TRUE(calls.empty()) << "not before the dialog closes";
    OpenDialogs()[0]->BottomClose().Press();
    EXPECT_THAT(calls, ElementsAre("end"));
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    calls.clear();
    handler.OnFailure(ErrorLevelType::Warning, 1000, Record("end"), Record("retry"));
    // Closing the first dialog now opens the question instead of ending. Yes runs the retry
    // callback, and the end callback stays unused.
    OpenDialogs()[0]->BottomClose().Press();
    ASSERT_THAT(OpenDialogTexts(), ElementsAre("リトライしますか？"));
    OpenDialogs()[0]->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("retry"));
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(GameLibErrorHandlerTest, DecliningTheRetryOrAnErrorLogsThePlayerOut) {
    const struct {
        const char* name;
        ErrorLevelType level;
        bool decline;
    } cases[] = {
        {"retry declined", ErrorLevelType::Warning, true},
        {"error", ErrorLevelType::Error, false},
        {"a level the service does not define", static_cast<ErrorLevelType>(7), false},
    };
    // The cases reach the same logout by different routes: the warning needs its retry declined
    // first, while the other levels go there as soon as the error dialog closes.
    for (const auto& c : cases) {
        calls.clear();
        // The logout of the previous case removed the session id, so it is set again; otherwise
        // the check at the end would prove nothing.
        Solvane::Http::DorroUserInfo::SetSessionId("session");
        handler.OnFailure(c.level, 1000, Record("end"), Record("retry"));
        OpenDialogs()[0]->BottomClose().Press();
        if (c.decline) {
            OpenDialogs()[0]->ButtonNo().Press();
        }
        ASSERT_THAT(OpenDialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。")) << c.name;
        // Neither callback runs on a logout, so a caller cannot count on hearing that its
        // operation ended.
        EXPECT_TRUE(calls.empty()) << c.name;
        OpenDialogs()[0]->BottomClose().Press();
        EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId()) << c.name;
        EXPECT_TRUE(until(InTitleScene)) << c.name;
    }
}

TEST_F(GameLibErrorHandlerTest, ByCodeTheServicesLevelDecides) {
    // The levels set here decide, not the category: 10006 is sorted as maintenance, yet as
    // information it ends without a dialog.
    plugin->SetErrorLevel(10006, ErrorLevelType::Info);
    plugin->SetErrorLevel(1000, ErrorLevelType::Warning);
    handler.OnFailure(10006, Record("end 10006"), {});
    EXPECT_THAT(calls, ElementsAre("end 10006"));
    handler.OnFailure(1000, Record("end 1000"), {});
    OpenDialogs()[0]->BottomClose().Press();
    // The list was not cleared, so it shows both ends in the order of the calls.
    EXPECT_THAT(calls, ElementsAre("end 10006", "end 1000"));
    // No level was set for code 4, so it is handled as an error and closing its dialog leads to
    // the logout notice.
    handler.OnFailure(4, Record("end 4"), {});
    OpenDialogs()[0]->BottomClose().Press();
    EXPECT_THAT(OpenDialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"))
        << "unknown levels are errors";
}

}  // namespace
}  // namespace NetworkTests
