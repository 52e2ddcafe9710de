/*
 * Draws the items-and-score page and tracks its running animations. Init writes the figures and
 * builds the reward rows from the model, and the controller then starts the score's entrance and
 * later the coin flight. Each of these raises a flag while it runs, and IsTweening joins them with
 * the popup animation so that the controller knows when a touch may close the page.
 */
#include "scenes/result/itemandscore/UIItemAndScoreView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

using UI::SetActiveIfPresent;

namespace {

using Extensions::LongExtension;

}  // namespace

void UIItemAndScoreView::Init(UIItemAndScoreModel& model) {
    const auto& score = *model.Score;
    SetScore(score.ValueTotal);
    ActivityTouchScreen(false);
    PlayEnter(nullptr);
    for (const auto& item : model.Items) {
        // Without makeRow no rows are built, and a row the factory cannot make is skipped. The
        // factory must accept a null parent, which it gets when nodeItems is not bound.
        if (UIRewardElement* row =
                makeRow ? makeRow(nodeItems ? nodeItems->GetTransform() : nullptr, item.IsHelperReward)
                        : nullptr) {
            row->Init(item);
            // Kept so that OnDestroy can remove the row's scene object along with the page.
            items.emplace_back(row);
        }
    }
    SetHighScore(false);
    SetHighScoreText(model.WeekHighScore);
    SetItemBonus(score.ItemBonus);
    // Score.Gold includes the helper's share, so it is taken out here: 500 with a bonus of 120
    // shows 380 and "+120". Widening first keeps the subtraction in signed 64 bits.
    SetCoinText(static_cast<std::int64_t>(score.Gold) - model.FriendBonusCoin);
    SetFriendBonusCoinText(model.FriendBonusCoin);
}

void UIItemAndScoreView::SetActiveTwitterButton(Mode mode) {
    const bool macaron = mode == Mode::Macaron || mode == Mode::MacaronBonusStage;
    // The button is also hidden during a tutorial stage, whatever the mode.
    SetActiveIfPresent(objTwitterButton,
                       !macaron && !Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying);
}

void UIItemAndScoreView::SetActiveWeekHighScore(bool on) {
    SetActiveIfPresent(objWeekHighScoreBlock, on);
}

void UIItemAndScoreView::SetScore(std::uint64_t value) {
    UI::SetTextIfPresent(textScore, LongExtension::ToCammaSeparated(value));
}

void UIItemAndScoreView::SetHighScoreText(std::uint64_t value) {
    UI::SetTextIfPresent(textWeekHighScore, LongExtension::ToCammaSeparated(value));
}

void UIItemAndScoreView::SetItemBonus(std::uint64_t value) {
    UI::SetTextIfPresent(textItemBounus, LongExtension::ToCammaSeparated(value));
}

void UIItemAndScoreView::SetCoinText(std::int64_t value) {
    UI::SetTextIfPresent(textCoin, LongExtension::ToCammaSeparated(value));
}

void UIItemAndScoreView::SetFriendBonusCoinText(std::int32_t value) {
    if (value != 0) {
        SetActiveIfPresent(coinFriendBonus, true);
    }
    UI::SetTextIfPresent(textFriendBonusCoin, "+" + std::to_string(value));
}

void UIItemAndScoreView::SetHighScore(bool on) {
    SetActiveIfPresent(highScore, on);
    SetActiveIfPresent(titleTop, !on);
}

void UIItemAndScoreView::StartScoreAnimation(Action onFinish) {
    // Raised before the routine starts, so IsTweening is true from this call on.
    isScoreEntering = true;
    StartRoutine(scoreEnter(Engine::Ref<UIItemAndScoreView>(this), std::move(onFinish)));
}

Engine::Routine UIItemAndScoreView::scoreEnter(Engine::Ref<UIItemAndScoreView> self, Action onFinish) {
    co_yield Engine::WaitForSeconds{ScoreEnterSeconds};
    if (self) {
        // Lowered before onFinish, so the callback no longer sees the entrance as running. If the
        // view is gone, onFinish is not called.
        self->isScoreEntering = false;
        if (onFinish) {
            onFinish();
        }
    }
}

void UIItemAndScoreView::StartGetCoinAnim(std::int32_t gold, Action onFinish) {
    if (gold == 0 || !coinPortal) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // Set before Emit, so that a flight finishing inside the call would still leave the flag
    // lowered.
    isCoinFlying = true;
    coinPortal->Emit(CoinsPerFlight,
                     [self = Engine::Ref<UIItemAndScoreView>(this), onFinish = std::move(onFinish)] {
                         if (self) {
                             self->isCoinFlying = false;
                         }
                         // Unlike the score's entrance, this callback runs even when the view has
                         // gone, so it must check its own captures.
                         if (onFinish) {
                             onFinish();
                         }
                     });
}

void UIItemAndScoreView::ActivityTouchScreen(bool on) {
    SetActiveIfPresent(nodeHide, on);
}

bool UIItemAndScoreView::GetActivityTouchScreen() const {
    return nodeHide && nodeHide->ActiveSelf();
}

bool UIItemAndScoreView::IsTweening() const {
    return isTweening || isScoreEntering || isCoinFlying || UI::PopUpAnimeParameter::IsProgress();
}

// Acts on the coins only; the score's entrance still takes its full time.
void UIItemAndScoreView::SkipAnimation() {
    if (coinPortal) {
        coinPortal->OnSkip();
    }
}

void UIItemAndScoreView::TweenClose(Action onFinish) {
    PlayExit(std::move(onFinish));
}

void UIItemAndScoreView::OnDestroy() {
    for (const auto& row : items) {
        // A row may have been destroyed already, so each is tested before its object is removed.
        if (row) {
            Engine::Destroy(row->GetSceneObject());
        }
    }
    items.clear();
}

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
