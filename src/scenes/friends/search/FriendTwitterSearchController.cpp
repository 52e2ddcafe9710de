/*
 * Runs the popup of the players found through the linked account. Open loads the template and
 * hands the reply to init, which sorts it into the model; OnInitializedScroll then binds the rows,
 * which look their player up by number in that model. Following everyone goes from the question to
 * the request, then to the result message and a new search that refills the same model. That flow
 * and the sort popup switch touch off at their start and on again where they end. Callbacks hold
 * the controller through a Ref and test it first, since answers and dialogs can come back after it
 * is gone.
 */
#include "scenes/friends/search/FriendTwitterSearchController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "scenes/friends/lists/FriendListProfiles.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "scenes/friends/search/FriendTwitterSortController.h"
#include "scenes/friends/search/ScrollListItemFriendTwitterSearch.h"
#include "scenes/friends/shared/FriendListOrder.h"
#include "services/calls/friend/FriendService.h"
#include "services/calls/twitter/TwitterService.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

using Localizer::LocalizeUtil;
using TwitterSearchSelf = Engine::Ref<FriendTwitterSearchController>;
using TwitterSearchSort = FriendTwitterSearchModel::Sort;

}  // namespace

FriendTwitterSearchController* FriendTwitterSearchController::Open(Reply reply) {
    auto* controller = FriendListProfiles::Load<FriendTwitterSearchController>(ContentPath);
    if (!controller) {
        return nullptr;
    }
    // Counted before the move below, after which the reply's list can no longer be relied on.
    const auto count = static_cast<int>(reply.searchTwitterLinkUser.memberList.size());
    controller->init(std::move(reply));
    // The count is passed twice: as a number to choose the plural form and as text to fill it, so
    // 3 players give 3 and "3".
    FriendListProfiles::OpenFrame(*controller, LocalizeUtil::GetPluralString(TitleKey, count, std::to_string(count)),
                                  [self = TwitterSearchSelf(controller)] {
                                      if (self) {
                                          self->OnCloseClick();
                                      }
                                  });
    return controller;
}

void FriendTwitterSearchController::init(Reply reply) {
    auto model = std::make_shared<FriendTwitterSearchModel>();
    model->FriendTwitterSearchDataRes = std::move(reply);
    // The stored sort goes through Valid before use, and it must be in the model before SetSort,
    // which reads both the list and the sort from there.
    model->SortData = FriendListOrder::Valid(Core::Manager::KvsManager::Instance().SafeGetDataSync<TwitterSearchSort>());
    context().Init(std::move(model));
    context().SetSort();
    bindView();
    // Taps and long presses reach this controller as row numbers, which the two handlers look up
    // in the model.
    if (view) {
        FriendListScroll::ForwardTo(*view, TwitterSearchSelf(this), &FriendTwitterSearchController::onSelected,
                                    &FriendTwitterSearchController::onLongPressed);
    }
}

void FriendTwitterSearchController::OnInitializedScroll(UI::CommonUIList& list) {
    if (!view) {
        return;
    }
    const TwitterSearchSelf self(this);
    // The row reads its player when it is given a number, not when it is bound, so the same
    // callback serves the list after a new sort or search. A number without a player leaves the
    // row as it was. The rows share one icon cache.
    view->InitializeScrollList(list, [self](int number, ScrollListItemFriendTwitterSearch& row) {
        const auto* player = self ? self->Model().GetPlayer(number) : nullptr;
        if (player) {
            row.UpdateDisplay(*player, *self->icons);
        }
    });
    // Comes after the binding, so that the row callback is in place when Show sets the number of
    // rows.
    view->Show(Model());
    playOpen(nullptr);
}

void FriendTwitterSearchController::onSelected(int index) {
    if (const auto* player = Model().GetPlayer(index)) {
        // The function handed over tells whether this controller still exists.
        FriendListProfiles::OpenProfile(static_cast<std::uint32_t>(player->userId),
                                        [self = TwitterSearchSelf(this)] { return static_cast<bool>(self); });
    }
}

void FriendTwitterSearchController::onLongPressed(int index) {
    if (const auto* player = Model().GetPlayer(index)) {
        FriendListProfiles::ShowMember(ScrollListItemFriendTwitterSearch::AsListed(*player));
    }
}

void FriendTwitterSearchController::OnAllFollowClick() {
    using Followed = Data::TypeMap::Friend::FriendAddFollowDataRes;
    // Touch stays off through the whole flow. No turns it on again at once; Yes leaves that to
    // afterFollowAll.
    context().SetTouchEnable(false);
    const TwitterSearchSelf self(this);
    UI::UIDialogYesNo::Open(
        LocalizeUtil::GetString(FollowAllKey),
        [self] {
            if (self) {
                self->afterFollowAll();
            }
        },
        [self] {
            if (self) {
                self->context().SetTouchEnable(true);
            }
        },
        [self](std::function<void()> close) {
            if (!self) {
                return;
            }
            // Clears the result of an earlier round. Without this, a follow of 5 players and then
            // a failed second try would announce 5 again.
            self->resAllFollow.reset();
            Data::Service::Friend::FriendService::RequestFollow(
                self->Model().IdList(),
                [self, close](const std::optional<Followed>& answer) {
                    // Only an answer with content marks the follows as changed; isDirty is not
                    // cleared afterwards, so a later failure does not hide an earlier success.
                    if (self && answer) {
                        self->resAllFollow = answer->addFollow;
                        self->isDirty = true;
                        Adjust::AdjustController::OnFollowByTwitter(answer->addFollow.followIdList);
                    }
                    // Called with or without an answer, as the error path does too, so the
                    // question does not stay open after a failed request.
                    close();
                },
                [close](const Solvane::Http::DorroResError&, const std::optional<Followed>&) { close(); }, close);
        });
}

void FriendTwitterSearchController::afterFollowAll() {
    // No result means that the follow did not go through: touch comes back and no message is
    // shown.
    if (!resAllFollow) {
        context().SetTouchEnable(true);
        return;
    }
    const int num = resAllFollow->num;
    const TwitterSearchSelf self(this);
    UI::UIDialogOk::Open(
        LocalizeUtil::GetPluralString(FollowedKey, num, std::to_string(num)),
        [self] {
            if (self) {
                self->context().SetTouchEnable(true);
            }
        },
        [self](std::function<void()> close) {
            // The message's close is passed on to the refresh, so the list behind it is already
            // the new one when it closes.
            if (self) {
                self->refreshList(std::move(close));
            }
        });
}

void FriendTwitterSearchController::refreshList(std::function<void()> then) {
    using Errors = std::optional<std::vector<Solvane::Http::DorroResError>>;
    Data::Service::Twitter::TwitterService::SearchTwitterLinkUser(
        [self = TwitterSearchSelf(this), then = std::move(then)](const std::optional<Reply>& reply) {
            if (!self || !reply) {
                return;
            }
            // Only the reply is replaced. SortData stays, so SetSort puts the new players into the
            // order chosen before, and Show must follow it to display that order.
            self->context().model->FriendTwitterSearchDataRes = *reply;
            self->context().SetSort();
            if (self->view) {
                self->view->Show(self->Model());
            }
            Extensions::ActionExtension::SafeCall(then);
        },
        [](const Errors&) {}, [] {});
}

void FriendTwitterSearchController::OnSortClick() {
    context().SetTouchEnable(false);
    const TwitterSearchSelf self(this);
    if (auto* sort = FriendTwitterSortController::Open(Model().SortData)) {
        // The sort popup reports its choice on closing; touch returns first, then the choice is
        // applied.
        sort->OnQuit = [self](const App::ClientData::Prefs::FriendSortBase& chosen) {
            if (self) {
                self->context().SetTouchEnable(true);
                self->ApplySort(chosen);
            }
        };
        return;
    }
    // Reached only when the sort popup could not be opened; without it this popup would stay
    // locked.
    context().SetTouchEnable(true);
}

void FriendTwitterSearchController::ApplySort(const App::ClientData::Prefs::FriendSortBase& chosen) {
    // A reference into the model, so the lines below change the sort that SetSort reads. Only type
    // and order are copied, which keeps the stored object of the same type that init asks the
    // storage for.
    auto& sort = context().model->SortData;
    sort.Type = chosen.Type;
    sort.Order = chosen.Order;
    sort = FriendListOrder::Valid(sort);
    Core::Manager::KvsManager::Instance().SetData(sort);
    context().SetSort();
    if (view) {
        view->Show(Model());
    }
}

void FriendTwitterSearchController::OnCloseClick() {
    context().SetTouchEnable(false);
    // Emptied before the call, so a second close no longer holds the handler and the opener hears
    // of the result once.
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, isDirty);
}

void FriendTwitterSearchController::OnDestroy() {
    // Dropped without being called: a popup destroyed before its close reports nothing.
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
