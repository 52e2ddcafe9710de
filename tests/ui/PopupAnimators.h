#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace UITests {

// An animator on a child of the view whose entry and exit in group 0 each move it for `seconds`, listed
// among the view's popup animators.
inline Brevant::UI::PopUpAnimeParameter* AddAnimator(Brevant::UI::UIDialogView& view, float seconds,
                                                     Engine::SceneObject* on = nullptr) {
    using Data = Brevant::Common::PopUp::PopUpAnimData;
    if (!on) {
        on = Engine::SceneObject::Create("Animated", view.GetTransform());
    }
    auto* animator = on->AddComponent<Brevant::UI::PopUpAnimeParameter>();
    Data::Tween::Postion move;
    move.Duration = seconds;
    move.EaseType = Engine::Ease::Linear;
    move.From = {0.0f, -100.0f};
    move.To = {0.0f, 0.0f};
    animator->AnimData.EntryPosition.push_back(move);
    std::swap(move.From, move.To);
    animator->AnimData.ExitPosition.push_back(move);
    view.popupAnimators.emplace_back(animator);
    return animator;
}

}  // namespace UITests
