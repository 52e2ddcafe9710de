/*
 * Runs the present box: it shows the waiting or the history page, sends takes, applies what was
 * received and, on closing, first refreshes what the takes have changed. The records live in
 * DataManager, and Shown() picks from them by the logic's status and the two sorts. isReceiving
 * locks the box from a take until its result dialog is closed; displayPresents() is the usual
 * place where it is freed. Answers come back through callbacks that hold the box by Ref and do
 * nothing once it is gone.
 */
#include "scenes/home/shared/PresentBoxMainController.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "services/calls/card/CardService.h"
#include "services/calls/daily/DailyMissionListGetService.h"
#include "services/calls/present/PresentBoxService.h"
#include "storage/master/MasterDBManager.h"
#include "scenes/home/shared/present/PresentBoxPopup.h"
#include "scenes/home/shared/present/UIDialogReceiveItem.h"
#include "storage/master/StageMasters.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::UI::PresentBox {
namespace {

using Core::Manager::DataManager;
using Extensions::ActionExtension;
using ItemStatus = PresentBoxMainLogic::ItemStatus;

}  // namespace

PresentBoxMainController* PresentBoxMainController::Open(
    std::shared_ptr<App::ClientData::PresentRecordModel> presents, UIHeaderController* header) {
    // The frame is made before the box it holds is known; its close reaches the box once filled.
    auto held = std::make_shared<Engine::Ref<PresentBoxMainController>>();
    UIPopupFramePrefab::ClassData frame;
    frame.popupMode = UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // The frame does not close by itself here: OnCloseClick gets proceed and runs it only when the
    // closing steps are through.
    frame.onCloseSuspend = [held](Action proceed) {
        if (*held) {
            (*held)->OnCloseClick(std::move(proceed));
        }
    };
    // Captures by reference and moves presents out, so it has to run before Open returns; the
    // check on held below counts on that too.
    UIPopupFramePrefab* shown = PresentBoxPopup::Open(PopupName, std::move(frame), [&](Engine::SceneObject& contents) {
        auto* box = contents.GetComponent<PresentBoxMainController>();
        // False reports contents that cannot be used; held then stays empty and the caller gets
        // null.
        if (!box || !box->view) {
            return false;
        }
        *held = box;
        box->presents = std::move(presents);
        box->header = header;
        box->view->OnSelected = [self = Engine::Ref<PresentBoxMainController>(box)](int index) {
            if (self) {
                self->OnSelected(index);
            }
        };
        return true;
    });
    // A frame alone is not enough: the box inside must have been filled as well.
    if (!shown || !*held) {
        return nullptr;
    }
    (*held)->view->frame = shown;
    (*held)->displayPresents();
    // A plain pointer to a scene component; the caller does not own it.
    return held->Get();
}

void PresentBoxMainController::OnInitializedScroll(CommonUIList& list) {
    if (!view) {
        return;
    }
    view->InitializeScrollList(list, [self = Engine::Ref<PresentBoxMainController>(this)](
                                         int index, ScrollListItemPresentBox& row) {
        if (!self) {
            return;
        }
        // Asked anew for each row, so a row follows the page and sort chosen now, not those at the
        // list's start.
        const auto& shown = self->Shown();
        // The row is left as it is when its index lies outside the records, as can happen once the
        // list has become shorter.
        if (index >= 0 && index < static_cast<int>(shown.size())) {
            row.UpdateDisplay(*shown[static_cast<std::size_t>(index)]);
        }
    });
    // Started with no rows; displayPresents then supplies the current page.
    list.StartList(0);
    displayPresents();
}

const std::vector<PresentBoxMainLogic::Entry>& PresentBoxMainController::Shown() const {
    // Static because a reference is returned: the empty list must outlive the call.
    static const std::vector<PresentBoxMainLogic::Entry> none;
    const auto& model = DataManager::Instance().Present();
    return model ? model->GetRecords(logic.SelectedStatus, presentSort, presentSort2) : none;
}

void PresentBoxMainController::displayPresents() {
    if (view) {
        view->SetPresents(logic.SelectedStatus, Shown(), presentSort2);
    }
    // Every path that ends in a redraw also frees the box for the next take, even with no view.
    isReceiving = false;
}

PresentBoxMainLogic::OnResult PresentBoxMainController::bound(
    void (PresentBoxMainController::*handler)(const ReceiveResult&)) {
    // Turns a member function into a callback that drops the result when the box has been
    // destroyed meanwhile.
    return [self = Engine::Ref<PresentBoxMainController>(this), handler](const ReceiveResult& result) {
        if (self) {
            (self.Get()->*handler)(result);
        }
    };
}

void PresentBoxMainController::OnSelected(std::int32_t index) {
    // One take at a time, and only from the waiting page; history rows cannot be taken.
    if (isReceiving || logic.SelectedStatus != ItemStatus::Receipt) {
        return;
    }
    // Set before the request, so that an answer arriving at once can clear it and is not
    // overwritten afterwards.
    isReceiving = true;
    logic.RequestReceive(index, bound(&PresentBoxMainController::onReceived), presentSort, presentSort2,
                         bound(&PresentBoxMainController::onFailed));
    // A row past the page's end sends nothing: the box is free again at once.
    if (logic.TouchEnable()) {
        isReceiving = false;
    }
}

void PresentBoxMainController::OnReceiveAll() {
    // With nothing shown no request goes out, so the lock is never set without an answer to wait
    // for.
    if (isReceiving || logic.SelectedStatus != ItemStatus::Receipt || Shown().empty()) {
        return;
    }
    isReceiving = true;
    logic.CallReceiveAll(bound(&PresentBoxMainController::onReceived), presentSort, presentSort2,
                         bound(&PresentBoxMainController::onFailed));
}

void PresentBoxMainController::onReceived(const ReceiveResult& result) {
    switch (result.State) {
        case ReceiveState::Empty:
            // Nothing was taken, so no goods are applied; the lock holds until the dialog is
            // confirmed.
            UIDialogOk::Open(Localizer::LocalizeUtil::GetString(EmptyKey),
                             [self = Engine::Ref<PresentBoxMainController>(this)] {
                                 if (self) {
                                     self->displayPresents();
                                 }
                             });
            return;
        case ReceiveState::Error:
            // Confirming leads to the logout, so this path neither redraws nor frees the box.
            UIDialogOk::Open(Localizer::LocalizeUtil::GetString(TakenElsewhereKey),
                             [] { Core::Manager::NetworkManager::NotifyLogout(nullptr); });
            return;
        default:
            break;
    }
    DataManager::Instance().UpdatePresentBoxCountCache();
    // Jewels are synced by their own call, while coins, hearts and medals are added in applyGoods.
    // Both outcomes go on there, since its dialog is what leads to the unlock. The result is
    // copied into the callbacks because the reference may be gone when they run.
    DataManager::Instance().User().SyncJewel(
        [self = Engine::Ref<PresentBoxMainController>(this), result] {
            if (self) {
                self->applyGoods(result);
            }
        },
        // The jewels stay as they were; the rest of the take is applied all the same.
        [self = Engine::Ref<PresentBoxMainController>(this), result] {
            if (self) {
                self->applyGoods(result);
            }
        });
}

// A failed take leaves the box as it was; a failed refresh after a good take still applies the take.
void PresentBoxMainController::onFailed(const ReceiveResult& result) {
    // Only this state stops here; any other goes through onReceived like a good take.
    if (result.State == ReceiveState::Error) {
        displayPresents();
        return;
    }
    onReceived(result);
}

void PresentBoxMainController::applyGoods(const ReceiveResult& result) {
    auto& user = DataManager::Instance().User();
    user.Gold += result.TotalReceivedCoin;
    // Hearts are passed as the amount to add, medals as the new total: with 5 medals and 3
    // received, UpdateMedal gets 8.
    user.AddHeart(static_cast<std::int32_t>(result.TotalReceivedHeart));
    user.UpdateMedal(user.Medal + result.TotalReceivedMedal);
    // The header is optional; it is refreshed after the amounts, so it shows the new ones.
    if (header) {
        header->UpdateDisplayingUserData(false);
    }
    // The flag is copied out because the dialog closes after this call has returned. The box stays
    // locked while the dialog is open.
    UIDialogReceiveItem::Open(result, [self = Engine::Ref<PresentBoxMainController>(this),
                                       flag = result.isSendableHeartFollowUser] {
        if (self) {
            self->onDialogClosed(flag);
        }
    });
}

void PresentBoxMainController::onDialogClosed(bool isSendableHeartFollowUser) {
    // Redrawn and unlocked first, so OnPresentReceived finds the box ready again.
    displayPresents();
    ActionExtension::SafeCall(OnPresentReceived, isSendableHeartFollowUser);
}

void PresentBoxMainController::OnClickHistory() {
    if (isReceiving) {
        return;
    }
    // Set before the answer, while the logic's status changes only with it: until then the waiting
    // page stays on screen, but a new sort is already applied locally.
    isHistoryPage = true;
    using Service = Data::Service::Present::PresentBoxService;
    // The whole history is fetched whatever sort is chosen; Shown() then applies presentSort to
    // the kept records.
    Service::GetPresentHistoryBoxData(
        PresentSort::All, PresentSort2::GetNew,
        [self = Engine::Ref<PresentBoxMainController>(this)](const auto& answer) {
            if (!self || !answer || !DataManager::Instance().Present()) {
                return;
            }
            DataManager::Instance().Present()->SetPresentHistoryData(answer->getPresentHistoryData.history);
            self->logic.SelectedStatus = ItemStatus::History;
            self->presentSort2 = PresentSort2::GetNew;
            self->displayPresents();
        },
        // The waiting page stays; the lists re-sort it locally until it is chosen again.
        [](const auto&, const auto&) {});
}

void PresentBoxMainController::OnClickReceipt() {
    if (isReceiving) {
        return;
    }
    isHistoryPage = false;
    // Needs no request: the waiting records are still held. The first sort is kept, the second
    // goes back to newest.
    logic.SelectedStatus = ItemStatus::Receipt;
    presentSort2 = PresentSort2::GetNew;
    displayPresents();
}

void PresentBoxMainController::OnClickSort(std::int32_t value) {
    const auto chosen = static_cast<PresentSort>(value);
    // Choosing the current sort again costs no request.
    if (chosen == presentSort) {
        return;
    }
    presentSort = chosen;
    refreshPage();
}

void PresentBoxMainController::OnClickSort2(std::int32_t value) {
    const auto chosen = static_cast<PresentSort2>(value);
    if (chosen == presentSort2) {
        return;
    }
    presentSort2 = chosen;
    refreshPage();
}

void PresentBoxMainController::refreshPage() {
    // The history is held complete and only sorted again; the waiting page is fetched anew in the
    // chosen order.
    if (isHistoryPage) {
        displayPresents();
        return;
    }
    using Service = Data::Service::Present::PresentBoxService;
    Service::GetPresentBoxData(
        presentSort, presentSort2,
        [self = Engine::Ref<PresentBoxMainController>(this)](const auto& answer) {
            if (!self || !answer) {
                return;
            }
            // Stored first, because displayPresents reads the records from DataManager.
            DataManager::Instance().UpdateFromResponse(*answer);
            self->displayPresents();
        },
        [](const auto&, const auto&) {});
}

// Builds the closing steps from last to first, each one given the next. After a take with both
// cards and hearts the order is: card list, daily missions, OnQuit, the frame's close. With
// neither, closePopup runs at once.
void PresentBoxMainController::OnCloseClick(Action close) {
    if (isReceiving) {
        return;
    }
    Action next = [self = Engine::Ref<PresentBoxMainController>(this), close] {
        if (self) {
            self->closePopup(close);
        }
    };
    if (logic.IsGetHeart) {
        next = [self = Engine::Ref<PresentBoxMainController>(this), next] {
            if (self) {
                self->checkHeartMission(next);
            }
        };
    }
    if (logic.IsGetCard) {
        // The mission check, if there is one, is already inside next, so the cards always come
        // first.
        fetchCards(std::move(next));
        return;
    }
    next();
}

void PresentBoxMainController::fetchCards(Action next) {
    using Response = Data::TypeMap::Card::UserCardDataRes;
    Data::Service::Card::CardService::GetCardDataList(
        [next](const std::optional<Response>& answer) {
            if (!answer) {
                Debug::LogError("FatalError");
                return;
            }
            App::ClientData::UserCardList owned;
            // Filled aside and moved in only when every record has been converted, so the player's
            // list is never half replaced.
            owned.reserve(answer->cardDataList.size());
            try {
                for (const auto& record : answer->cardDataList) {
                    owned.push_back(std::make_shared<App::ClientData::UserCard>(record));
                }
            } catch (const std::exception& error) {
                // A card the tables do not know keeps the old list and the box open.
                Debug::LogError(std::string("FatalError ") + error.what());
                return;
            }
            DataManager::Instance().UserCards = std::move(owned);
            next();
        },
        [](const auto& error, const auto&) { Debug::LogError("FatalError " + error.ToString()); });
}

void PresentBoxMainController::checkHeartMission(Action next) {
    Data::Service::DailyMission::DailyMissionListGetService::GetDailyMissionDataList(
        [self = Engine::Ref<PresentBoxMainController>(this), next](const auto& answer) {
            if (!self || !answer || !answer->getUserDailyMissionDataList) {
                return;
            }
            auto& missions = DataManager::Instance().GetMissions();
            // Updated before the search, so whoever answers the badge callback finds the new
            // mission states.
            missions.UpdateDailyList(*answer->getUserDailyMissionDataList);
            const auto& masters =
                Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::DailyMissionMstTable>();
            // Heart missions are told by their text: the master's content must contain this
            // localized word. Changing either text changes which missions count.
            const std::string heart = Localizer::LocalizeUtil::GetString(HeartMissionKey);
            for (const auto& record : *answer->getUserDailyMissionDataList) {
                const auto master = masters.GetSingleData(record.dailyMissionMstId);
                // Counts only when the mission has a master, is cleared and has its reward still
                // waiting.
                if (master && master->content.find(heart) != std::string::npos && record.IsClear() &&
                    !record.IsReceived()) {
                    // Raised once per box, even when closing is tried again; one matching mission
                    // is enough, so the search ends there.
                    if (!self->badgeRaised) {
                        self->badgeRaised = true;
                        ActionExtension::SafeCall(self->OnActiveDailyMissionBadge);
                    }
                    break;
                }
            }
            // Closing goes on whether or not a mission matched.
            next();
        },
        [](const auto&, const auto&) {});
}

void PresentBoxMainController::closePopup(const Action& close) {
    // Checked again, because a take may have started while the cards or missions were being
    // fetched.
    if (isReceiving) {
        return;
    }
    // Called before the frame closes, since OnDestroy clears OnQuit.
    ActionExtension::SafeCall(OnQuit);
    ActionExtension::SafeCall(close);
}

void PresentBoxMainController::Quit() {
    // Does nothing while the frame is not set, which Open does only after the box has been filled.
    if (view && view->frame) {
        view->frame->Close();
    }
}

void PresentBoxMainController::OnDestroy() {
    // Lets go of the callbacks and whatever they captured, so none of the two can run after the
    // box's end.
    OnQuit = nullptr;
    OnActiveDailyMissionBadge = nullptr;
}

}  // namespace Brevant::UI::PresentBox
