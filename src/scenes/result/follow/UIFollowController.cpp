/*
 * Runs the page that offers to follow a helper's owner. The buttons send requests through the
 * page's logic or the profile service, and the answers decide whether the page stays, ends through
 * EventOnEnd, or makes way for the owner's profile. Answers that touch the page arrive with a Ref
 * to it and test it first, as the page may have gone in the meantime. The handlers that need the
 * helper do nothing when there is none.
 */
#include "scenes/result/follow/UIFollowController.h"

#include <utility>

#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/friends/shared/ProfileOtherController.h"
#include "scenes/result/TutorialFirstMission.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::GameResult::Follow {
namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;

}  // namespace

UIFollowController* UIFollowController::Create(std::shared_ptr<App::ClientData::Helper> helper) {
    auto* controller = instantiate<UIFollowController>(PrefabPath, SortingPriority);
    if (controller) {
        controller->init(std::move(helper));
    }
    return controller;
}

// The model is stored before the view is set up from it. In the first tutorial mission the arrow
// and the dialog are added on top.
void UIFollowController::init(std::shared_ptr<App::ClientData::Helper> helper) {
    model = std::move(helper);
    view->Init(model);
    if (IsTutorialFirstMission()) {
        view->SetActiveTutorialArrow(true);
        DataManager::Instance().Tutorial().OpenTutorialDialog(
            App::ClientData::TutorialPopup::MissionStage1ResultFollow, nullptr);
    }
}

void UIFollowController::OnClickFollow() {
    if (!model) {
        return;
    }
    context().ApiAddFollow(
        model->UserId(),
        [self = Engine::Ref<UIFollowController>(this)](const UIFollowLogic::FollowAnswer& answer) {
            if (!self) {
                return;
            }
            // A count below 1 means the follow did not take effect: the player is told, and the
            // page stays open with its follow button unchanged.
            if (answer.addFollow.num < 1) {
                UI::UIDialogOk::Open("", LocalizeUtil::GetString("GameResult_0002"), nullptr, {});
                return;
            }
            self->view->SetActiveTutorialArrow(false);
            UI::UIDialogOk::Open("", LocalizeUtil::GetString("GameResult_0001"),
                                 [self] {
                                     // Checked again, since the page may have gone while the
                                     // dialog was open.
                                     if (self) {
                                         // Disabled before the close, because OnClickClose may
                                         // return early and leave the page up; the follow then
                                         // cannot be sent twice from there.
                                         self->view->SetFollowBtnInteractable(false);
                                         self->OnClickClose();
                                     }
                                 },
                                 {});
        },
        nullptr);
}

void UIFollowController::OnClickUser() {
    if (!model) {
        return;
    }
    using Answer = Data::TypeMap::Profile::ProfileGetProfileDataRes;
    const auto userId = static_cast<std::uint32_t>(model->UserId());
    Data::Service::Profile::ProfileService::RequestProfile(
        userId,
        [self = Engine::Ref<UIFollowController>(this), userId](const std::optional<Answer>& answer) {
            if (!self || !answer) {
                return;
            }
            // The page is gone once it has closed, so the profile keeps the page's end itself.
            self->Close([onEnd = self->EventOnEnd, userId, profile = answer->getProfile] {
                Profile::ProfileOther::ProfileOtherController::Open(userId, profile)->OnQuit = onEnd;
            });
        },
        [](const auto&, const std::optional<Answer>&) {
            // A failed request is only logged; the page stays open and can still be closed as
            // usual.
            Debug::LogError("UIFollow: the owner's profile failed");
        });
}

void UIFollowController::OnClickCharaIcon() {
    openHelperMemberInfomation();
}

void UIFollowController::OnLongPressCharaIcon() {
    openHelperMemberInfomation();
}

// Shared by the tap and the long press. The member is requested by owner and member id, and the
// panel opens only when the answer arrives.
void UIFollowController::openHelperMemberInfomation() {
    if (!model) {
        return;
    }
    context().ApiProfileGetMember(model->UserId(), model->MemberId(), [](const App::ClientData::Member& member) {
        UI::MemberInfomation::UIMemberInfomationController::OpenOthers(member);
    });
}

void UIFollowController::OnClickClose() {
    // A press during a tween or a scene change is ignored and leaves the button enabled, so a
    // later press can still end the page.
    if (UIFollowView::IsTweening() || UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    // Disabled before EventOnEnd runs, so that a second press cannot end the page twice.
    view->SetCloseBtnInteractable(false);
    if (EventOnEnd) {
        EventOnEnd();
    }
}

}  // namespace Brevant::Scenes::GameResult::Follow
