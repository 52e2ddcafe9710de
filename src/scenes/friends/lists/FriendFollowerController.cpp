/*
 * Runs the follower popup: the stored sort is applied at init, the list is filled once the scroll
 * is ready, and a change of filter or sort rebuilds the shown list in the model and draws it again
 * from row 0. Row numbers from the list index that shown list, not the server's answer, so a row
 * and the touch on it name the same follower.
 */
#include "scenes/friends/lists/FriendFollowerController.h"

#include <string>
#include <utility>

#include "scenes/friends/lists/FriendListProfiles.h"
#include "scenes/friends/lists/FriendSortController.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::Friend::Follower {

using Self = Engine::Ref<FriendFollowerController>;

FriendFollowerController* FriendFollowerController::Open(FriendFollowerModel::Answer answer,
                                                         std::vector<FriendData> followingUsers) {
    auto* controller = FriendListProfiles::Load<FriendFollowerController>(ContentPath);
    if (!controller) {
        return nullptr;
    }
    controller->init(std::move(answer), std::move(followingUsers));
    FriendListProfiles::OpenFrame(*controller, {}, [self = Self(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    });
    return controller;
}

void FriendFollowerController::init(FriendFollowerModel::Answer answer, std::vector<FriendData> followingUsers) {
    // The context gets its data and the stored sort before the view is bound. Without a view init
    // ends here, with the followers still in the server's order.
    context().Init(std::move(answer), std::move(followingUsers),
                   Core::Manager::KvsManager::Instance().SafeGetDataSync<FriendFollowerModel::Sort>());
    bindView();
    if (!view) {
        return;
    }
    view->initDropdown();
    context().SetSort();
    view->SetSort(context().SortData.Type);
    FriendListScroll::ForwardTo(*view, Self(this), &FriendFollowerController::onSelected,
                                &FriendFollowerController::onLongPressed);
}

void FriendFollowerController::OnInitializedScroll(UI::CommonUIList& list) {
    context().Scroll = &list;
    if (!view) {
        return;
    }
    const Self self(this);
    view->InitializeScrollList(list, [self](int number, Follow::ScrollListItemFriendFollow& row) {
        const FriendData* record = self ? self->context().GetFriendData(number) : nullptr;
        if (record) {
            row.UpdateFollowerDisplay(*record, self->context().IsMutualFollow(number));
        }
    });
    // By now init has sorted the rows and the row callback is bound, so the first drawing needs
    // nothing more.
    show(0);
    playOpen(nullptr);
}

void FriendFollowerController::OnFilterUpdate(int value) {
    // The dropdown's option number is taken as the mode, so the options the view lists must keep
    // FilterMode's order: 2 is OnlyMutualFollow.
    const auto mode = static_cast<FilterMode>(value);
    if (mode == currentFilter) {
        return;
    }
    currentFilter = mode;
    // Filtering rebuilds the shown list from the answer in the server's order, so the sort has to
    // run again after it; the other way round the chosen order would be lost.
    context().SetFilter(mode);
    context().SetSort();
    show(0);
}

void FriendFollowerController::OnSortClick() {
    auto* sort = Sort::FriendSortController::Open(context().SortData);
    if (!sort) {
        return;
    }
    // The sort popup hands back the base type; type and order are copied into the follower list's
    // own record, the type that init reads from storage.
    sort->OnQuit = [self = Self(this)](const App::ClientData::Prefs::FriendSortBase& chosen) {
        if (!self) {
            return;
        }
        FriendFollowerModel::Sort record;
        record.Type = chosen.Type;
        record.Order = chosen.Order;
        self->ApplySort(record);
    };
}

void FriendFollowerController::ApplySort(const FriendFollowerModel::Sort& chosen) {
    // Checked before it is stored, so the device keeps the same sort that is shown, and an
    // out-of-range choice is stored as the default. The sort then reorders the rows already shown,
    // which leaves the filter in force.
    context().SortData = FriendFollowerModel::ReadSort(chosen);
    Core::Manager::KvsManager::Instance().SetData(context().SortData);
    context().SetSort();
    if (view) {
        view->SetSort(context().SortData.Type);
    }
    show(0);
}

void FriendFollowerController::show(int index) {
    if (view) {
        view->SetFriendFollower(context().displayingFollower, index);
    }
}

void FriendFollowerController::onSelected(int index) {
    if (const FriendData* record = context().GetFriendData(index)) {
        // The profile arrives later; the check keeps it from opening once this popup is gone.
        FriendListProfiles::OpenProfile(record->userId, [self = Self(this)] { return static_cast<bool>(self); });
    }
}

void FriendFollowerController::onLongPressed(int index) {
    if (const FriendData* record = context().GetFriendData(index)) {
        FriendListProfiles::ShowMember(*record);
    }
}

void FriendFollowerController::OnCloseClick() {
    context().SetTouchEnable(false);
    // Taking the handler out first means the close is reported once at most.
    if (auto quit = std::exchange(OnQuit, nullptr)) {
        quit(isDirty);
    }
}

void FriendFollowerController::OnDestroy() {
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Follower
