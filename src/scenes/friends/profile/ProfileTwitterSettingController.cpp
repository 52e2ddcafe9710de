/*
 * Runs the settings popup of a linked account. Open copies the template, puts the given visibility
 * into the model and the view, and hands the copy to the popup layer. The toggles and buttons then
 * call the handlers here, which send requests and let the answers change the model. When the popup
 * closes, OnCloseClick passes the model's two values to OnQuit, so a value written to the model
 * early would be reported as accepted.
 */
#include "scenes/friends/profile/ProfileTwitterSettingController.h"

#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroResError.h"
#include "scenes/social/link/TwitterAccountInfoController.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

using Localizer::LocalizeUtil;

ProfileTwitterSettingController* ProfileTwitterSettingController::Open(bool isPublic) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<ProfileTwitterSettingController>() : nullptr;
    // A copy that lacks its controller or view, or that has no popup layer to go to, is given to
    // refuse and the caller gets null.
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    controller->model.IsPublic = isPublic;
    controller->view->ShowVisibility(isPublic);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    // The popup keeps this action for later, so it holds a Ref and tests it, as the controller may
    // be gone by then.
    data.actionClose = [self = Engine::Ref<ProfileTwitterSettingController>(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

// Acts only on a toggle going on against the model: with IsPublic false, on = true asks for
// public, while on = false or a choice that already holds sends nothing.
void ProfileTwitterSettingController::OnClickPublicButton(bool on) {
    if (on && !model.IsPublic) {
        changeVisibility(true);
    }
}

void ProfileTwitterSettingController::OnClickPrivateButton(bool on) {
    if (on && model.IsPublic) {
        changeVisibility(false);
    }
}

// The toggle shows the choice at once; the model, and so the report, follows only the server.
void ProfileTwitterSettingController::changeVisibility(bool isPublic) {
    using Res = Data::TypeMap::Profile::ProfileStatusChangeTwitterDataRes;
    const Engine::Ref<ProfileTwitterSettingController> self(this);
    Data::Service::Profile::ProfileService::RequestChangeTwitterStatus(
        isPublic,
        [self, isPublic](const std::optional<Res>&) {
            // The answer's body is not read: the value that was asked for is what the model takes
            // over.
            if (self) {
                self->model.IsPublic = isPublic;
            }
        },
        [](const Solvane::Http::DorroResError& error, const std::optional<Res>&) {
            Debug::LogError("ProfileTwitterSettingController: the visibility was refused: " + error.reason);
        });
}

// A release asks nothing; a failed one gives touch back and keeps the link.
void ProfileTwitterSettingController::OnClickReleaseButton() {
    // While the network manager is connecting the tap is dropped, not queued.
    if (Core::Manager::NetworkManager::IsConnecting()) {
        return;
    }
    context().SetTouchEnable(false);
    const Engine::Ref<ProfileTwitterSettingController> self(this);
    Social::SNSLinkManager::Twitter().ReleaseLink(
        [self] {
            if (!self) {
                return;
            }
            // IsLinked must change before PopupClose, so that the report made on closing carries
            // it.
            self->model.IsLinked = false;
            if (self->popup) {
                self->popup->PopupClose();
            }
        },
        [self] {
            if (!self) {
                return;
            }
            self->context().SetTouchEnable(true);
            UI::UIDialogOk::Open(LocalizeUtil::GetString(ReleaseFailedKey), nullptr);
        });
}

// Touch stays off while the account help is open; the callback given to Open turns it on again.
void ProfileTwitterSettingController::OnClickHelpButton() {
    context().SetTouchEnable(false);
    Social::TwitterAccountInfoController::Open([self = Engine::Ref<ProfileTwitterSettingController>(this)] {
        if (self) {
            self->context().SetTouchEnable(true);
        }
    });
}

// The exchange empties OnQuit before the call, so a second close reports nothing.
void ProfileTwitterSettingController::OnCloseClick() {
    context().SetTouchEnable(false);
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, model.IsLinked, model.IsPublic);
}

// A controller destroyed without a close reports nothing, and whatever the callback captured is
// let go.
void ProfileTwitterSettingController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
