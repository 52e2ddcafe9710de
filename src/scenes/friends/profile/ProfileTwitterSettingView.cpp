/*
 * Shows one visibility on both toggles by giving them opposite values; a toggle that is not set is
 * skipped.
 */
#include "scenes/friends/profile/ProfileTwitterSettingView.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

void ProfileTwitterSettingView::ShowVisibility(bool isPublic) {
    if (publicToggle) {
        publicToggle->SetIsOnWithoutNotify(isPublic);
    }
    if (privateToggle) {
        privateToggle->SetIsOnWithoutNotify(!isPublic);
    }
}

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
