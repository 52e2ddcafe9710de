#include "framework/payment/JewelRequest.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/GameLibErrorClassification.h"
#include "network/account/IGameLibErrorHandler.h"
#include "platform/quenta/Payment.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Core::Payment {

using Extensions::ActionExtension;

namespace {

// A balance is never below 0, whatever the service answers.
std::uint64_t jewelsOf(std::int32_t count) {
    return static_cast<std::uint64_t>(std::max(count, 0));
}

}  // namespace

void JewelRequest::GetBalance(std::function<void(const JewelCache&)> OnSuccess,
                              std::function<void(const Solvane::GameLib::GameLibErrorModel&)> onCancel) {
    UI::LoadingSign::SetEnable(true);
    QuentaGameLib::Payment::queryBalance(
        0,
        [OnSuccess](const QuentaGameLib::Balance& balance) {
            UI::LoadingSign::SetEnable(false);
            ActionExtension::SafeCall(OnSuccess, JewelCache{.Free = jewelsOf(balance.balance_free_gem),
                                                            .Charge = jewelsOf(balance.balance_charge_gem)});
        },
        [OnSuccess, onCancel](std::int32_t code, const std::string& /*description*/) {
            UI::LoadingSign::SetEnable(false);
            const auto error = Solvane::GameLib::GameLibErrorClassification::GetPaymentErrorModel(code);
            Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()->OnFailure(
                error, [onCancel, error] { ActionExtension::SafeCall(onCancel, error); },
                [OnSuccess, onCancel] { GetBalance(OnSuccess, onCancel); });
        });
}

}  // namespace Brevant::Core::Payment
