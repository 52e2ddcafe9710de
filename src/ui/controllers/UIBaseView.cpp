/*
 * Plays a view's enter and exit through one overridable routine that ends by calling back.
 */
#include "ui/controllers/UIBaseView.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void UIBaseView::PlayEnter(Action onEnd) {
    StartRoutine(procAnimation(true, std::move(onEnd)));
}

void UIBaseView::PlayExit(Action onEnd) {
    StartRoutine(procAnimation(false, std::move(onEnd)));
}

Engine::Routine UIBaseView::procAnimation(bool /*isEnter*/, Action onEnd) {
    // The wait keeps `onEnd` from running inside the `PlayEnter` or `PlayExit` call that started
    // it.
    co_yield nullptr;
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace Brevant::UI
