#include "scenes/friends/shared/ProfileOtherController.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Profile::ProfileOther {

std::shared_ptr<ProfileOtherController> ProfileOtherController::Open(std::uint32_t userId,
                                                                     const ProfileRecord& profile) {
    auto controller = std::make_shared<ProfileOtherController>();
    controller->userId = userId;
    // The frame holds the controller until it closes, so a caller may set OnQuit after opening.
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString("Profile_0001"), profile.name,
                         [controller] { Extensions::ActionExtension::SafeCall(controller->OnQuit); }, {});
    return controller;
}

}  // namespace Brevant::Scenes::Profile::ProfileOther
