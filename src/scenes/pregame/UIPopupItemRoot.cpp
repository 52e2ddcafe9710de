/*
 * Shows one item's picture, the icon of its currency and its price in that currency.
 */
#include "scenes/pregame/UIPopupItemRoot.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "scenes/pregame/CurrencyIcons.h"

namespace Brevant::App::PreGame {

void UIPopupItemRoot::Init(const PuzzleItem& item, PuzzleItem::ConsumeType type) {
    using ConsumeType = PuzzleItem::ConsumeType;
    GetSceneObject()->SetActive(true);
    itemImage->ReplaceTexture(UI::TextureType::PuzzleBoostItem, item.Id());
    // The icon follows the item's own selected type while the number follows the type argument, so
    // callers must pass matching values. Without an icon row the currency picture keeps its
    // current texture.
    if (const auto icon = CurrencyIcons::Of(item, item.SelectTypePreferentially())) {
        consumeItemImage->ReplaceTexture(UI::TextureType::ItemIcon, *icon);
    }
    switch (type) {
        case ConsumeType::Gold:
            consumeNumText->SetText(std::to_string(item.PriceGold()));
            break;
        case ConsumeType::Jewel:
            consumeNumText->SetText(std::to_string(item.PriceJewel()));
            break;
        case ConsumeType::Ticket:
            consumeNumText->SetText("x" + std::to_string(PuzzleItem::PriceTicket()));
            break;
    }
}

}  // namespace Brevant::App::PreGame
