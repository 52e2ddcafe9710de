/*
 * Opens the boost list as the contents of a popup frame, fills its rows on demand and reports a
 * fresh boost count when it closes. Open sorts the model before the frame appears, and
 * OnInitializedScroll later connects the rows to that model. Closing has two stages:
 * holdCloseForCount requests the count and stores it in countResponse, then onClose hands it to
 * OnQuit. Callbacks hold a checked reference to the controller, since they can outlive it.
 */
#include "scenes/friends/shared/FollowerBoostListController.h"

#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "scenes/friends/boost/ScrollListItemFollowerBoost.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friends {

FollowerBoostListController* FollowerBoostListController::Open(ListRes listAnswer) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<FollowerBoostListController>() : nullptr;
    // The popup layer is checked before anything is set up, so a copy that cannot be shown is
    // refused at once.
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    controller->context().Init(
        std::make_shared<FollowerBoostListModel>(FollowerBoostListModel::Make(std::move(listAnswer))));
    // Sorting needs the model that Init has just handed over.
    controller->context().SetSort();
    const Engine::Ref<FollowerBoostListController> self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.onCloseSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->holdCloseForCount(std::move(proceed));
        }
    };
    data.actionClose = [self] {
        if (self) {
            self->onClose();
        }
    };
    controller->frame = UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return controller->frame ? controller : nullptr;
}

void FollowerBoostListController::OnInitializedScroll(UI::CommonUIList& scroll) {
    FollowerBoostListModel& model = *context().model;
    // The model keeps a plain pointer to the scroll, which it does not own.
    model.Scroll = &scroll;
    const Engine::Ref<FollowerBoostListController> self(this);
    for (auto* row : scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemFollowerBoost>(true)) {
        row->OnUpdateNumber = [self](int number, ScrollListItemFollowerBoost& shown) {
            if (!self) {
                return;
            }
            // A number without a boost gives null, and the row is left as it was.
            if (const auto* boost = self->context().model->Row(number)) {
                shown.UpdateDisplay(*boost);
            }
        };
    }
    // Started after every row has its callback, since a row asked to update without one would stay
    // unfilled.
    scroll.StartList(0);
    if (view) {
        view->SetFriendFollow(model);
    }
}

void FollowerBoostListController::Close() {
    if (frame) {
        frame->Close();
    }
}

// The opener needs the count; when it is refused the list still goes, and the opener keeps what it had.
void FollowerBoostListController::holdCloseForCount(std::function<void()> proceed) {
    using Data::Service::FollowerBoost::FollowerBoostService;
    const Engine::Ref<FollowerBoostListController> self(this);
    FollowerBoostService::GetFollowerBoostCount(
        [self, proceed](const std::optional<CountRes>& answer) {
            // An answer without a value leaves countResponse empty, so the popup closes and OnQuit
            // is not called.
            if (self) {
                self->countResponse = answer;
            }
            proceed();
        },
        [proceed](const Solvane::Http::DorroResError&, const std::optional<CountRes>&) { proceed(); });
}

void FollowerBoostListController::onClose() {
    context().SetTouchEnable(false);
    // Emptied before the call, so a second close finds nothing to run.
    auto onQuit = std::exchange(OnQuit, nullptr);
    if (onQuit && countResponse) {
        onQuit(*countResponse);
    }
}

void FollowerBoostListController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Friends
