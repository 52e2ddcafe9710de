/*
 * Runs one heart exchange from request to message. BeginExchange locks touch and sends the
 * request; a good answer updates the hearts and goes on to syncJewel, while a refusal or an error
 * goes to refuse. The failing paths finish in end, which unlocks the model for another attempt.
 * Callbacks hold the model weakly, so a late answer does not keep it alive.
 */
#include "scenes/shop/heart/UIPopupHeartShopConfirmModel.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::HeartShop {
namespace {

using Data::Service::HeartShop::HeartShopService;
using Localizer::LocalizeUtil;
using Response = Data::TypeMap::HeartShop::HeartExchangeRes;

App::ClientData::User& user() {
    return Core::Manager::DataManager::Instance().User();
}

}  // namespace

void UIPopupHeartShopConfirmModel::BeginExchange(std::int32_t itemTag, Action OnEnd) {
    // A second call while one runs is dropped, and its OnEnd is never called.
    if (exchanging) {
        return;
    }
    exchanging = true;
    SetTouchEnable(false);
    const std::weak_ptr<UIPopupHeartShopConfirmModel> weak = weak_from_this();
    HeartShopService::HeartExchange(
        HeartShopService::ShopType::Heart, itemTag,
        [weak, OnEnd = std::move(OnEnd)](const std::optional<Response>& answer) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            // No answer at all and an answer with a false result are treated alike: nothing is
            // applied to the user.
            if (!answer || !answer->changeShopTargetItem.result) {
                self->refuse(LocalizeUtil::GetString(RefusedKey));
                return;
            }
            const auto& player = answer->changeShopTargetItem.userData;
            // Applied before the balance is read, so a failed read does not lose the hearts
            // already given.
            user().UpdateStamina(player.actionNormal, player.actionNormalTime);
            self->syncJewel(OnEnd);
        },
        [weak](const Solvane::Http::DorroResError& error, const std::optional<Response>&) {
            if (const auto self = weak.lock()) {
                self->refuse(error.reason);
            }
        });
}

void UIPopupHeartShopConfirmModel::syncJewel(Action OnEnd) {
    UI::LoadingSign::SetEnable(true);
    const std::weak_ptr<UIPopupHeartShopConfirmModel> weak = weak_from_this();
    user().SyncJewel(
        [OnEnd = std::move(OnEnd)] {
            // The sign is switched off without asking for the model, since it would otherwise stay
            // on if the popup had gone during the read.
            UI::LoadingSign::SetEnable(false);
            // This path does not call end: exchanging stays true, so the model takes no further
            // exchange while OnEnd closes the confirmation.
            UI::UIDialogOk::Open(LocalizeUtil::GetString(DoneKey), [OnEnd] { Extensions::ActionExtension::SafeCall(OnEnd); });
        },
        [weak] {
            // The hearts stand; the player may leave with No.
            UI::LoadingSign::SetEnable(false);
            if (const auto self = weak.lock()) {
                self->end();
            }
        });
}

void UIPopupHeartShopConfirmModel::refuse(const std::string& reason) {
    const std::weak_ptr<UIPopupHeartShopConfirmModel> weak = weak_from_this();
    // Touch returns only when the message is closed, so Yes cannot be pressed again beneath it.
    UI::UIDialogOk::Open(reason, [weak] {
        if (const auto self = weak.lock()) {
            self->end();
        }
    });
}

void UIPopupHeartShopConfirmModel::end() {
    exchanging = false;
    SetTouchEnable(true);
}

}  // namespace Brevant::Scenes::HeartShop
