#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/quenta/AgeVerification.h"
#include "scenes/shop/age/UIDialogVerifyAgeView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Dialog {

// Shows the age group the payment service verified, in a close-only frame; closing it runs OnOk.
class UIDialogVerifyAge : public UIController<UITouchCheck::Context, UIDialogVerifyAgeView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopSmall5";
    static constexpr const char* TitleKey = "AgeCheck_0002";
    static constexpr const char* GroupLineKey = "PrefabShop_0038";

    // None, with a warning, when the template is not registered or cannot be framed. The caller sets OnOk.
    static UIDialogVerifyAge* Open(const QuentaGameLib::AgeVerification& verification);
    // The label's text up to, not including, the first delimiter; the whole text without one.
    static std::string GroupName(std::string_view label, char delimiter);

    void OnClick();

    std::function<void()> OnOk;

protected:
    void OnDestroy() override;

private:
    // The line naming the group; a group without a label gets the empty name.
    void showGroup(std::int32_t group);
};

}  // namespace Brevant::UI::Dialog
