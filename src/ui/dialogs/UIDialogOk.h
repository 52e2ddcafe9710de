#pragma once

#include <string>

#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The standard OK dialog: a message in a close-only frame. Every close of the frame (its button, the
// back key, closing the front popup) runs onSuspend first when it is given and waits for it to go on;
// then the frame exits and onOk runs.
class UIDialogOk {
public:
    using Action = UIPopupFramePrefab::ClassData::Action;
    using Suspend = UIPopupFramePrefab::ClassData::Suspend;

    static UIPopupFramePrefab* Open(std::string message, Action onOk, Suspend onSuspend = {});
    static UIPopupFramePrefab* Open(std::string title, std::string message, Action onOk, Suspend onSuspend);
};

}  // namespace Brevant::UI
