/*
 * Creates one row per unlocked voice in a routine, then sizes the popup to its contents at the end
 * of the frame.
 */
#include "scenes/result/shared/UIPopupMemberNewVoiceView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

void UIPopupMemberNewVoiceView::Init(std::vector<ClassData> rows) {
    StartRoutine(fill(Engine::Ref<UIPopupMemberNewVoiceView>(this), std::move(rows)));
}

// Both parameters are taken by value so that the coroutine's frame keeps them alive across the
// yield.
Engine::Routine UIPopupMemberNewVoiceView::fill(Engine::Ref<UIPopupMemberNewVoiceView> self,
                                                std::vector<ClassData> rows) {
    for (const ClassData& row : rows) {
        if (!self->objListPrefab) {
            break;
        }
        Engine::SceneObject* copy = self->objListPrefab->Instantiate(
            self->transGrid ? self->transGrid->GetTransform() : nullptr, true);
        if (auto* made = copy->GetComponent<UIPopupMemberNewVoiceListPrefab>()) {
            made->Init(row.MemberId, row.VoiceName);
            self->rowsMade.emplace_back(made);
        }
    }
    co_yield Engine::WaitForEndOfFrame{};
    // The view may have been destroyed during the wait, so self is checked again before use.
    if (self && self->popupInner) {
        self->popupInner->SetUIContentsSize();
    }
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
