/*
 * Runs the popup that looks a player up by id. Open copies the template, writes the player's own
 * id into it and puts it in a popup frame. A search checks the typed text, asks the server, stores
 * the reply in the model and closes the popup; OnCloseClick then decides from the model alone what
 * follows. Since the model starts as canceled, a close without a stored reply reports false, while
 * a good reply opens the profile and passes the callback on to it.
 */
#include "scenes/friends/search/FriendIdSearchController.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "scenes/friends/shared/ProfileOtherController.h"
#include "services/calls/friend/FriendGetSearchIdService.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

using Localizer::LocalizeUtil;
using IdSearchSelf = Engine::Ref<FriendIdSearchController>;

std::string ownPlayerId() {
    return std::to_string(Core::Manager::DataManager::Instance().User().PlayerId);
}

}  // namespace

// A copy without the controller or its view, or a missing popup controller, is refused and gives
// null, as does a popup that will not open. Callers must test the result before they set OnQuit.
FriendIdSearchController* FriendIdSearchController::Open() {
    Engine::SceneObject* copy = copyTemplate(ContentPath);
    auto* controller = copy ? copy->GetComponent<FriendIdSearchController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, ContentPath);
        }
        return nullptr;
    }
    UI::SetTextIfPresent(controller->view->MyUserId, ownPlayerId());
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Friend_0002");
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // The frame holds this action, so it checks its reference before it calls the controller.
    data.actionClose = [self = IdSearchSelf(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

// Copies the id from the player data, not from the label, so it works even when the view has no
// MyUserId text.
void FriendIdSearchController::OnCopyClick() {
    Solvane::NativeInterfaces::NativeUtilitiesPluginInterface::SetClipBoard(ownPlayerId());
    UI::UIDialogOk::Open(LocalizeUtil::GetString(CopiedKey), nullptr);
}

void FriendIdSearchController::OnSearchClick() {
    using Reply = FriendIdSearchModel::Reply;
    // Touch goes off first so that a second tap cannot start another lookup. It comes back when
    // the not-found dialog is dismissed or when the request takes one of its two failure
    // callbacks.
    enableTouch(false);
    const IdSearchSelf self(this);
    // A missing view or field counts as empty text, which parses to nothing and ends in the
    // not-found dialog without a request. A typed " +42 " parses to 42 and is sent as "42".
    const std::optional<std::int32_t> id =
        FriendIdSearchModel::ParsePlayerId(view && view->SearchText ? view->SearchText->Text() : std::string());
    if (!id) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(NotFoundKey), [self] {
            if (self) {
                self->enableTouch(true);
            }
        });
        return;
    }
    const auto reopen = [self] {
        if (self) {
            self->enableTouch(true);
        }
    };
    Data::Service::Friend::FriendGetSearchIdService::GetFriendSearchIdData(
        FriendIdSearchModel::RequestText(*id),
        [self](const std::optional<Reply>& reply) {
            if (!self || !reply) {
                return;
            }
            // The model must be complete before PopupClose, because OnCloseClick reads both fields
            // to tell a found player from a plain close.
            self->model.IsCanceled = false;
            self->model.Response = *reply;
            if (self->popup) {
                self->popup->PopupClose();
            }
        },
        [reopen](const Solvane::Http::DorroResError&, const std::optional<Reply>&) { reopen(); }, reopen);
}

void FriendIdSearchController::OnCloseClick() {
    enableTouch(false);
    // Taking the callback out first leaves OnQuit empty, so a second close has nothing left to
    // report to.
    auto onQuit = std::exchange(OnQuit, nullptr);
    if (model.IsCanceled || !model.Response) {
        Extensions::ActionExtension::SafeCall(onQuit, false);
        return;
    }
    if (model.Response->HasError()) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(NotFoundKey), nullptr);
        return;
    }
    const auto& found = model.Response->getUserDataByPlayerId;
    auto profile = Profile::ProfileOther::ProfileOtherController::Open(found.userId, found.userBaseData);
    // The profile popup reports no change of the follows yet.
    profile->OnQuit = [onQuit = std::move(onQuit)] { Extensions::ActionExtension::SafeCall(onQuit, false); };
}

// Releases the callback and its captures before the base class is torn down.
void FriendIdSearchController::OnDestroy() {
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
