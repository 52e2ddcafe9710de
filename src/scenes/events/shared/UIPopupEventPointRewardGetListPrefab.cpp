/*
 * Fills one row of the point reward popup from its ClassData. Points, count, marks and the choice
 * of picture are set for every entry; then the row splits on isCard, a card taking its name from
 * the card master and an item bringing its own name and icon id.
 */
#include "scenes/events/shared/UIPopupEventPointRewardGetListPrefab.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/LongExtension.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

void showMark(const Engine::Ref<Engine::ImageWidget>& mark, bool shown) {
    if (mark) {
        mark->GetSceneObject()->SetActive(shown);
    }
}

// Gives an empty name when the master has no such card, so the caller's SetText also clears what
// the row showed for an earlier entry.
std::string rewardCardName(std::int32_t cardMstId) {
    using Data::TypeMap::MasterData::CardMstTable;
    const auto card = Core::Manager::MasterDBManager::Instance().Get<CardMstTable>().GetSingleData(std::int64_t{cardMstId});
    return card ? card->cardName : std::string();
}

}  // namespace

void UIPopupEventPointRewardGetListPrefab::SetUI(const ClassData& data) {
    using Extensions::LongExtension;
    if (textPointNum) {
        textPointNum->SetText(LongExtension::ToCammaSeparated(std::int64_t{data.EventPoint}) + "pt");
    }
    if (textItemNum) {
        textItemNum->SetText("×" + LongExtension::ToCammaSeparated(std::int64_t{data.RewardItemNum}));
    }
    showMark(imageGetIcon, data.IsGet);
    showMark(imageNowIcon, data.isNow);
    // Card and item picture are both switched on every call, because a row shown again may have
    // held the other kind before.
    if (transCard) {
        transCard->GetSceneObject()->SetActive(data.isCard);
    }
    if (imageItem) {
        imageItem->GetSceneObject()->SetActive(!data.isCard);
    }
    if (data.isCard) {
        UI::CardBasePrefab::MakeOrRefill(cardBase, data.RewardCardId, transCard);
        if (textItemName) {
            textItemName->SetText(rewardCardName(data.RewardCardId));
        }
        // A card ends here: the item name would overwrite the card's, and the item picture is
        // already hidden.
        return;
    }
    if (textItemName) {
        textItemName->SetText(data.EvenItemName);
    }
    if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.RewardItemId);
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
