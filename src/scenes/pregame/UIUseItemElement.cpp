/*
 * Fills one row with an item's name and its price, written as "×" and a number.
 */
#include "scenes/pregame/UIUseItemElement.h"

#include <string>

#include "foundation/defines/GameDefine.h"

namespace Brevant::App::PreGame {

void UIUseItemElement::Init(const PuzzleItem& puzzleItem) {
    textItemName->SetText(puzzleItem.Name());
    std::int32_t count = puzzleItem.PriceGold();
    if (puzzleItem.ConsumeTypePreferentially() == PuzzleItem::ConsumeType::Ticket) {
        // Only a ticket sets the icon; otherwise the sprite already there stays.
        imageResourceIcon->SetSprite(spriteTicket);
        count = Define::GameDefine::CountCousumePuzzleTicket;
    }
    textConsumeResourceCount->SetText("×" + std::to_string(count));
}

}  // namespace Brevant::App::PreGame
