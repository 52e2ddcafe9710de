/*
 * Shows the new star total and opens the reached rewards one after another. Init fills the page,
 * starts the entry animation and builds one object per reward line, then starts the routine that
 * opens them at a fixed interval. The entry and the opening run side by side, and IsBusy stays
 * true until both are over. SkipAnimation shares isAnimSkip and isOpenItem with that routine: it
 * opens everything at once and makes the routine stop.
 */
#include "scenes/result/missions/UIMissionStarRewardView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/LongExtension.h"
#include "scenes/result/missions/PopUpAnimStep.h"
#include "storage/master/MasterDBManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::StarReward {

using UI::SetActiveIfPresent;

namespace {

constexpr const char* OpenParameter = "Reward";
constexpr const char* RewardTrigger = "MissionStarReward";

}  // namespace

void UIMissionStarRewardView::Init(const App::GameResult::GameResult& result, Action onAnimFinish) {
    isOpenItem = false;
    UI::SetTextIfPresent(
        testStarNum, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(result.Star())));
    SetActiveIfPresent(nodeHide, false);
    PopUpAnimStep::Play(
        popUpAnim, PopUpAnimStep::AnimType::In,
        [self = Engine::Ref<UIMissionStarRewardView>(this), onAnimFinish = std::move(onAnimFinish)] {
            // onAnimFinish belongs to the caller and runs even when the view is gone; only
            // nodeHide, hidden during the entry, needs the view.
            if (onAnimFinish) {
                onAnimFinish();
            }
            if (self) {
                SetActiveIfPresent(self->nodeHide, true);
            }
        });
    // The items are added before openItems starts, because that routine takes an empty list as
    // finished and sets isOpenItem.
    if (const auto* rewardIds = result.StarUpRewardItem()) {
        addItems(*rewardIds);
    }
    StartRoutine(openItems(Engine::Ref<UIMissionStarRewardView>(this)));
}

// Makes one object for every master line that carries a reached reward id, ordered by id as given
// and then by table order. An id with two lines yields two objects, and an id without a line
// yields none.
void UIMissionStarRewardView::addItems(const std::vector<std::int32_t>& rewardIds) {
    if (!itemPrefab) {
        return;
    }
    const auto& lines = Core::Manager::MasterDBManager::Instance()
                            .Get<Data::TypeMap::MasterData::RewardMstTable>()
                            .GetAllList();
    for (const std::int32_t rewardId : rewardIds) {
        for (const auto* line : lines) {
            if (line->rewardId != rewardId) {
                continue;
            }
            Engine::SceneObject* made = itemPrefab->Instantiate(bonusBgGroup.Get());
            if (auto* item = made->GetComponent<UIStarRewardItem>()) {
                item->Init(*line);
                items.emplace_back(item);
            }
            // An object without an animator still adds an empty entry, so it takes its turn in
            // openItems; the loops over this list therefore test each entry.
            openItemAnimList.emplace_back(made->GetComponent<Engine::StateAnimator>());
        }
    }
}

// Opens one item, waits openItemTime, and goes on. With three items and the default of one second
// they open at 0, 1 and 2 s, and isOpenItem turns true at 3 s. With no items it turns true without
// any wait.
Engine::Routine UIMissionStarRewardView::openItems(Engine::Ref<UIMissionStarRewardView> self) {
    if (self->animatorStarReward) {
        self->animatorStarReward->SetTrigger(RewardTrigger);
    }
    for (std::size_t i = 0; i < self->openItemAnimList.size(); ++i) {
        // SkipAnimation has already opened every item and set isOpenItem, so there is nothing left
        // to do here.
        if (self->isAnimSkip) {
            co_return;
        }
        if (const auto& animator = self->openItemAnimList[i]) {
            animator->SetInteger(OpenParameter, 1);
        }
        co_yield Engine::WaitForSeconds{self->openItemTime};
        if (!self) {
            co_return;
        }
    }
    self->isOpenItem = true;
}

// IsProgress is asked of the class and not of popUpAnim. After a skip isOpenItem is true at once,
// but the page stays busy while a popup animation is still in progress.
bool UIMissionStarRewardView::IsBusy() const {
    return UI::PopUpAnimeParameter::IsProgress() || !isOpenItem;
}

void UIMissionStarRewardView::SkipAnimation() {
    isAnimSkip = true;
    isOpenItem = true;
    // Every item gets its open parameter, including those openItems has not reached; setting it
    // again on an opened one writes the same value. The raised speed makes the openings run
    // through almost at once.
    for (const auto& animator : openItemAnimList) {
        if (animator) {
            animator->SetSpeed(skipSpeed);
            animator->SetInteger(OpenParameter, 1);
        }
    }
    if (animatorStarReward) {
        animatorStarReward->SetSpeed(skipSpeed);
        animatorStarReward->SetTrigger(RewardTrigger);
    }
}

// onFinish is handed to the out animation step, so the caller can destroy the page from there.
void UIMissionStarRewardView::TweenClose(Action onFinish) {
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::Out, std::move(onFinish));
}

}  // namespace Brevant::Scenes::GameResult::StarReward
