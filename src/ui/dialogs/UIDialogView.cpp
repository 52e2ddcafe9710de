/*
 * Runs a popup's entry and exit over its animators and reports the end of each through one
 * callback. Both directions first drop animators that no longer exist and call back at once when
 * none is left. The entry counts the ends of the animators, while the exit listens to the first
 * one only. The remaining methods pass the touch context and the draw order to components on the
 * view's own object.
 */
#include "ui/dialogs/UIDialogView.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/objects/CanvasExtension.h"

namespace Brevant::UI {

using AnimType = PopUpAnimeParameter::AnimType;

void UIDialogView::PlayEnter(Action onEnter) {
    // Dead references must go before the total is taken: they would never report an end, and the
    // count would stay short of the total.
    std::erase_if(popupAnimators, [](const Engine::Ref<PopUpAnimeParameter>& animator) { return !animator; });
    if (popupAnimators.empty()) {
        Extensions::ActionExtension::SafeCall(onEnter);
        return;
    }
    // An animator keeps its end action, so a later end of any animator counts again.
    auto ended = std::make_shared<std::size_t>(0);
    // The counter and the action are shared, so the end actions of the animators work on one count
    // and one callback.
    auto onAll = std::make_shared<Action>(std::move(onEnter));
    const std::size_t total = popupAnimators.size();
    for (const Engine::Ref<PopUpAnimeParameter>& animator : popupAnimators) {
        animator->StartAnim(AnimType::In, 0);
        animator->SetOnEnd([ended, onAll, total] {
            // Equality makes the callback run once. With three animators the ends count 1, 2, 3
            // and the third one calls; a later end makes it 4 and matches nothing.
            if (++*ended == total) {
                Extensions::ActionExtension::SafeCall(*onAll);
            }
        });
    }
}

void UIDialogView::PlayExit(Action onExit) {
    std::erase_if(popupAnimators, [](const Engine::Ref<PopUpAnimeParameter>& animator) { return !animator; });
    if (popupAnimators.empty()) {
        Extensions::ActionExtension::SafeCall(onExit);
        return;
    }
    // This replaces the entry's counter on the first animator and is set before any animator
    // starts, so that even an immediate end is heard. The others keep the entry's counter, which
    // is already at its total once the entry has completed.
    popupAnimators.front()->SetOnEnd(std::move(onExit));
    for (const Engine::Ref<PopUpAnimeParameter>& animator : popupAnimators) {
        animator->StartAnim(AnimType::Out, 0);
    }
}

void UIDialogView::InitDisplay(UITouchCheck::Context& context) {
    if (auto* checker = GetSceneObject()->GetComponent<UITouchCheck>()) {
        context.Entry(*checker);
    }
}

void UIDialogView::SetSortingOrder(int baseSortingOrder) {
    auto* canvas = GetSceneObject()->GetComponent<Engine::Canvas>();
    if (!canvas) {
        return;
    }
    canvas->SetSortingOrder(baseSortingOrder);
    // This has to follow the plain SetSortingOrder, which would otherwise overwrite the order
    // given here.
    Extensions::Objects::CanvasExtension::ToFront(
        *canvas, {static_cast<int>(Define::UIDefine::Priority::Connencting)});
}

}  // namespace Brevant::UI
