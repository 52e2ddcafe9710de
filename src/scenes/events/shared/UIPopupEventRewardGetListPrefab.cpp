/*
 * Fills one row of the mission reward popup, treating a reward with a card id above 0 as a card
 * and any other as an item. The unused picture's holder is hidden, and only the used one is
 * loaded.
 */
#include "scenes/events/shared/UIPopupEventRewardGetListPrefab.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Events {

void UIPopupEventRewardGetListPrefab::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textComment, data.itemName + "  ×" + std::to_string(data.itemNum));
    UI::SetTextIfPresent(textMission, Localizer::LocalizeUtil::GetString("PreGame_0025", data.missionNo));
    const bool isCard = data.cardId > 0;
    if (transItemParent) {
        // The icon lies inside this parent in the row's template, so it disappears along with it.
        transItemParent->GetSceneObject()->SetActive(!isCard);
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(isCard);
    }
    if (isCard) {
        UI::CardBasePrefab::MakeOrRefill(cardBase, data.cardId, transCard);
    } else if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.itemId);
    }
}

}  // namespace Brevant::Scenes::Events
