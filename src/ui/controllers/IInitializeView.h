#pragma once

#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI {

// What a controller asks of its view as it is placed: to follow a touch switch and to take a place
// among the canvases on screen.
class IInitializeView {
public:
    virtual ~IInitializeView() = default;
    virtual void InitDisplay(UITouchCheck::Context& context) = 0;
    virtual void SetSortingOrder(int baseSortingOrder) = 0;
};

}  // namespace Brevant::UI
