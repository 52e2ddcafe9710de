#pragma once

#include <functional>
#include <string>

#include "scenes/shop/age/UIDialogConfirmAgeVerificationView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Dialog {

// Asks the player to confirm the birth date as typed. Yes runs OnOk, No and every other close OnCancel,
// each once the frame has gone.
class UIDialogConfirmAgeVerification : public UIController<UITouchCheck::Context, UIDialogConfirmAgeVerificationView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopSmall4";

    // The fields as they were typed, not padded; none, with a warning, when the template is not
    // registered or cannot be framed. The caller sets OnOk and OnCancel.
    static UIDialogConfirmAgeVerification* Open(const std::string& year, const std::string& month,
                                                const std::string& day);

    void OnOkClick();
    void OnCancelClick();

    std::function<void()> OnOk;
    std::function<void()> OnCancel;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI::Dialog
