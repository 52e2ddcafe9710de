/*
 * Hands the filler to the rows under the list, which has to happen before the list starts
 * numbering them.
 */
#include "scenes/events/ranking/UIEventTowerRankingView.h"

#include "engine/scene/SceneObject.h"
#include "scenes/events/ranking/UIEventTowerRankingListElement.h"

namespace Brevant::Scenes::Events::Ranking {

void UIEventTowerRankingView::InitScroll(UI::CommonUIList& list, const Filler& filler) {
    commonUIList = &list;
    for (auto* row : list.GetSceneObject()->GetComponentsInChildren<UIEventTowerRankingListElement>(true)) {
        // Each row holds its own copy; a row created after this call has none.
        row->OnUpdateNumber = filler;
    }
}

}  // namespace Brevant::Scenes::Events::Ranking
