#pragma once

#include <string>

#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The standard yes/no dialog. Yes closes the frame and runs onYes; No, the back key and every other
// close of the frame run onNo. Each answer first runs its suspend handler when one is given and waits
// for it to go on. Without texts of their own the buttons read the catalog's OK and Cancel.
class UIDialogYesNo {
public:
    using Action = UIPopupFramePrefab::ClassData::Action;
    using Suspend = UIPopupFramePrefab::ClassData::Suspend;

    static UIPopupFramePrefab* Open(std::string message, Action onYes, Action onNo, Suspend onYesSuspend = {},
                                    Suspend onNoSuspend = {});
    static UIPopupFramePrefab* Open(std::string message, std::string yesText, Action onYes,
                                    std::string noText, Action onNo, Suspend onYesSuspend = {},
                                    Suspend onNoSuspend = {});
    static UIPopupFramePrefab* Open(std::string title, std::string message, std::string yesText, Action onYes,
                                    std::string noText, Action onNo, Suspend onYesSuspend,
                                    Suspend onNoSuspend);

private:
    static UIPopupFramePrefab* open(UIPopupFramePrefab::ClassData data, std::string message, Action onYes,
                                    Action onNo, Suspend onYesSuspend, Suspend onNoSuspend);
};

}  // namespace Brevant::UI
