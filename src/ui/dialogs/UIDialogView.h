#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/controllers/IInitializeView.h"
#include "ui/controllers/UIBaseView.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI {

// Base of every popup view. Its enter and exit are those of its animators, each holding the entry and
// exit of group 0; a view without animators, as every headless view is, has entered or exited at once.
class UIDialogView : public UIBaseView, public IInitializeView {
public:
    // Ends when every animator has reported the end of its entry.
    void PlayEnter(Action onEnter) override;
    // Ends when the first animator reports its end; the others are not waited for.
    void PlayExit(Action onExit) override;

    // The view's touch checker, when it has one, follows the context's switch.
    void InitDisplay(UITouchCheck::Context& context) override;
    // The view's canvas, when it has one, takes the order and then comes in front of every canvas on
    // screen but the busy and download signs, which stay above every popup.
    void SetSortingOrder(int baseSortingOrder) override;

    std::vector<Engine::Ref<PopUpAnimeParameter>> popupAnimators;
};

}  // namespace Brevant::UI
