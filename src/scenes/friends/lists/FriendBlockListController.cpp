/*
 * Opens the popup on an answer already received, sorts it once and fills the list when the scroll
 * reports itself ready. Rows, taps and long presses all come in as numbers, which are looked up in
 * the same sorted model, so a number means the same player everywhere.
 */
#include "scenes/friends/lists/FriendBlockListController.h"

#include <utility>

#include "scenes/friends/lists/FriendListProfiles.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"

namespace Brevant::Scenes::Friend::BlockList {

using Self = Engine::Ref<FriendBlockListController>;

FriendBlockListController* FriendBlockListController::Open(FriendBlockListModel::Answer answer) {
    auto* controller = FriendListProfiles::Load<FriendBlockListController>(ContentPath);
    if (!controller) {
        return nullptr;
    }
    controller->init(std::move(answer));
    // The model is filled and sorted before the frame opens, so a scroll that becomes ready during
    // the opening finds its rows in order.
    FriendListProfiles::OpenFrame(*controller, {}, [self = Self(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    });
    return controller;
}

void FriendBlockListController::init(FriendBlockListModel::Answer answer) {
    model = std::make_shared<FriendBlockListModel>(std::move(answer));
    context().Init(model);
    context().SetSort();
    bindView();
    if (!view) {
        return;
    }
    // Each callback tests this reference before using it, so a touch arriving after the controller
    // is gone does nothing.
    const Self self(this);
    view->OnSelected = [self](int index) {
        const auto* record = self ? self->model->GetFriendData(index) : nullptr;
        if (record) {
            FriendListProfiles::OpenProfile(record->userId, [self] { return static_cast<bool>(self); });
        }
    };
    view->OnLongPressed = [self](int index) {
        const auto* record = self ? self->model->GetFriendData(index) : nullptr;
        if (record) {
            FriendListProfiles::ShowMember(*record);
        }
    };
}

void FriendBlockListController::OnInitializedScroll(UI::CommonUIList& list) {
    model->Scroll = &list;
    if (!view) {
        return;
    }
    const Self self(this);
    view->InitializeScrollList(list, [self](int number, Follow::ScrollListItemFriendFollow& row) {
        const auto* record = self ? self->model->GetFriendData(number) : nullptr;
        if (record) {
            row.UpdateBlockDisplay(*record);
        }
    });
    // The row callback is bound before the count is set, because showing the count can already ask
    // for rows.
    view->SetFriendBlock(*model, 0);
    playOpen(nullptr);
}

void FriendBlockListController::OnCloseClick() {
    context().SetTouchEnable(false);
    // OnQuit is emptied before it is called, so a second close reports nothing.
    if (auto quit = std::exchange(OnQuit, nullptr)) {
        quit(isDirty);
    }
}

void FriendBlockListController::OnDestroy() {
    // A popup destroyed without a close drops the handler and reports nothing.
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::BlockList
