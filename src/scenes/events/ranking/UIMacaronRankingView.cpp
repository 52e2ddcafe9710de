/*
 * Runs the ranking popup's display: it turns tab and span clicks into visible blocks, toggle
 * states and a ChangeSpan call on the controller. A tab click always ends in a span click, so both
 * kinds of click reach the controller by the same path. Results come back through the ranking
 * updates and SetRewards. The view remembers a span for each tab, and a ranking update takes the
 * wait cover down again after a short delay.
 */
#include "scenes/events/ranking/UIMacaronRankingView.h"

#include <algorithm>
#include <tuple>

#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Transform.h"
#include "scenes/events/ranking/EventRankingRowTexts.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "scenes/events/ranking/UIMacaronRankingListElement.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"

namespace Brevant::Scenes::Events::Ranking {

void UIMacaronRankingView::OnStart() {
    // The index in this array is the SpanType value. Until it is filled, span clicks find no match
    // and a tab click restores no span.
    spanButtons = {toggleSpanAll, toggleSpan1, toggleSpan2, toggleSpan3};
    const Engine::Ref<UIMacaronRankingView> self(this);
    for (const auto& tab : {toggleFriend, toggleAllRanking, toggleReward}) {
        if (tab) {
            // The handlers hold Refs to the view and the toggle, so a click that comes after
            // either is gone does nothing.
            tab->Init([self, tab] {
                if (self && tab) {
                    self->OnClickToggle(*tab);
                }
            });
        }
    }
    for (const auto& span : spanButtons) {
        if (span) {
            span->Init([self, span] {
                if (self && span) {
                    self->OnClickToggleSpan(*span);
                }
            });
        }
    }
}

void UIMacaronRankingView::OnClickToggle(TeamEdit::UIToggleButton& toggle) {
    // Tabs are told apart by identity; a toggle that is none of the three changes nothing.
    if (&toggle == toggleFriend.Get()) {
        viewType = ViewType::Friend;
        SetToggleSpanEnabled(periodPart);
    } else if (&toggle == toggleAllRanking.Get()) {
        viewType = ViewType::All;
        SetToggleSpanEnabled(periodPart);
    } else if (&toggle == toggleReward.Get()) {
        viewType = ViewType::Reward;
        // Rewards open spans up to LastPeriod whatever periodPart says, while the two ranking tabs
        // stop at periodPart.
        SetToggleSpanEnabled(EventRankingRowTexts::LastPeriod);
    } else {
        return;
    }
    const std::array<std::tuple<TeamEdit::UIToggleButton*, Engine::SceneObject*, ViewType>, 3> tabs{
        {{toggleFriend.Get(), objFriendBlock.Get(), ViewType::Friend},
         {toggleAllRanking.Get(), objAllRankingBlock.Get(), ViewType::All},
         {toggleReward.Get(), objRewardBlock.Get(), ViewType::Reward}}};
    for (const auto& [tab, body, type] : tabs) {
        if (tab) {
            tab->SetToggle(type == viewType);
        }
        if (body) {
            body->SetActive(type == viewType);
        }
    }
    // Brings back the span last used on this tab, and span 0 on a first visit. Someone who leaves
    // Friend on span 2, looks at Reward and returns gets span 2 again. viewType must already be
    // the new tab here, as it picks the slot read now and the one written by the span click.
    const auto& last = spanButtons[static_cast<std::size_t>(selectedPeriods[static_cast<std::size_t>(viewType)])];
    if (last) {
        OnClickToggleSpan(*last);
    }
}

void UIMacaronRankingView::OnClickToggleSpan(TeamEdit::UIToggleButton& toggle) {
    const auto chosen = std::find_if(spanButtons.begin(), spanButtons.end(),
                                     [&toggle](const auto& span) { return span.Get() == &toggle; });
    if (chosen == spanButtons.end()) {
        return;
    }
    // The position becomes the span: the third toggle is at index 2, which is SpanType::Second.
    spanType = static_cast<SpanType>(chosen - spanButtons.begin());
    for (const auto& span : spanButtons) {
        if (span) {
            span->SetToggle(span.Get() == &toggle);
        }
    }
    selectedPeriods[static_cast<std::size_t>(viewType)] = static_cast<std::int32_t>(spanType);
    if (controller) {
        // Called even when the same span is clicked again, so a repeated click also reaches the
        // controller.
        controller->ChangeSpan(viewType, spanType);
    }
}

void UIMacaronRankingView::SetToggleSpanEnabled(std::int32_t shownPeriod) {
    for (std::size_t i = 0; i < spanButtons.size(); ++i) {
        if (spanButtons[i]) {
            // With shownPeriod 1, toggles 0 and 1 can be picked and 2 and 3 cannot. Just the off
            // button is affected, so the chosen span keeps its look.
            spanButtons[i]->SetOffButtonEnabled(static_cast<std::int32_t>(i) <= shownPeriod);
        }
    }
}

void UIMacaronRankingView::initScroll(UI::CommonUIList& list, const Filler& filler, bool isFriend) {
    // Reaches the rows that exist under the list at this moment; a row created afterwards would
    // have neither filler nor kind.
    for (auto* row : list.GetSceneObject()->GetComponentsInChildren<UIMacaronRankingListElement>(true)) {
        row->OnUpdateNumber = filler;
        row->SetFriendRow(isFriend);
    }
}

void UIMacaronRankingView::InitFriendScroll(UI::CommonUIList& list, const Filler& filler) {
    commonUIListFriendRanking = &list;
    initScroll(list, filler, true);
}

void UIMacaronRankingView::InitAllScroll(UI::CommonUIList& list, const Filler& filler) {
    commonUIListAllRanking = &list;
    initScroll(list, filler, false);
}

void UIMacaronRankingView::UpdateFirendRanking(int count, int own) { update(commonUIListFriendRanking, count, own); }

void UIMacaronRankingView::UpdateAllRanking(int count, int own) { update(commonUIListAllRanking, count, own); }

void UIMacaronRankingView::update(const Engine::Ref<UI::CommonUIList>& list, int count, int own) {
    if (!list) {
        return;
    }
    list->ResetList(count);
    // The list is reset first and scrolled later. A missing list returns above, so no routine
    // starts and a raised cover stays up.
    StartRoutine(scrollLater(Engine::Ref<UIMacaronRankingView>(this), list, own));
}

// Static, with its Refs taken by value, so the routine can find after the wait that the view or
// the list is gone.
Engine::Routine UIMacaronRankingView::scrollLater(Engine::Ref<UIMacaronRankingView> self,
                                                  Engine::Ref<UI::CommonUIList> list, int own) {
    co_yield Engine::WaitForSeconds{ScrollWaitSeconds};
    if (!self) {
        co_return;
    }
    // The cover goes even if the list has vanished in the meantime.
    if (self->objWaitCover) {
        self->objWaitCover->SetActive(false);
    }
    if (list) {
        list->SetScrollPosition(own);
    }
}

void UIMacaronRankingView::SetRewards(const std::vector<UIMacaronRankingRewardListPrefab::ClassData>& bands) {
    if (!transGridReward) {
        return;
    }
    // Gone from the layout at once, though destroyed only at the frame's end.
    for (int i = transGridReward->ChildCount() - 1; i >= 0; --i) {
        Engine::SceneObject* old = transGridReward->GetChild(i)->GetSceneObject();
        old->SetActive(false);
        Engine::Destroy(old);
    }
    // The old bands are already cleared at this point, so without a template the grid ends up
    // empty, not stale.
    if (!objListPrefabReward) {
        return;
    }
    for (const auto& band : bands) {
        Engine::SceneObject* row = objListPrefabReward->Instantiate(transGridReward);
        if (auto* prefab = row->GetComponent<UIMacaronRankingRewardListPrefab>()) {
            prefab->SetUI(band);
        }
    }
}

// Within this view only scrollLater hides the cover again, so a ranking update has to follow.
void UIMacaronRankingView::ShowWaitCover() {
    if (objWaitCover) {
        objWaitCover->SetActive(true);
    }
}

}  // namespace Brevant::Scenes::Events::Ranking
