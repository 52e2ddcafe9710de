/*
 * Fills the treasure panel, moves it in and out, and reveals its parts step by step. SetUI keeps a
 * copy of the data and builds one row object per item, and PlayAnim then runs a timed routine that
 * shows the title, the boxes and the items. The panel owns the row objects it made and destroys
 * them together with itself.
 */
#include "scenes/result/missions/UIMissionMusicTresure.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/LongExtension.h"
#include "scenes/result/missions/PopUpAnimStep.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {

using Scenes::GameResult::PopUpAnimStep;
using UI::SetActiveIfPresent;

void UIMissionMusicTresure::SetUI(const ClassData& data) {
    classData = data;
    SetTextIfPresent(textDeedBoxNum,
                     Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(data.DeedBoxNum)));
    // Must follow the assignment of classData, because the rows are built from that member and not
    // from the argument.
    SetUIEventPoint();
}

// Appends one row to the grid for each entry of classData.ItemLists, in list order. Without a row
// template no row is made, and the box count set by SetUI still stands.
void UIMissionMusicTresure::SetUIEventPoint() {
    if (!objItemListPrefab) {
        return;
    }
    for (const auto& item : classData.ItemLists) {
        Engine::SceneObject* made = objItemListPrefab->Instantiate(transItemGrid.Get());
        if (auto* row = made->GetComponent<UIMissionMusicTresureItemPrefab>()) {
            row->SetUI(item);
            rows.emplace_back(row);
        }
    }
}

void UIMissionMusicTresure::MoveIn(Action onFinish) {
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::In, std::move(onFinish));
}

void UIMissionMusicTresure::MoveOut(Action onFinish) {
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::Out, std::move(onFinish));
}

void UIMissionMusicTresure::PlayAnim(Action onRevealed) {
    StartRoutine(reveal(Engine::Ref<UIMissionMusicTresure>(this), std::move(onRevealed)));
}

Engine::Routine UIMissionMusicTresure::reveal(Engine::Ref<UIMissionMusicTresure> self, Action onRevealed) {
    co_yield Engine::WaitForSeconds{self->timeViewDelay};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objTitle, true);
    co_yield Engine::WaitForSeconds{self->timeViewWait};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objTresure, true);
    co_yield Engine::WaitForSeconds{self->timeViewWait};
    if (!self) {
        co_return;
    }
    // The items are revealed through the group's opacity, unlike the two steps before, which
    // switch objects on.
    if (self->objItem) {
        self->objItem->SetAlpha(1.0f);
    }
    if (onRevealed) {
        onRevealed();
    }
}

// A row may already be gone by now, so each reference is tested before its scene object is
// destroyed.
void UIMissionMusicTresure::OnDestroy() {
    for (const auto& row : rows) {
        if (row) {
            Engine::Destroy(row->GetSceneObject());
        }
    }
    rows.clear();
}

}  // namespace Brevant::UI::GameResult
