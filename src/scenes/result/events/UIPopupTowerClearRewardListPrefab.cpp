/*
 * Fills one reward row from its data. The amount, target number and step icon are set alike for
 * both kinds of reward, then the row takes either the card path or the item path.
 */
#include "scenes/result/events/UIPopupTowerClearRewardListPrefab.h"

#include <string>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/result/PictureInto.h"
#include "storage/master/CardMasterTables.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::GameResult {

void UIPopupTowerClearRewardListPrefab::SetUI(const ClassData& data) {
    if (textItemNum) {
        textItemNum->SetText(std::to_string(data.itemNum));
    }
    if (textTaraget) {
        textTaraget->SetText(Localizer::LocalizeUtil::GetString("目標{0}", data.TargetNo));
    }
    // Without an icon the image keeps the sprite it already has.
    if (imageStep && data.spriteIcon) {
        imageStep->SetSprite(data.spriteIcon);
    }
    if (data.isCard) {
        if (transCard) {
            if (auto* face = UI::CardBasePrefab::Make(data.CardMstId, transCard->GetTransform())) {
                face->SetActiveLv(false);
            }
        }
        // An id the card table does not hold gives an empty name, so no earlier text stays on the
        // row.
        const auto card = Data::TypeMap::MasterData::CardMasterTables::Current().cards.GetSingleData(
            static_cast<std::int64_t>(data.CardMstId));
        if (textItemName) {
            textItemName->SetText(card ? card->cardName : std::string());
        }
        // A card row ends here, so imageItem is left untouched for it.
        return;
    }
    if (data.itemMst) {
        PictureInto(imageItem, UI::TextureType::ItemIcon, data.itemMst->itemMstId);
    }
    if (textItemName) {
        textItemName->SetText(data.itemMst ? data.itemMst->itemName : std::string());
    }
}

}  // namespace Brevant::Scenes::GameResult
