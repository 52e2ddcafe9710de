#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/tweeners/UITweenerPopup.h"

namespace Brevant::UI {

// The view of a popup that closes with a popup tweener.
class UIPopupBaseView : public UIDialogView {
public:
    // Takes the tweener on the view's own object when none was set.
    virtual void Init();
    // Plays the tweener's close over the view's opacity group and then onFinish; without a tweener or
    // a group there is nothing to play and onFinish runs at once.
    void Close(std::function<void()> onFinish);

    Engine::Ref<UITweenerPopup> tweener;
};

}  // namespace Brevant::UI
