#pragma once

#include <functional>

#include "ui/controllers/UIController.h"
#include "ui/controllers/UIPopupBaseView.h"

namespace Brevant::UI {

// A popup whose view closes it: the close button reports, the view plays its close, and then the
// popup reports its end and goes.
class UIPopupBaseController : public UIController<UITouchCheck::Context, UIPopupBaseView> {
public:
    // Adds a view to the controller's own object when the template set none, then initialises it.
    virtual void init();
    virtual void whenCloseFinish();
    virtual void OnClickClose();
    void Close();

    std::function<void()> EventOnClickClose;
    std::function<void()> EventOnCloseFinish;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI
