#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "foundation/records/EnumNames.h"

namespace Brevant::UI {

// A button. One that takes the back key is pressed by it when it is the front-most such button: the
// last active one in hierarchy order, as later parts are drawn over earlier ones.
class UIButton : public Engine::Component {
public:
    enum class BackkeyResult : int32_t { Success = 0, Processing = 1, MissingCanvas = 2, NotFound = 3 };

    // Offers the back key to the front-most back-key button: NotFound when there is none or it cannot be
    // pressed, otherwise presses it and answers Success.
    static BackkeyResult InvokeBackkey();

    // Runs the click when the button can be pressed.
    void Click();
    bool CanPress() const { return Interactable && IsActiveAndEnabled(); }

    bool IsBackKeyButton = false;
    bool Interactable = true;
    std::function<void()> OnClick;
};

}  // namespace Brevant::UI

SOLVANE_ENUM_NAMES(Brevant::UI::UIButton::BackkeyResult, Success, Processing, MissingCanvas, NotFound);
