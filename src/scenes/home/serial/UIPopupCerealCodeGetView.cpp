/*
 * Fills the reward popup from one ClassData: the name line first, then a picture whose kind
 * follows from the item category.
 */
#include "scenes/home/serial/UIPopupCerealCodeGetView.h"

#include <string>

#include "foundation/defines/ItemDefine.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/ItemIcon.h"

namespace Brevant::Scenes::Menu {
namespace {

using Category = Define::ItemDefine::ECategory;

// Two categories count as cards; the casts are needed because the reward carries its category as a
// plain integer.
bool isCard(std::int32_t category) {
    return category == static_cast<std::int32_t>(Category::RewardCard) ||
           category == static_cast<std::int32_t>(Category::GachaCard);
}

}  // namespace

void UIPopupCerealCodeGetView::SetUI(const ClassData& data) {
    if (textCardName) {
        // A CardName of "Potion" with a CardNum of 3 reads "Potion×3".
        textCardName->SetText(data.CardName + "×" + std::to_string(data.CardNum));
    }
    if (!transCard || data.CardMstId == 0) {
        return;
    }
    if (isCard(data.ItemCategory)) {
        UI::CardBasePrefab::Make(data.CardMstId, transCard.Get());
    } else {
        UI::ItemIcon::Make(data.CardMstId, data.CardNum, transCard.Get());
    }
}

}  // namespace Brevant::Scenes::Menu
