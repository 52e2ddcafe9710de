/*
 * Shows one reward as a row of text and picture. FillGrid makes a row per reward and passes each
 * to SetUI, which writes the texts and leaves the choice between card face and item icon to
 * showPicture. Widgets that are not set are skipped.
 */
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::UI {

void UIPopupScoreRewardListHighScoreItemPrefab::SetUI(const ClassData& data) {
    if (textItemNum) {
        textItemNum->SetText("×" + std::to_string(data.ItemNum));
    }
    if (textItemName) {
        textItemName->SetText(data.ItemName);
    }
    showPicture(data);
}

void UIPopupScoreRewardListHighScoreItemPrefab::FillGrid(const std::shared_ptr<Engine::Template>& rowTemplate,
                                                         Engine::Transform* grid,
                                                         const std::vector<ClassData>& rewards) {
    if (!rowTemplate || !grid) {
        return;
    }
    // Rows are added after those already in the grid; none are removed, so a second call appends.
    for (const ClassData& reward : rewards) {
        Engine::SceneObject* row = rowTemplate->Instantiate(grid);
        if (auto* prefab = row->GetComponent<UIPopupScoreRewardListHighScoreItemPrefab>()) {
            prefab->SetUI(reward);
        }
    }
}

void UIPopupScoreRewardListHighScoreItemPrefab::showPicture(const ClassData& data) {
    // The card id decides alone: with CardId 7 and ItemId 3 the card is shown and the item's icon
    // is not requested.
    const bool isCard = data.CardId > 0;
    if (imageItem) {
        imageItem->GetSceneObject()->SetActive(!isCard);
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(isCard);
    }
    if (isCard) {
        CardBasePrefab::MakeOrRefill(cardBase, data.CardId, transCard);
    } else if (imageItem) {
        imageItem->ReplaceTexture(TextureType::ItemIcon, data.ItemId);
    }
}

}  // namespace Brevant::UI
