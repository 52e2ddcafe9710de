/*
 * Drives one item button: its picture, its cost and the currency it would be paid with.
 * SetConsumeCost picks tickets first, then gold, then jewels, and stores the choice in the item,
 * where other code reads it. CheckSelectCost can move a selected item from jewels back to gold.
 * Init connects the press and loads the pictures, and Select swaps between the normal and the lit
 * sprite.
 */
#include "scenes/pregame/UIPuzzleItem.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleBoostItemTexture.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "scenes/pregame/CurrencyIcons.h"

namespace Brevant::App::PreGame {
namespace {

using ConsumeType = PuzzleItem::ConsumeType;

std::uint64_t playerGold() {
    return Core::Manager::DataManager::Instance().User().Gold;
}

}  // namespace

void UIPuzzleItem::Init(std::shared_ptr<PuzzleItem> item, Define::GameDefine::GameMode gameMode) {
    puzzleItem = std::move(item);
    Engine::Ref<UIPuzzleItem> self(this);
    imageButton->Clicked.Connect([self] {
        if (self) {
            self->OnClickItem();
        }
    });
    // A total of 0 prices the item on its own, as if nothing else were selected.
    SetConsumeCost(*puzzleItem, 0);
    // An item with id 0 is an empty slot: its picture is switched off and no textures are loaded.
    if (puzzleItem->Id() == 0) {
        image->Image()->SetEnabled(false);
        return;
    }
    image->ReplaceTexture(UI::TextureType::PuzzleBoostItem, puzzleItem->Id());
    if (const auto assets = Core::Manager::AssetManager::SharedInstance();
        assets && assets->PuzzleBoostItem()) {
        // The lit sprite is delivered through a callback, which tests the reference in case the
        // button is gone by then.
        assets->PuzzleBoostItem()->LoadOnSprite(puzzleItem->Id(),
                                                [self](const std::shared_ptr<Engine::Sprite>& sprite) {
                                                    if (self) {
                                                        self->clickOnSprite = sprite;
                                                    }
                                                });
    }
    imageButton->SetInteractable(puzzleItem->CheckUseItem(gameMode));
}

void UIPuzzleItem::Select(bool isSelect) {
    Engine::ImageWidget* picture = image->Image();
    if (isSelect) {
        // The normal sprite is stored once, at the first switch-on. Without the flag, a second
        // Select(true) would store the lit sprite as the normal one.
        if (!clickSpriteKept) {
            clickSprite = picture->GetSprite();
            clickSpriteKept = true;
        }
        picture->SetSprite(clickOnSprite);
    } else if (clickSpriteKept) {
        picture->SetSprite(clickSprite);
    }
    if (puzzleItem && puzzleItem->ConsumeTypePreferentially() == ConsumeType::Ticket) {
        // A selected item shows its tickets as if one were already spent: 3 held reads 2, and
        // switching it off shows 3 again.
        showCost(puzzleItem->TicketCount() - (isSelect ? 1 : 0));
    }
}

void UIPuzzleItem::SetConsumeCost(PuzzleItem& item, std::uint64_t totalGold) {
    allHideActivity();
    if (item.Category() == 0) {
        return;
    }
    if (item.ConsumeTypePreferentially() == ConsumeType::Ticket) {
        showCost(item.TicketCount());
        item.SetSelectTypePreferentially(ConsumeType::Ticket);
    } else {
        showCost(item.PriceGold());
        item.SetSelectTypePreferentially(ConsumeType::Gold);
        // Gold must cover this item and the given total together. With 1000 gold and a total of
        // 800, a 300 item turns to jewels, while a 200 item exactly fits and stays on gold.
        if (static_cast<std::uint64_t>(item.PriceGold()) + totalGold > playerGold()) {
            showCost(item.PriceJewel());
            item.SetSelectTypePreferentially(ConsumeType::Jewel);
        }
    }
    // Comes last because the icon depends on the payment type stored just above.
    showIcon(CurrencyIcons::Of(item, item.SelectTypePreferentially()));
}

bool UIPuzzleItem::CheckSelectCost(PuzzleItem& item, std::uint64_t totalGold) {
    if (item.Category() == 0) {
        allHideActivity();
        return false;
    }
    // True is returned just for a switch from jewels to gold. The test leaves out this item's own
    // price, so the caller follows up with SetConsumeCost, which includes it and also renews the
    // icon.
    if (item.SelectTypePreferentially() != ConsumeType::Jewel || playerGold() < totalGold) {
        return false;
    }
    showCost(item.PriceGold());
    item.SetSelectTypePreferentially(ConsumeType::Gold);
    return true;
}

void UIPuzzleItem::allHideActivity() {
    textCost->GetSceneObject()->SetActive(false);
    imageItemIconObj->SetActive(false);
}

void UIPuzzleItem::OnClickItem() {
    Extensions::ActionExtension::SafeCall(EventOnClickButton, puzzleItem);
}

void UIPuzzleItem::showCost(std::int64_t cost) {
    textCost->SetText(std::to_string(cost));
    textCost->GetSceneObject()->SetActive(true);
}

void UIPuzzleItem::showIcon(std::optional<std::int32_t> iconRow) {
    // Without an icon row the icon stays hidden, as allHideActivity left it.
    if (!iconRow) {
        return;
    }
    imageItemIconObj->SetActive(true);
    imageItemIcon->ReplaceTexture(UI::TextureType::ItemIcon, *iconRow);
}

}  // namespace Brevant::App::PreGame
