/*
 * Makes a row for each card that has a passive skill, then sizes the grid to the rows and stacks
 * them from the top. Rows are placed in a second pass, because their positions depend on the total
 * height.
 */
#include "scenes/cards/shared/UIPopupCardSkillListView.h"

#include <algorithm>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/UIPopupCardSkillListPrefab.h"

namespace Brevant::Scenes::Cards {

void UIPopupCardSkillListView::SetList(const App::ClientData::UserCardList& cards) {
    std::vector<UIPopupCardSkillListPrefab*> rows;
    for (const auto& card : cards) {
        // Skipped cards leave no gap, since the positions below count rows and not cards.
        if (!card || !card->cardPassiveSkillMst || !transGrid || !objListPrefab) {
            continue;
        }
        Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
        if (auto* row = made ? made->GetComponent<UIPopupCardSkillListPrefab>() : nullptr) {
            row->SetUI(card->cardPassiveSkillMst);
            rows.push_back(row);
        }
    }
    if (objTextNull) {
        objTextNull->SetActive(rows.empty());
    }
    if (!transGrid) {
        return;
    }
    // Counts at least one row, so that the empty-list mark keeps its room.
    const float height = rowHeight * static_cast<float>(std::max<std::size_t>(rows.size(), 1));
    Engine::LayoutRect* grid = Engine::LayoutRect::Ensure(transGrid->GetSceneObject());
    grid->SetSizeDelta({grid->SizeDelta().x, height});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Positions are row centres measured from the grid's middle: three rows of 104 make a
        // height of 312 and sit at 104, 0 and -104.
        Engine::LayoutRect::Ensure(rows[i]->GetSceneObject())
            ->SetAnchoredPosition({0.0f, height / 2.0f - rowHeight * (static_cast<float>(i) + 0.5f)});
    }
}

}  // namespace Brevant::Scenes::Cards
