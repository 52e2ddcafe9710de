/*
 * Writes the price, the jewels held and the balances before and after the purchase into the
 * confirmation. The amounts after it are the user's own estimate; nothing is spent here.
 */
#include "scenes/shop/heart/UIPopupHeartShopConfirmView.h"

#include <algorithm>

#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"
#include "player/User.h"

namespace Brevant::Scenes::HeartShop {
namespace {

void show(const Engine::Ref<Engine::TextWidget>& text, std::uint64_t amount) {
    if (text) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(amount));
    }
}

void area(const Engine::Ref<Engine::SceneObject>& root, const Engine::Ref<Engine::TextWidget>& prev,
          const Engine::Ref<Engine::TextWidget>& next, std::uint64_t now, std::uint64_t after) {
    if (root) {
        // Equal amounts, such as 300 and 300, hide the area; its texts are still written.
        root->SetActive(now != after);
    }
    show(prev, now);
    show(next, after);
}

}  // namespace

void UIPopupHeartShopConfirmView::SetUI(std::int32_t price) {
    const App::ClientData::User& user = Core::Manager::DataManager::Instance().User();
    // A negative price shows as 0; cast directly, -1 would become 18446744073709551615.
    show(requireText, static_cast<std::uint64_t>(std::max(price, 0)));
    show(pocketMoneyText, user.JewelTotal());
    std::uint64_t chargeAfter = 0;
    std::uint64_t freeAfter = 0;
    // The paid result comes before the free one, the reverse of the order in which the areas are
    // filled.
    user.EstimateJewelUsedValue(price, chargeAfter, freeAfter);
    area(freeRoot, prevFreeText, nextFreeText, user.JewelFree(), freeAfter);
    area(chargeRoot, prevChargeText, nextChargeText, user.Jewel(), chargeAfter);
}

}  // namespace Brevant::Scenes::HeartShop
