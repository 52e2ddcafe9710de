/*
 * Fills one high-score row: it writes the score, switches the two now marks together, then makes
 * one item row under the grid for each reward in the data.
 */
#include "scenes/pregame/shared/UIPopupScoreRewardListHighScorePrefab.h"

#include "foundation/extensions/LongExtension.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::App::PreGame {

using UI::SetActiveIfPresent;

void UIPopupScoreRewardListHighScorePrefab::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textScore,
                         Extensions::LongExtension::ToCammaSeparated(static_cast<std::uint64_t>(data.Score)));
    SetActiveIfPresent(objNow, data.isNow);
    SetActiveIfPresent(objNowBg, data.isNow);
    // Without an item template the score and marks are still set.
    if (!objItemPrefab) {
        return;
    }
    // Item rows are only added here, so each call appends a full set to the grid.
    for (const ItemData& item : data.itemListData) {
        Engine::SceneObject* made = objItemPrefab->Instantiate(transItemGrid.Get());
        if (auto* row = made->GetComponent<UI::UIPopupScoreRewardListHighScoreItemPrefab>()) {
            row->SetUI(item);
        }
    }
}

}  // namespace Brevant::App::PreGame
