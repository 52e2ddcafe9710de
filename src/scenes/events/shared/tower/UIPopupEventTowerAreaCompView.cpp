/*
 * Fills the area-complete popup from the paid item's name, count and id, skipping parts that are
 * not linked.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompView.h"

#include "foundation/text/LocalizeUtil.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventTowerAreaCompView::SetUI(const ClassData& data, bool isOpenHard) {
    if (textItemName) {
        textItemName->SetText(Localizer::LocalizeUtil::GetString("EventResult_0001", data.ItemName, data.ItemNum));
    }
    if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.ItemMstId);
    }
    if (textAddMission) {
        // Set either way, so false also hides a note that was showing.
        textAddMission->SetEnabled(isOpenHard);
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
