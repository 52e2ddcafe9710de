#include "framework/payment/JewelRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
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
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
        LoadingSign::Instance()->Init();
        payment = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(payment);
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(
            std::make_shared<Brevant::GameLib::GameLibErrorHandler>());
    }

    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment;
    std::optional<JewelRequest::JewelCache> balance;
    std::optional<Solvane::GameLib::GameLibErrorModel> givenUp;

    void getBalance() {
        JewelRequest::GetBalance([this](const auto& cache) { balance = cache; },
                                 [this](const auto& error) { givenUp = error; });
    }
};

TEST_F(JewelRequestTest, TheBusySignShowsWhileTheBalanceIsAsked) {
    payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 12}, {"balance_charge_gem", -3}});
    getBalance();
    EXPECT_TRUE(LoadingSign::IsEnabled());
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return balance.has_value(); }));
    EXPECT_EQ(balance->Free, 12u);
    EXPECT_EQ(balance->Charge, 0u) << "a negative balance is no balance";
    EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !LoadingSign::IsEnabled(); }));
}

TEST_F(JewelRequestTest, AFailureTheErrorHandlingEndsHandsTheErrorToTheCaller) {
    payment->InjectFailure("queryBalance", 7001, ErrorLevelType::Info);
    getBalance();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return givenUp.has_value(); }));
    EXPECT_EQ(givenUp->paymentError.error_code, 7001);
    EXPECT_FALSE(balance);
    EXPECT_EQ(payment->CountOf("queryBalance"), 1u) << "an information-level failure offers no retry";
    EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !LoadingSign::IsEnabled(); }));
}

}  // namespace JewelRequestTests
}  // namespace
