#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI {

// Base of every popup view. A view's enter and exit are the animations its template carries; a view
// that carries none, as every headless view does, has entered or exited at once.
class UIDialogView : public Engine::Component {
public:
    virtual void PlayEnter(const std::function<void()>& onEnter);
    virtual void PlayExit(const std::function<void()>& onExit);

    // The view's touch checker, when it has one, follows the context's switch.
    virtual void InitDisplay(UITouchCheck::Context& context);
    // The view's canvas, when it has one, takes the order and then comes in front of every canvas on
    // screen but the busy and download signs, which stay above every popup.
    virtual void SetSortingOrder(int baseSortingOrder);
};

}  // namespace Brevant::UI
