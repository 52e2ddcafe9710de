/*
 * Fills one step row of the popup, showing its reward either as an item picture or as a card face.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetListPrefab.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventTowerClearTargetListPrefab::SetUI(const ClassData& data) {
    // Without a step sprite the image keeps the look its template gave it.
    if (imageEventIcon && data.EventProgressIcon) {
        imageEventIcon->SetSprite(data.EventProgressIcon);
    }
    if (textSign) {
        textSign->SetText(Localizer::LocalizeUtil::GetString("目標{0}", data.TargetNo));
    }
    if (textDescription) {
        textDescription->SetText(data.Description);
    }
    if (textItemNum) {
        textItemNum->SetText(std::to_string(data.itemNum));
    }
    if (imageGetIcon) {
        imageGetIcon->GetSceneObject()->SetActive(data.IsGet);
    }
    if (imageItem) {
        imageItem->GetSceneObject()->SetActive(!data.isCard);
    }
    // An item reward ends here, so the code below runs for cards only and need not test isCard
    // again.
    if (!data.isCard) {
        if (imageItem) {
            imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.ItemId);
        }
        return;
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(true);
        // The card is made under transCard, and its level display is turned off only if Make
        // returned one.
        if (UI::CardBasePrefab* face = UI::CardBasePrefab::Make(data.CardMstId, transCard)) {
            face->SetActiveLv(false);
        }
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
