/*
 * Asks whether to look up the inviting player and shows the outcome of that lookup. Yes goes
 * through lookUp, which stores the reply and lets the popup close, and then showFound, which opens
 * either the profile or a not-found message. No or a plain close goes to quit. Both endings take
 * OnQuit out of its member before using it, so the opener is told at most once.
 */
#include "scenes/friends/shared/FriendInviteController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "scenes/friends/shared/ProfileOtherController.h"
#include "scenes/social/managers/UserSearchUrlManager.h"
#include "services/calls/friend/FriendGetSearchIdService.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friends {
namespace {

using Localizer::LocalizeUtil;
using InviteSelf = Engine::Ref<FriendInviteController>;

}  // namespace

FriendInviteController* FriendInviteController::Open(std::string searchId) {
    Engine::SceneObject* copy = copyTemplate(ContentPath);
    auto* controller = copy ? copy->GetComponent<FriendInviteController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, ContentPath);
        }
        return nullptr;
    }
    // Only the text comes from searchId; lookUp reads the id from UserSearchUrlManager when Yes is
    // pressed.
    UI::SetTextIfPresent(controller->view->idText, searchId);
    const InviteSelf self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Friend_0030");
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // The popup stays up until proceed is called, which leaves the decision to lookUp.
    data.onYesSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->lookUp(std::move(proceed));
        }
    };
    data.actionYes = [self] {
        if (self) {
            self->showFound();
        }
    };
    data.actionClose = [self] {
        if (self) {
            self->quit();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

// The id is the one held now, which the shown one came from; an error reply keeps the offer up.
void FriendInviteController::lookUp(std::function<void()> proceed) {
    Data::Service::Friend::FriendGetSearchIdService::GetFriendSearchIdData(
        Social::UserSearchUrlManager::UserSeearchId(),
        [self = InviteSelf(this), proceed = std::move(proceed)](const std::optional<Reply>& answer) {
            // Returning without proceed leaves the popup open, and the held id stays for another
            // try.
            if (!self || !answer) {
                return;
            }
            // Stored before proceed, because showFound reads it once the popup closes. The held id
            // is cleared even when the reply carries an error, as the lookup has then been
            // answered.
            self->reply = *answer;
            Social::UserSearchUrlManager::Clear();
            proceed();
        },
        [](const Solvane::Http::DorroResError&, const std::optional<Reply>&) {}, nullptr);
}

void FriendInviteController::showFound() {
    context().SetTouchEnable(false);
    auto onQuit = std::exchange(OnQuit, nullptr);
    // Shared by both outcomes: the opener hears back when the message or the profile closes, not
    // when this popup does.
    const auto done = [onQuit = std::move(onQuit)] { Extensions::ActionExtension::SafeCall(onQuit); };
    // An answered lookup can still carry an error, which counts as not found here.
    if (!reply || reply->HasError()) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(NotFoundKey), done);
        return;
    }
    const auto& found = reply->getUserDataByPlayerId;
    Profile::ProfileOther::ProfileOtherController::Open(found.userId, found.userBaseData)->OnQuit = done;
}

void FriendInviteController::quit() {
    context().SetTouchEnable(false);
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit);
}

void FriendInviteController::OnDestroy() {
    // Dropped so that a destroyed popup no longer holds what the opener captured.
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friends
