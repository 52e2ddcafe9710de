/*
 * Runs the friend ranking: it fills the rows, sends hearts to one friend or to all, and opens the
 * follower, block and search popups. The view and the context work on one shared model, which
 * refreshList refills from the server. A send passes from askToSend, which holds the question open
 * during the request, to answerSent, and on success to openSendHeartDialog, which refreshes the
 * list behind the result. The message travels between these steps in sentText. Touch is disabled
 * when a question opens and enabled again when the exchange ends.
 */
#include "scenes/friends/shared/FriendRankingController.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/friends/lists/FriendBlockListController.h"
#include "scenes/friends/lists/FriendFollowerController.h"
#include "scenes/friends/lists/FriendListProfiles.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/friends/search/FriendSearchTopController.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "services/calls/friend/FriendService.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Scenes::Friends {
namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;
using Self = Engine::Ref<FriendRankingController>;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using TutorialPopup = App::ClientData::TutorialPopup;

// The tutorial once per player: shown, it is reported shown as it closes.
void rankingTutorialOnce(ContentType content, TutorialPopup popup) {
    // With no record of opened contents there is no telling whether the tutorial was seen, so it
    // is not shown.
    const auto& opened = DataManager::Instance().OpenedContents();
    if (!opened || opened->IsNotified(static_cast<std::int32_t>(content))) {
        return;
    }
    DataManager::Instance().Tutorial().OpenTutorialDialog(popup, [content] {
        // Looked up again, since the record may have changed while the dialog was open.
        if (const auto& shown = DataManager::Instance().OpenedContents()) {
            shown->Report(static_cast<std::int32_t>(content), nullptr, nullptr);
        }
    });
}

// Logical errors of the ranking's requests show nothing and change nothing.
template <class Response>
void rankingRefused(const Solvane::Http::DorroResError&, const std::optional<Response>&) {}

}  // namespace

FriendRankingController* FriendRankingController::Open(Answer ranking) {
    auto* popup = Friend::FriendListProfiles::Load<FriendRankingController>(ContentPath);
    if (!popup) {
        return nullptr;
    }
    popup->Init(std::move(ranking));
    // The frame's close goes through OnCloseClick, so the opener's OnQuit runs from there.
    Friend::FriendListProfiles::OpenFrame(*popup, LocalizeUtil::GetString("Friend_0007"), [self = Self(popup)] {
        if (self) {
            self->OnCloseClick();
        }
    });
    return popup;
}

// Can run before or after OnInitializedScroll. The context gets the same model object that this
// controller keeps, so later changes made here reach it without another Init.
void FriendRankingController::Init(Answer res) {
    model = std::make_shared<Friend::Ranking::FriendRankingModel>(std::move(res));
    context().Init(model);
    // Sorts before the view reads the model, so the first display is already in order.
    context().SetSort();
    bindView();
    if (view) {
        Friend::FriendListScroll::ForwardTo(*view, Self(this), &FriendRankingController::onSelected,
                                            &FriendRankingController::onLongPressed);
    }
    // The scene's ranking may be handed its answer after its list reported ready.
    if (scrollReady && view) {
        view->SetFriendFollow(*model, 0);
    }
    showFollowPopup();
}

void FriendRankingController::OnCloseClick() {
    // Disabled before OnQuit, so no further tap is taken while the popup goes.
    enableTouch(false);
    Extensions::ActionExtension::SafeCall(OnQuit);
}

void FriendRankingController::OnInitializedScroll(UI::CommonUIList& list) {
    if (!view) {
        return;
    }
    const Self self(this);
    // Tells a later Init that the list can be filled at once.
    scrollReady = true;
    view->InitializeScrollList(list, [self](int number, Row& row) {
        if (self) {
            self->fillRow(number, row);
        }
    });
    view->SetFriendFollow(*model, 0);
}

void FriendRankingController::fillRow(int number, Row& row) {
    if (const auto* record = model->GetRecord(number)) {
        // The tap captures the row's number, not the record, so it looks up whatever the model
        // holds at that position when tapped.
        row.UpdateDisplay(*record, number, [self = Self(this), number] {
            if (self) {
                self->onTapSendHeartButton(number);
            }
        });
    }
}

void FriendRankingController::onTapSendHeartButton(int index) {
    const auto* record = model->GetRecord(index);
    if (!record) {
        return;
    }
    // The id is copied because the request runs only after the player answers, and a refresh may
    // have replaced the model's data by then.
    const std::uint32_t userId = record->userId;
    // The tapped index is passed on so that, if nothing is sent, the list is refreshed with that
    // index instead of 0.
    askToSend(
        LocalizeUtil::GetString("Friend_0029"),
        [self = Self(this), userId](auto onSent, auto onCancel) {
            if (self) {
                self->context().RequestHeartSend(userId, std::move(onSent), std::move(onCancel));
            }
        },
        [](const SendRecord&) { return LocalizeUtil::GetString("Friend_0026"); }, index);
}

void FriendRankingController::OnSendAllClick() {
    enableTouch(false);
    // With nobody to send to, no question is asked; closing the message only turns touch back on.
    if (!model->HaveSendHeartFriend()) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString("Friend_0008"), [self = Self(this)] {
            if (self) {
                self->enableTouch(true);
            }
        });
        return;
    }
    askToSend(
        LocalizeUtil::GetString("Friend_0009", model->SendHeartFriendNum()),
        [self = Self(this), ids = model->SendHeartFriendList()](auto onSent, auto onCancel) {
            if (self) {
                self->context().RequestAllHeartSend(ids, std::move(onSent), std::move(onCancel));
            }
        },
        [](const SendRecord& sent) {
            // The result uses the server's resultNum, which may differ from the number asked
            // about; it is passed both to choose the plural form and as the text to insert.
            return LocalizeUtil::GetPluralString("Friend_0010", sent.resultNum, std::to_string(sent.resultNum));
        },
        0);
}

// The shared path of both sends. The send runs while the dialog is still open, and each of its two
// callbacks closes the dialog; only the first leaves a text behind, which is how answerSent tells
// them apart.
void FriendRankingController::askToSend(const std::string& message, Send send,
                                        std::function<std::string(const SendRecord&)> resultText, int cancelIndex) {
    enableTouch(false);
    // A text left from an earlier send would make this one look successful.
    sentText.reset();
    const Self self(this);
    UI::UIDialogYesNo::Open(
        message,
        [self, cancelIndex] {
            if (self) {
                self->answerSent(cancelIndex);
            }
        },
        [self] {
            if (self) {
                // No sends nothing, so the list needs no refresh.
                self->enableTouch(true);
            }
        },
        [self, send = std::move(send), resultText = std::move(resultText)](std::function<void()> close) {
            if (!self) {
                return;
            }
            send(
                [self, close, resultText](const SendRecord& sent) {
                    if (self) {
                        // Set before close, because answerSent reads it once the dialog has
                        // closed.
                        self->sentText = resultText(sent);
                        close();
                    }
                },
                [self, close] {
                    if (self) {
                        close();
                    }
                });
        });
}

void FriendRankingController::answerSent(int cancelIndex) {
    // Taken out and emptied in one step, so a result is shown once. For example, a send from row 5
    // that succeeds shows its text here; one that does not leaves this empty, and the list is
    // refreshed with index 5.
    if (std::optional<std::string> text = std::exchange(sentText, std::nullopt)) {
        openSendHeartDialog(*text);
        return;
    }
    enableTouch(true);
    // Refreshed even without a success, as the rows shown may no longer match the server.
    refreshList(nullptr, cancelIndex);
}

// Touch stays disabled from the question until this message has closed.
void FriendRankingController::openSendHeartDialog(const std::string& text) {
    const Self self(this);
    UI::UIDialogOk::Open(
        text,
        [self] {
            if (self) {
                self->enableTouch(true);
            }
        },
        [self](std::function<void()> close) {
            if (!self) {
                return;
            }
            // The close is handed to the refresh, so the message covers the list until the new
            // rows are in place.
            self->refreshList(std::move(close), 0);
            // Does not wait for the refresh, which only starts the request.
            self->showFollowPopupResult();
        });
}

// The index goes to the view with the new rows, and onRefresh, which may be empty, runs last.
void FriendRankingController::refreshList(std::function<void()> onRefresh, int index) {
    Data::Service::Friend::FriendRankingDataService::GetRankingData(
        [self = Self(this), onRefresh = std::move(onRefresh), index](const std::optional<Answer>& answer) {
            if (!self || !answer) {
                return;
            }
            // The answer goes into the existing model, not a new one, because the context and the
            // view's callers share that object.
            self->model->FriendRankingDataRes = *answer;
            // A new answer replaces the sorted rows, so the sort has to be applied again before
            // the view reads them.
            self->context().SetSort();
            if (self->view) {
                self->view->SetFriendFollow(*self->model, index);
            }
            Extensions::ActionExtension::SafeCall(onRefresh);
        },
        rankingRefused<Answer>);
}

void FriendRankingController::showFollowPopup() {
    const auto& flags = DataManager::Instance().SendHeartFlags();
    // The follow tutorial waits until there is someone to send a heart to.
    if (flags && flags->IsExistSendableUser()) {
        rankingTutorialOnce(ContentType::TutorialFollow, TutorialPopup::TutorialFollow);
    }
}

void FriendRankingController::showFollowPopupResult() {
    rankingTutorialOnce(ContentType::TutorialFollowResult, TutorialPopup::TutorialFollowResult);
}

void FriendRankingController::onSelected(int index) {
    const auto* record = model->GetRecord(index);
    // The own row's profile is the own profile popup's, which opens from the menu.
    if (!record || record->isOwn()) {
        return;
    }
    // The callback lets the profile loading ask whether this popup still exists.
    Friend::FriendListProfiles::OpenProfile(record->userId, [self = Self(this)] { return static_cast<bool>(self); });
}

void FriendRankingController::onLongPressed(int index) {
    if (const auto* record = model->GetRecord(index)) {
        Friend::FriendListProfiles::ShowMember(*record);
    }
}

void FriendRankingController::OnFollowerListClick() {
    using Followers = Data::TypeMap::Friend::FriendFollowerDataRes;
    Data::Service::Friend::FriendService::RequestFollowerData(
        [self = Self(this)](const std::optional<Followers>& answer) {
            if (!self || !answer) {
                return;
            }
            // The follower list is also given the current ranking rows. Open may return none, and
            // then there is no OnQuit to set.
            if (auto* list = Friend::Follower::FriendFollowerController::Open(*answer, self->model->Rows())) {
                list->OnQuit = [self](bool isDirty) {
                    // The list is fetched again only if something changed, which spares a request
                    // after a mere look.
                    if (self && isDirty) {
                        self->refreshList(nullptr, 0);
                    }
                };
            }
        },
        rankingRefused<Followers>);
}

void FriendRankingController::OnBlockListClick() {
    using Blocks = Data::TypeMap::Friend::FriendBlockDataRes;
    Data::Service::Friend::FriendService::RequestBlockData(
        [self = Self(this)](const std::optional<Blocks>& answer) {
            if (!self || !answer) {
                return;
            }
            if (auto* list = Friend::BlockList::FriendBlockListController::Open(*answer)) {
                // Blocking changes are reported the same way as in the follower list, and the
                // ranking starts again from index 0.
                list->OnQuit = [self](bool isDirty) {
                    if (self && isDirty) {
                        self->refreshList(nullptr, 0);
                    }
                };
            }
        },
        rankingRefused<Blocks>);
}

void FriendRankingController::OnSearchClick() {
    // Unlike the two lists above, the search opens without a request of its own here.
    if (auto* search = Friend::Search::FriendSearchTopController::Open()) {
        search->OnQuit = [self = Self(this)](bool isDirty) {
            if (self && isDirty) {
                self->refreshList(nullptr, 0);
            }
        };
    }
}

void FriendRankingController::OnDestroy() {
    // Releases what the opener captured before the base class tears down the rest.
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friends
