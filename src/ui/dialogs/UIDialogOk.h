#pragma once

#include <functional>
#include <string>

#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogOkView.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The standard OK dialog: a message in a close-only frame. Every close of the frame (its button, the
// back key, closing the front popup) runs onSuspend first when it is given and waits for it to go on;
// then the frame exits and onOk runs. The controller is that of an OK dialog made from a template of its
// own.
class UIDialogOk : public UIController<UITouchCheck::Context, UIDialogOkView> {
public:
    using Action = UIPopupFramePrefab::ClassData::Action;
    using Suspend = UIPopupFramePrefab::ClassData::Suspend;

    static UIPopupFramePrefab* Open(std::string message, Action onOk, Suspend onSuspend = {});
    static UIPopupFramePrefab* Open(std::string title, std::string message, Action onOk, Suspend onSuspend);

    // Sets the texts and plays the enter.
    void init(const std::string& message, const std::string& buttonTitle);
    void UpdateText(const std::string& message, const std::string& buttonTitle);
    void OnClick();

    std::function<void()> OnOk;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI
