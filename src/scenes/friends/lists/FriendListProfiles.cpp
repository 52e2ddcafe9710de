/*
 * Holds the steps the friend lists share: putting a popup in a frame, asking for a profile and
 * opening it when the answer comes, and showing a support member's panel.
 */
#include "scenes/friends/lists/FriendListProfiles.h"

#include <optional>
#include <utility>

#include "scenes/cards/shared/OtherPlayersMember.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/friends/shared/ProfileOtherController.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend {

void FriendListProfiles::OpenFrame(UI::UIControllerBase& popup, std::string title, std::function<void()> onClose) {
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.objPopupContents = popup.GetSceneObject();
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = std::move(onClose);
    // Without a popup controller no frame opens, and onClose is dropped along with the data.
    if (const auto popups = UI::UIPopupController::Instance()) {
        popups->OpenPopup(std::move(data));
    }
}

void FriendListProfiles::OpenProfile(std::uint32_t userId, std::function<bool()> stillThere) {
    using ProfileAnswer = Data::TypeMap::Profile::ProfileGetProfileDataRes;
    Data::Service::Profile::ProfileService::RequestProfile(
        userId,
        [userId, stillThere = std::move(stillThere)](const std::optional<ProfileAnswer>& answer) {
            // stillThere is asked when the answer arrives, not when the request goes out, since
            // the list may have closed in between. An empty answer opens nothing either.
            if (answer && stillThere()) {
                Profile::ProfileOther::ProfileOtherController::Open(userId, answer->getProfile);
            }
        },
        [](const Solvane::Http::DorroResError&, const std::optional<ProfileAnswer>&) {});
}

void FriendListProfiles::ShowMember(const Data::Record::Friend::FriendData& player) {
    // The open panel is checked first, so repeated long presses do not stack panels.
    if (!UI::MemberInfomation::UIMemberInfomationController::Current()) {
        UI::MemberInfomation::OtherPlayersMember::Show(player.userId, player.supportDataId);
    }
}

}  // namespace Brevant::Scenes::Friend
