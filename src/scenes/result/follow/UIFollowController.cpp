#include "scenes/result/follow/UIFollowController.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/result/TutorialFirstMission.h"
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
            if (answer.addFollow.num < 1) {
                UI::UIDialogOk::Open("", LocalizeUtil::GetString("GameResult_0002"), nullptr, {});
                return;
            }
            self->view->SetActiveTutorialArrow(false);
            UI::UIDialogOk::Open("", LocalizeUtil::GetString("GameResult_0001"),
                                 [self] {
                                     if (self) {
                                         self->view->SetFollowBtnInteractable(false);
                                         self->OnClickClose();
                                     }
                                 },
                                 {});
        },
        nullptr);
}

void UIFollowController::OnClickClose() {
    if (UIFollowView::IsTweening() || UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    view->SetCloseBtnInteractable(false);
    if (EventOnEnd) {
        EventOnEnd();
    }
}

}  // namespace Brevant::Scenes::GameResult::Follow
