/*
 * Fills the purchase confirmation from the cost and box sizes it is handed and from the player's
 * current balances. SetUI first has the player data split the cost into the paid and the free
 * balance left afterwards, then writes both sides of each pair. A text or group that is not set is
 * skipped, so a template may leave some out.
 */
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Cards {
namespace {

template <class Number>
void show(const Engine::Ref<Engine::TextWidget>& text, Number value) {
    if (text) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(value));
    }
}

void showWhen(const Engine::Ref<Engine::SceneObject>& group, bool shown) {
    if (group) {
        group->SetActive(shown);
    }
}

}  // namespace

void UIPopupCardMaxLimitterConfirmationView::SetUI(const ClassData& data) {
    const auto& user = Core::Manager::DataManager::Instance().User();
    std::uint64_t paidAfter = 0;
    std::uint64_t freeAfter = 0;
    user.EstimateJewelUsedValue(data.JewelNeed, paidAfter, freeAfter);
    show(textNeedJewel, static_cast<std::int64_t>(data.JewelNeed));
    show(textHaveJewel, user.JewelTotal());
    show(textFreeBefore, user.JewelFree());
    show(textFeeAfter, freeAfter);
    // Compared with the balance now: 300 free before and 300 after hides the free group, while 300
    // and 120 shows it.
    showWhen(freeRoot, freeAfter != user.JewelFree());
    show(textChargeBefore, user.Jewel());
    show(textChargeAfter, paidAfter);
    showWhen(chargeRoot, paidAfter != user.Jewel());
    show(textCardBefore, static_cast<std::int64_t>(data.CardBefore));
    show(textCardAfter, static_cast<std::int64_t>(data.CardAfter));
}

}  // namespace Brevant::Scenes::Cards
