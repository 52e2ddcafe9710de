#pragma once

#include <functional>

#include "ui/controllers/UIPopupBaseController.h"

namespace Brevant::UI {

// A popup base with a Yes that only reports; a popup of this kind inside a frame closes the frame.
class UIPopupBaseControllerYes : public UIPopupBaseController {
public:
    virtual void OnClickYes();
    // Closes the nearest frame at or above the controller by its close path.
    void selfClose();

    std::function<void()> EventOnClickYes;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI
