/*
 * Runs the friend sort popup: it copies the template, edits its own copy of the given record and
 * hands that copy back when the frame closes. Open creates the model and fills the view through
 * init, and only then passes the contents to the popup layer. Toggle presses go through chooseType
 * or chooseOrder into the model's record, and OnCloseClick gives that record to OnQuit, which the
 * caller sets on the controller Open returns.
 */
#include "scenes/friends/lists/FriendSortController.h"

#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend::Sort {

FriendSortController* FriendSortController::Open(const App::ClientData::Prefs::FriendSortBase& record) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<FriendSortController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    // This has to come before the frame can call back, since OnCloseClick reads the model that
    // init creates.
    controller->init(record);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = [self = Engine::Ref<FriendSortController>(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

void FriendSortController::init(const App::ClientData::Prefs::FriendSortBase& record) {
    context().model = std::make_shared<FriendSortModel>(record);
    view->Init(*context().model);
    // The order labels word the type shown, not whichever the template was made with.
    view->SetTypeToggle(context().model->SortData.Type);
}

void FriendSortController::OnClickLastPlayToggle(bool isOn) {
    chooseType(isOn, FriendSortModel::SortType::LastPlayTime);
}

void FriendSortController::OnClickUserRankToggle(bool isOn) {
    chooseType(isOn, FriendSortModel::SortType::Star);
}

void FriendSortController::OnClickTwitterLinkToggle(bool isOn) {
    chooseType(isOn, FriendSortModel::SortType::TwitterLink);
}

void FriendSortController::OnClickAscendingOrderToggle(bool isOn) {
    chooseOrder(isOn, FriendSortModel::SortOrder::Ascending);
}

void FriendSortController::OnClickDescendingOrderToggle(bool isOn) {
    chooseOrder(isOn, FriendSortModel::SortOrder::Descending);
}

void FriendSortController::chooseType(bool isOn, FriendSortModel::SortType type) {
    // A toggle also reports being switched off; that report is ignored, so only the newly chosen
    // type is written.
    if (!isOn) {
        return;
    }
    context().model->SortData.Type = type;
    view->SetTypeToggle(type);
}

void FriendSortController::chooseOrder(bool isOn, FriendSortModel::SortOrder order) {
    if (isOn) {
        context().model->SortData.Order = order;
    }
}

void FriendSortController::OnCloseClick() {
    context().SetTouchEnable(false);
    // OnQuit is emptied before it is called, so a second close has no callback left and the record
    // is handed over once.
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, context().model->SortData);
}

void FriendSortController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Friend::Sort
