#pragma once

#include <functional>
#include <string>

#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogYesNoView.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// The standard yes/no dialog. Yes closes the frame and runs onYes; No, the back key and every other
// close of the frame run onNo. Each answer first runs its suspend handler when one is given and waits
// for it to go on. Without texts of their own the buttons read the catalog's OK and Cancel. The
// controller is that of a yes/no dialog made from a template of its own.
class UIDialogYesNo : public UIController<UITouchCheck::Context, UIDialogYesNoView> {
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

    // Sets the texts and plays the enter.
    void init(const std::string& message, const std::string& positiveText, const std::string& negativeText);
    void OnYesClick();
    void OnNoClick();

    std::function<void()> OnYes;
    std::function<void()> OnNo;

protected:
    void OnDestroy() override;

private:
    static UIPopupFramePrefab* open(UIPopupFramePrefab::ClassData data, std::string message, Action onYes,
                                    Action onNo, Suspend onYesSuspend, Suspend onNoSuspend);
};

}  // namespace Brevant::UI
