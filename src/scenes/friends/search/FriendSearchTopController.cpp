/*
 * Runs the search menu and collects whether anything opened from it changed the follows. The id
 * search and the social search report through their OnQuit, which can only raise isDirty, and
 * closing the menu passes that flag to the menu's own OnQuit. The social search goes in stages:
 * check the link, confirm, ask the server, park the reply in searchReply, then show the result or
 * offer to link again. Callbacks that outlive a call hold a checked reference to the controller.
 */
#include "scenes/friends/search/FriendSearchTopController.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/friends/search/FriendIdSearchController.h"
#include "network/wire/DorroResError.h"
#include "scenes/friends/search/FriendTwitterSearchController.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/link/TwitterRelinkController.h"
#include "services/calls/twitter/TwitterService.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend::Search {

using Localizer::LocalizeUtil;

// Gives null when the template cannot be used or the popup does not open. The labels are written
// here because the template makes them empty.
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
        // Decided once per opening; a change of the setting shows the next time the menu is
        // opened.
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

// A missing row, 0 and negative values all forbid the invite; 1 or more allows it.
bool FriendSearchTopController::InviteAllowed() {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, InviteConfigName);
    return row && row->ToInt() > 0;
}

// Two texts are nested: the id goes into "Friend_0031", and that finished line goes into
// "Friend_0014".
std::string FriendSearchTopController::InviteMessage() {
    const std::string id = std::to_string(Core::Manager::DataManager::Instance().User().PlayerId);
    return LocalizeUtil::GetString("Friend_0014", LocalizeUtil::GetString("Friend_0031", id));
}

void FriendSearchTopController::OnClickIdSearch() {
    if (auto* search = FriendIdSearchController::Open()) {
        // A false report is ignored rather than stored, so it cannot clear a change that an
        // earlier search reported.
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
        return;
    }
    using Errors = std::optional<std::vector<Solvane::Http::DorroResError>>;
    enableTouch(false);
    // Clears any earlier reply, so a request that fails this time cannot show old results.
    searchReply.reset();
    const Engine::Ref<FriendSearchTopController> self(this);
    UI::UIDialogYesNo::Open(
        LocalizeUtil::GetString("Friend_0012") + "\n" + LocalizeUtil::GetString("Friend_0013"),
        [self] {
            if (self) {
                self->showTwitterSearch();
            }
        },
        [self] {
            // Declining starts no request, so touch has to be given back here.
            if (self) {
                self->enableTouch(true);
            }
        },
        [self](std::function<void()> close) {
            // The dialog hands in its close action, and the request's callbacks decide when to run
            // it.
            Data::Service::Twitter::TwitterService::SearchTwitterLinkUser(
                [self, close](const std::optional<TwitterSearchReply>& reply) {
                    if (self) {
                        self->enableTouch(true);
                        // Stored before close runs, since showTwitterSearch takes its data from
                        // searchReply and not from a parameter.
                        self->searchReply = reply;
                    }
                    // Stands outside the check of self, so the dialog is closed even when this
                    // controller is already gone.
                    close();
                },
                [self, close](const Errors&) {
                    // On errors searchReply stays empty, which makes showTwitterSearch return
                    // without opening anything.
                    if (self) {
                        self->enableTouch(true);
                    }
                    close();
                },
                [] {});
        });
}

void FriendSearchTopController::showTwitterSearch() {
    // Taking the reply out leaves the member empty, so one reply is shown at most once.
    std::optional<TwitterSearchReply> reply = std::exchange(searchReply, std::nullopt);
    if (!reply) {
        return;
    }
    const Engine::Ref<FriendSearchTopController> self(this);
    // A lost link is checked before the results are used. Once the player has linked again the
    // whole search starts over, with its link check and its question; otherwise nothing more
    // happens.
    if (reply->IsTwitterLinkLost()) {
        if (auto* relink = Social::TwitterRelinkController::Open()) {
            relink->OnQuit = [self](bool linked, bool, const std::optional<std::string>&, const std::optional<std::string>&) {
                if (self && linked) {
                    self->OnClickTwitterSearch();
                }
            };
        }
        return;
    }
    // The reply is moved into the result popup and must not be read after this. The popup may fail
    // to open, hence the test.
    if (auto* found = FriendTwitterSearchController::Open(std::move(*reply))) {
        found->OnQuit = [self](bool changed) {
            if (self && changed) {
                self->isDirty = true;
            }
        };
    }
}

void FriendSearchTopController::OnClickInvite() {
    Social::SNSLinkManager::ShareSheet().Post(InviteMessage(), std::nullopt, std::nullopt, nullptr);
}

// The callback is taken out before it is called, so a second close finds none, and the callback
// may set a new OnQuit without it being overwritten. It receives true if any search reported a
// change since the menu opened.
void FriendSearchTopController::OnCloseClick() {
    enableTouch(false);
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, isDirty);
}

// Dropped without being called: destroying the menu is not reported as a close.
void FriendSearchTopController::OnDestroy() {
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
