#pragma once

#include "ui/controllers/IInitializeView.h"
#include "ui/controllers/UIBaseView.h"

namespace Brevant::UI {

// The view of a full-screen part (a result page, the pre-game view, a member list). Its object carries
// a touch checker and a canvas.
class UIView : public UIBaseView, public IInitializeView {
public:
    void InitDisplay(UITouchCheck::Context& context) override;
    // The canvas takes the order as it is, without looking at what else is on screen.
    void SetSortingOrder(int baseSortingOrder) override;

    // A view placed by its own template keeps the order it was given there.
    bool isFixedSortOrder = true;
};

}  // namespace Brevant::UI
