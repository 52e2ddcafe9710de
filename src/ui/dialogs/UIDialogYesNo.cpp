/*
 * Asks a yes/no question in one of two ways. The static Open overloads fill the data of a standard
 * frame, meet in the private open and hand it to UIPopupController. A dialog with its own template
 * is instead driven through its instance: init fills the view and plays the entry, and the click
 * handlers run OnYes or OnNo until OnDestroy drops them.
 */
#include "ui/dialogs/UIDialogYesNo.h"

#include "foundation/extensions/ActionExtension.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

// Starts from default frame data, so the title and both button texts are left as ClassData sets
// them.
UIPopupFramePrefab* UIDialogYesNo::Open(std::string message, Action onYes, Action onNo, Suspend onYesSuspend,
                                        Suspend onNoSuspend) {
    return open(UIPopupFramePrefab::ClassData(), std::move(message), std::move(onYes), std::move(onNo),
                std::move(onYesSuspend), std::move(onNoSuspend));
}

UIPopupFramePrefab* UIDialogYesNo::Open(std::string message, std::string yesText, Action onYes,
                                        std::string noText, Action onNo, Suspend onYesSuspend,
                                        Suspend onNoSuspend) {
    // The empty title selects the overload with three texts, which does the filling for both.
    return Open(std::string(), std::move(message), std::move(yesText), std::move(onYes), std::move(noText),
                std::move(onNo), std::move(onYesSuspend), std::move(onNoSuspend));
}

UIPopupFramePrefab* UIDialogYesNo::Open(std::string title, std::string message, std::string yesText,
                                        Action onYes, std::string noText, Action onNo, Suspend onYesSuspend,
                                        Suspend onNoSuspend) {
    UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.strButtonYes = std::move(yesText);
    data.strButtonNo = std::move(noText);
    return open(std::move(data), std::move(message), std::move(onYes), std::move(onNo),
                std::move(onYesSuspend), std::move(onNoSuspend));
}

// No actionNo: No takes the frame's close path, so the back key and every other close answer No too.
UIPopupFramePrefab* UIDialogYesNo::open(UIPopupFramePrefab::ClassData data, std::string message, Action onYes,
                                        Action onNo, Suspend onYesSuspend, Suspend onNoSuspend) {
    // The mode and the inner text are set here for every overload, so whatever the passed data
    // holds in them is overwritten; the title and the button texts are kept.
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strInnerText = std::move(message);
    data.actionYes = std::move(onYes);
    data.actionClose = std::move(onNo);
    data.onYesSuspend = std::move(onYesSuspend);
    data.onCloseSuspend = std::move(onNoSuspend);
    return UIPopupController::Instance()->OpenPopup(std::move(data));
}

// The view must already be bound, as it is used without a test. The texts go in before the entry
// starts, so the dialog does not open with the template's own.
void UIDialogYesNo::init(const std::string& message, const std::string& positiveText,
                         const std::string& negativeText) {
    view->SetText(message, positiveText, negativeText);
    playOpen(nullptr);
}

// Only runs the callback. Closing the dialog is left to the callback, and the same holds for
// OnNoClick.
void UIDialogYesNo::OnYesClick() {
    Extensions::ActionExtension::SafeCall(OnYes);
}

void UIDialogYesNo::OnNoClick() {
    Extensions::ActionExtension::SafeCall(OnNo);
}

// Lets go of whatever the two callbacks captured, even if something still holds a reference to the
// controller.
void UIDialogYesNo::OnDestroy() {
    OnYes = nullptr;
    OnNo = nullptr;
}

}  // namespace Brevant::UI
