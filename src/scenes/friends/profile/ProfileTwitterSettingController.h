#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "scenes/friends/profile/ProfileTwitterSettingModel.h"
#include "scenes/friends/profile/ProfileTwitterSettingView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

// The own profile's settings of a linked social account: public or private, the release of the link and
// the account help. A visibility change holds only once the server took it; a release asks nothing and
// closes the popup. Its close reports (linked, public) once.
class ProfileTwitterSettingController
    : public UI::UIController<UI::UITouchCheck::Context, ProfileTwitterSettingView> {
public:
    static constexpr const char* PrefabPath = "Common/Profile/UIPopupTwitterConnectConfig";
    static constexpr const char* TitleKey = "Profile_0013";
    static constexpr const char* ReleaseFailedKey = "Profile_0104";

    // None when the template cannot be used.
    static ProfileTwitterSettingController* Open(bool isPublic);

    void OnClickPublicButton(bool on);
    void OnClickPrivateButton(bool on);
    void OnClickReleaseButton();
    void OnClickHelpButton();
    void OnCloseClick();

    const ProfileTwitterSettingModel& Model() const { return model; }

    std::function<void(bool linked, bool isPublic)> OnQuit;
    Engine::Ref<UI::UIPopupInner> popup;

protected:
    void OnDestroy() override;

private:
    void changeVisibility(bool isPublic);

    ProfileTwitterSettingModel model;
};

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
