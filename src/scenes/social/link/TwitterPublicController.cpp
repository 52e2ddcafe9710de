/*
 * Asks the player whether the new link should be public, showing the account's name and icon. Open
 * wires the frame's buttons to choose, which asks the server, and to report, which tells the
 * opener. The touch state ties the steps together: it is off while the profile or the server's
 * answer is awaited, and choose ignores presses during that time.
 */
#include "scenes/social/link/TwitterPublicController.h"

#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "scenes/social/link/TwitterAccountInfoController.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Social {

using Localizer::LocalizeUtil;
using Twitter = Brevant::Social::SNS::Twitter;

TwitterPublicController* TwitterPublicController::Open() {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<TwitterPublicController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    const Engine::Ref<TwitterPublicController> self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // Yes and close both lead to choose, with true and false, so closing the popup counts as
    // choosing not to be public. The proceed function is what lets the frame carry on.
    data.onYesSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->choose(true, std::move(proceed));
        }
    };
    data.onCloseSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->choose(false, std::move(proceed));
        }
    };
    data.actionYes = [self] {
        if (self) {
            self->report(true);
        }
    };
    data.actionClose = [self] {
        if (self) {
            self->report(false);
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    // Read only once the frame has opened, so a refused popup makes no profile request.
    controller->readProfile();
    return controller;
}

void TwitterPublicController::readProfile() {
    context().SetTouchEnable(false);
    // Blanks the icon until the profile supplies one.
    view->SetIcon({});
    SNSLinkManager::Twitter().GetProfile(
        [self = Engine::Ref<TwitterPublicController>(this)](const Twitter::ApiResult& result,
                                                            const std::optional<Twitter::TwitterUserInfo>& user) {
            if (!self) {
                return;
            }
            if (!result.Success || Twitter::UserInfoIsNullOrEmpty(user)) {
                // A failed read does not block the choice: touch returns, and report later passes
                // the name and icon address as they stand.
                self->giveTouchBack(LocalizeUtil::GetString(ProfileErrorKey));
                return;
            }
            self->twitterName = user->ScreenName;
            self->twitterIconUrl = user->IconUrl;
            self->view->SetName(self->twitterName);
            self->view->SetIcon(self->twitterIconUrl);
            self->context().SetTouchEnable(true);
        });
}

// The server hears the choice first; the frame goes only once it has taken it.
void TwitterPublicController::choose(bool isPublic, std::function<void()> proceed) {
    using Res = Data::TypeMap::Profile::ProfileStatusChangeTwitterDataRes;
    // A press while touch is off is dropped without calling proceed, so a quick second press on
    // Yes sends no second request.
    if (!context().TouchEnable()) {
        return;
    }
    context().SetTouchEnable(false);
    const Engine::Ref<TwitterPublicController> self(this);
    // On acceptance touch stays off and proceed runs. On refusal proceed is not called, and touch
    // comes back so that the player can choose again.
    Data::Service::Profile::ProfileService::RequestChangeTwitterStatus(
        isPublic, [proceed = std::move(proceed)](const std::optional<Res>&) { proceed(); },
        [self](const Solvane::Http::DorroResError& error, const std::optional<Res>&) {
            Debug::LogError("TwitterPublicController: the visibility was refused: " + error.reason);
            if (self) {
                self->giveTouchBack(LocalizeUtil::GetString(StatusErrorKey) + "\n" + error.reason);
            }
        });
}

void TwitterPublicController::report(bool isPublic) {
    // Taken out before the call, so a second close action would find nothing to report to.
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, isPublic, twitterName, twitterIconUrl);
}

void TwitterPublicController::giveTouchBack(const std::string& message) {
    context().SetTouchEnable(true);
    UI::UIDialogOk::Open(message, nullptr);
}

void TwitterPublicController::OnClickHelpButton() {
    context().SetTouchEnable(false);
    // The callback also runs when the help cannot be opened, so touch returns either way.
    TwitterAccountInfoController::Open([self = Engine::Ref<TwitterPublicController>(this)] {
        if (self) {
            self->context().SetTouchEnable(true);
        }
    });
}

void TwitterPublicController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Social
