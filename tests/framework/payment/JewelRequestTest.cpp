/*
 * Asks JewelRequest for the jewel balance against a scripted payment plugin and steps frames until
 * a callback has run. getBalance() files a success in balance and an abandoned request in givenUp,
 * so a test waits for one and can check that the other stayed empty. Scripts, injected failures
 * and error levels are set before the request goes out. The last test also reads the shop's
 * balance manager, which shares the fetched balance.
 */
#include "framework/payment/JewelRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/PaymentAnswer.h"
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/widgets/LoadingSign.h"

namespace {
namespace JewelRequestTests {

using Brevant::Core::Payment::JewelRequest;
using Brevant::UI::LoadingSign;
using QuentaGameLib::ErrorLevelType;

// The busy sign as the start-up makes it, the payment stand-in, and the game's payment error dialog.
class JewelRequestTest : public TestSupport::EngineFixture {
protected:
    // The sign has to be instantiated before Init() can be called on its instance. Plugin and
    // error handler are in place before a test sends its first request.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
        LoadingSign::Instance()->Init();
        // The fixture keeps its own pointer to the plugin it hands to Payment, so a test can
        // script answers and count calls through it later.
        payment = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(payment);
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(
            std::make_shared<Brevant::GameLib::GameLibErrorHandler>());
    }

    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment;
    std::optional<JewelRequest::JewelCache> balance;
    std::optional<Solvane::GameLib::GameLibErrorModel> givenUp;

    // Both callbacks write to the fixture in a later frame, so a request should have ended before
    // the test does.
    void getBalance() {
        JewelRequest::GetBalance([this](const auto& cache) { balance = cache; },
                                 [this](const auto& error) { givenUp = error; });
    }
};

TEST_F(JewelRequestTest, TheBusySignShowsWhileTheBalanceIsAsked) {
    // 2147483647 is the largest signed 32-bit value. Adding the 12 free gems gives 2147483659,
    // which a signed 32-bit sum cannot hold, so Total() has to add in a wider or unsigned type.
    payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 12}, {"balance_charge_gem", 2147483647}});
    getBalance();
    // The sign comes on within the call, before the first frame.
    EXPECT_TRUE(LoadingSign::IsEnabled());
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return balance.has_value(); }));
    EXPECT_EQ(balance->Free, 12u);
    EXPECT_EQ(balance->Charge, 2147483647u);
    EXPECT_EQ(balance->Total(), 2147483659u) << "the total does not wrap at 32 bits";
    // The sign may go some frames after the callback, so its end is waited for rather than checked
    // at once.
    EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !LoadingSign::IsEnabled(); }));
}

TEST_F(JewelRequestTest, ANegativeCountIsAFailedQueryNeverAWrappedBalance) {
    // Negative free, negative paid, and the lowest int. Converted to unsigned 32 bits, -1 would
    // read as 4294967295 gems. The lowest int is written as a subtraction because the literal
    // 2147483648 does not fit an int.
    const struct {
        int free;
        int charge;
    } answers[] = {{-1, 10}, {10, -3}, {-2147483647 - 1, 0}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(testing::Message() << answer.free << " free, " << answer.charge << " paid");
        // Without the resets the previous row's error would satisfy the wait below before this
        // row's answer arrived.
        balance.reset();
        givenUp.reset();
        // At information level the error handling ends without offering a retry, so givenUp is set
        // with no dialog to answer.
        payment->SetErrorLevel(QuentaGameLib::PaymentAnswer::UnreadableAnswer, ErrorLevelType::Info);
        payment->ScriptAnswer("queryBalance",
                              {{"balance_free_gem", answer.free}, {"balance_charge_gem", answer.charge}});
        getBalance();
        ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return givenUp.has_value(); }));
        EXPECT_EQ(givenUp->paymentError.error_code, QuentaGameLib::PaymentAnswer::UnreadableAnswer);
        EXPECT_FALSE(balance);
        EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !LoadingSign::IsEnabled(); }));
    }
}

TEST_F(JewelRequestTest, AFailureTheErrorHandlingEndsHandsTheErrorToTheCaller) {
    payment->InjectFailure("queryBalance", 7001, ErrorLevelType::Info);
    getBalance();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return givenUp.has_value(); }));
    // The service's code 7001 reaches the caller unchanged.
    EXPECT_EQ(givenUp->paymentError.error_code, 7001);
    EXPECT_FALSE(balance);
    EXPECT_EQ(payment->CountOf("queryBalance"), 1u) << "an information-level failure offers no retry";
    EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !LoadingSign::IsEnabled(); }));
}

TEST_F(JewelRequestTest, EachRequestAsksTheServiceForEveryDayAndKeepsTheAnswerForTheShop) {
    QuentaGameLib::Payment::initialize("app", "app-secret", {});
    QuentaGameLib::Payment::authorize("{}", {}, {});
    // Authorization finishes over several frames and is waited for before the first query.
    TestSupport::StepFramesUntil([&] { return payment->isAuthorized(); });
    payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 5}, {"balance_charge_gem", 7}});
    getBalance();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return balance.has_value(); }));
    // Emptied so that the second wait can be met only by the second answer; the first would end it
    // at once.
    balance.reset();
    getBalance();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return balance.has_value(); }));
    EXPECT_EQ(payment->CountOf("queryBalance"), 2u) << "a kept balance is never the jewel sync's answer";
    for (const Platform::NativeCall& call : payment->Calls()) {
        if (call.method == "queryBalance") {
            // Compares the whole argument list: exactly one argument, the text "-1".
            EXPECT_EQ(call.arguments, std::vector<std::string>{"-1"});
        }
    }

    std::optional<QuentaGameLib::Balance> kept;
    Solvane::Purchase::PurchaseGameLibBalanceManager::QueryBalance([&](const auto& answer) { kept = answer; },
                                                                   {});
    // No frame is stepped between the call and this check, so the manager answers at once from
    // what it holds. The unchanged count of 2 below confirms that it sent no third query.
    ASSERT_TRUE(kept) << "the shop's balance manager holds what the sync fetched";
    // The kept count is widened to 64 bits so that both sides compare as unsigned values.
    EXPECT_EQ(static_cast<std::uint64_t>(kept->balance_free_gem), balance->Free);
    EXPECT_EQ(payment->CountOf("queryBalance"), 2u);
}

}  // namespace JewelRequestTests
}  // namespace
