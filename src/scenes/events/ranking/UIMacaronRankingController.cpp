/*
 * Runs the macaron ranking popup: it takes an answer, waits briefly, then fills the model and
 * passes counts, scroll positions, period and rewards to the view. The lists' rows are filled
 * through callbacks that look up the model by number. A span change either rebuilds the rewards
 * locally or asks the page, whose new answer comes in through UpdateScrollView and takes the same
 * delayed path as the first one.
 */
#include "scenes/events/ranking/UIMacaronRankingController.h"

#include <string>
#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/events/ranking/EventRankingRowTexts.h"
#include "scenes/events/ranking/UIMacaronRankingListElement.h"
#include "scenes/events/ranking/UIMacaronRankingRewardBands.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::Events::Ranking {

UIMacaronRankingController* UIMacaronRankingController::Open(UIEventMacaronController* page,
                                                             const Data::TypeMap::Event::MacaronRankingRes& response,
                                                             std::function<void()> onClose) {
    using PreGame::Event::Tower::TowerPopup;
    auto* popup = TowerPopup::Make<UIMacaronRankingController>(ContentPath, onClose);
    if (!popup) {
        return nullptr;
    }
    popup->uiEventMacaronController = page;
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    TowerPopup::Show(*popup,
                     Localizer::LocalizeUtil::GetString("PreGame_0057", cycle ? cycle->eventName : std::string()),
                     std::move(onClose));
    // The lists are filled by this routine after the wait, so the model is still empty when Open
    // returns.
    popup->StartRoutine(initLater(Engine::Ref<UIMacaronRankingController>(popup), response));
    return popup;
}

void UIMacaronRankingController::UpdateScrollView(const Data::TypeMap::Event::MacaronRankingRes& response) {
    if (view) {
        view->ShowWaitCover();
    }
    StartRoutine(initLater(Engine::Ref<UIMacaronRankingController>(this), response));
}

// A static routine that takes its reference and the answer by value: it outlives the caller's
// call, so a reference to the caller's response could dangle after the wait.
Engine::Routine UIMacaronRankingController::initLater(Engine::Ref<UIMacaronRankingController> self,
                                                      Data::TypeMap::Event::MacaronRankingRes response) {
    co_yield Engine::WaitForSeconds{InitWaitSeconds};
    // The popup may have been closed during the wait.
    if (self) {
        self->init(response);
    }
}

void UIMacaronRankingController::init(const Data::TypeMap::Event::MacaronRankingRes& response) {
    // The model comes first, because the counts below and the row callbacks read it.
    model.Init(response);
    initReward();
    if (!view) {
        return;
    }
    // Generic, since the friend and overall lists hold different row types.
    const auto isOwn = [](const auto& row) { return row.isOwn == 1; };
    const auto& lists = response.eventRanking.userList;
    // A player at index 4 gives position 6; a list without the player gives 1.
    view->UpdateAllRanking(model.TotalCount(), EventRankingRowTexts::OwnScrollPosition(lists.total, isOwn));
    view->UpdateFirendRanking(model.UserCount(), EventRankingRowTexts::OwnScrollPosition(lists.friends, isOwn));
    // The value is held to 0 to 3 before it reaches the toggles, whatever the server sent.
    view->periodPart = EventRankingRowTexts::HeldPeriod(response.eventRanking.currentPeriod);
    view->SetToggleSpanEnabled(view->periodPart);
}

// Uses the span held in spanType, so it serves both a new answer and a span change on the reward
// tab.
void UIMacaronRankingController::initReward() {
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    if (!cycle || !view) {
        return;
    }
    view->SetRewards(UIMacaronRankingRewardBands::Build(cycle->eventId, static_cast<std::int32_t>(spanType)));
}

void UIMacaronRankingController::ChangeSpan(UIMacaronRankingView::ViewType viewType,
                                            UIMacaronRankingView::SpanType span) {
    // Stored before anything else, because initReward reads it, both right below and when the
    // page's answer arrives later.
    spanType = span;
    if (viewType == UIMacaronRankingView::ViewType::Reward) {
        // Rewards come from the master tables, so no ranking answer is needed.
        initReward();
    } else if (uiEventMacaronController) {
        uiEventMacaronController->GetRankingData(static_cast<std::int32_t>(span));
    }
}

void UIMacaronRankingController::OnInitializedScroll(UI::CommonUIList& scroll) {
    if (!view) {
        return;
    }
    const Engine::Ref<UIMacaronRankingController> self(this);
    // Both lists report to this one listener and are told apart by address; another list is
    // ignored.
    if (&scroll == view->friendList.Get()) {
        friendScroll = &scroll;
        view->InitFriendScroll(scroll, [self](int number, UIMacaronRankingListElement& row) {
            if (self) {
                row.UpdateDisplay(self->model.GetUser(number));
            }
        });
        // The count may still be 0 here, as the answer is applied only after the wait; init then
        // gives the view the real counts.
        scroll.StartList(model.UserCount());
    } else if (&scroll == view->allList.Get()) {
        allScroll = &scroll;
        // Same path as the friend rows, but reading the overall list, whose rows carry the
        // server's rank.
        view->InitAllScroll(scroll, [self](int number, UIMacaronRankingListElement& row) {
            if (self) {
                row.UpdateDisplay(self->model.GetTotalUser(number));
            }
        });
        scroll.StartList(model.TotalCount());
    }
}

}  // namespace Brevant::Scenes::Events::Ranking
