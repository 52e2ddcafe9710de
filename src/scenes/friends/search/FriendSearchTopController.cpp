#include "scenes/friends/search/FriendSearchTopController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/friends/search/FriendIdSearchController.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend::Search {

using Localizer::LocalizeUtil;

FriendSearchTopController* FriendSearchTopController::Open() {
    Engine::SceneObject* copy = copyTemplate(ContentPath);
    auto* controller = copy ? copy->GetComponent<FriendSearchTopController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, ContentPath);
        }
        return nullptr;
    }
    FriendSearchTopView& view = *controller->view;
    UI::SetTextIfPresent(view.idSearchText, LocalizeUtil::GetString("Friend_0002"));
    UI::SetTextIfPresent(view.twitterSearchText, LocalizeUtil::GetString("Friend_0017"));
    UI::SetTextIfPresent(view.inviteText, LocalizeUtil::GetString("Friend_0016"));
    if (view.btnInvite) {
        view.btnInvite->GetSceneObject()->SetActive(InviteAllowed());
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Friend_0011");
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = [self = Engine::Ref<FriendSearchTopController>(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

bool FriendSearchTopController::InviteAllowed() {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, InviteConfigName);
    return row && row->ToInt() > 0;
}

std::string FriendSearchTopController::InviteMessage() {
    const std::string id = std::to_string(Core::Manager::DataManager::Instance().User().PlayerId);
    return LocalizeUtil::GetString("Friend_0014", LocalizeUtil::GetString("Friend_0031", id));
}

void FriendSearchTopController::OnClickIdSearch() {
    if (auto* search = FriendIdSearchController::Open()) {
        search->OnQuit = [self = Engine::Ref<FriendSearchTopController>(this)](bool changed) {
            if (self && changed) {
                self->isDirty = true;
            }
        };
    }
}

void FriendSearchTopController::OnClickTwitterSearch() {
    // The player presses the button again once linked.
    if (!Social::SNSLinkManager::Twitter().IsLinked()) {
        Social::TwitterLinkController::Open(Social::TwitterLinkModel::LinkType::Normal);
    }
}

void FriendSearchTopController::OnClickInvite() {
    Social::SNSLinkManager::ShareSheet().Post(InviteMessage(), std::nullopt, std::nullopt, nullptr);
}

void FriendSearchTopController::OnCloseClick() {
    enableTouch(false);
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, isDirty);
}

void FriendSearchTopController::OnDestroy() {
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
