/*
 * Moves the play's points into the event total frame by frame and turns that into gauge values for
 * the view. Init sorts the event's thresholds, picks the first one above the starting total and
 * waits for the view to move in. UpdateGaugeUp then shifts points from diffValue to currentValue
 * until a threshold is reached, where onGotItemEnd picks the next segment, or until no points are
 * left. Skip goes straight to totalScore.
 */
#include "scenes/result/minievent/UIMiniEventModel.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::GameResult::MiniEvent {
namespace {

using Data::TypeMap::MasterData::MiniEventTotalScoreMstTable;
using Data::TypeMap::MasterData::RewardMstTable;

// An unknown id gives an empty result, and replaceReward then leaves the reward on screen as it
// is.
std::optional<UIMiniEventModel::RewardRow> firstRewardOf(std::int32_t rewardId) {
    const auto& rewards = Core::Manager::MasterDBManager::Instance().Get<RewardMstTable>();
    const auto row = rewards.GetSingleData(
        [rewardId](const UIMiniEventModel::RewardRow& reward) { return reward.rewardId == rewardId; });
    return row ? std::optional(*row) : std::nullopt;
}

}  // namespace

std::vector<UIMiniEventModel::ScoreRow> UIMiniEventModel::RowsOf(std::int32_t eventId, std::vector<ScoreRow> rows) {
    std::erase_if(rows, [eventId](const ScoreRow& row) { return row.eventId != eventId; });
    // updateRewardValue and Skip stop at the first row above a total and take the row before it as
    // the segment's start, so both need ascending order.
    std::stable_sort(rows.begin(), rows.end(), [](const ScoreRow& a, const ScoreRow& b) {
        return a.ArrivaltotalScore() < b.ArrivaltotalScore();
    });
    return rows;
}

void UIMiniEventModel::Init(Engine::Ref<UIMiniEventView> shown, std::int32_t eventId, std::uint64_t playScore,
                            std::uint64_t afterScore) {
    std::vector<ScoreRow> rows;
    for (const ScoreRow* row :
         Core::Manager::MasterDBManager::Instance().Get<MiniEventTotalScoreMstTable>().GetAllList()) {
        rows.push_back(*row);
    }
    Init(std::move(shown), eventId, playScore, afterScore, std::move(rows));
}

void UIMiniEventModel::Init(Engine::Ref<UIMiniEventView> shown, std::int32_t eventId, std::uint64_t playScore,
                            std::uint64_t afterScore, std::vector<ScoreRow> rows) {
    view = std::move(shown);
    state = State::Idle;
    totalScore = afterScore;
    eventScoreMstList = RowsOf(eventId, std::move(rows));
    diffValue = playScore;
    // A reply whose play score is above its total starts the gauge at nothing rather than wrapping.
    currentValue = afterScore > playScore ? afterScore - playScore : 0;
    updateRewardValue(currentValue);
    if (!view) {
        state = State::GaugeUp;
        return;
    }
    view->MoveIn([self = this, alive = view] {
        if (alive) {
            self->state = State::GaugeUp;
        }
    });
}

void UIMiniEventModel::updateRewardValue(std::uint64_t value) {
    nearMin = 0;
    nextScoreMst.reset();
    for (const ScoreRow& row : eventScoreMstList) {
        // A threshold equal to the value counts as reached. With thresholds 1000, 3000 and 6000
        // and a value of 3000, nearMin becomes 3000, the next row is 6000 and the step is 3000 /
        // 100 = 30.
        if (row.ArrivaltotalScore() > value) {
            nextScoreMst = row;
            break;
        }
        nearMin = row.ArrivaltotalScore();
    }
    if (!nextScoreMst) {
        // Past the last threshold the leftover points are dropped, which makes UpdateGaugeUp end
        // the fill at its next call.
        diffValue = 0;
        return;
    }
    nextRewardMst = firstRewardOf(nextScoreMst->rewardId);
    replaceReward();
    setCurrentGauge(currentValue);
    // A segment shorter than the frames it is given still moves.
    increasePerFrame = std::max<std::uint64_t>(1, (nextScoreMst->ArrivaltotalScore() - nearMin) / FramesPerSegment);
}

void UIMiniEventModel::replaceReward() {
    if (!view || !nextRewardMst) {
        return;
    }
    if (nextRewardMst->itemMstId != 0) {
        const auto item = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(
            nextRewardMst->itemMstId);
        if (item) {
            view->ReplaceItem(*item, nextRewardMst->num);
        }
        return;
    }
    const auto member = Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(
        nextRewardMst->memberMstId);
    if (member) {
        view->ReplaceMember(*member, nextRewardMst->num);
    }
}

std::uint64_t UIMiniEventModel::setCurrentGauge(std::uint64_t total) {
    std::uint64_t remaining = 0;
    float ratio = 1.0f;
    // From nearMin 1000 to a threshold of 3000, a total of 1500 leaves 1500 remaining and a ratio
    // of 500 / 2000 = 0.25. At or past the threshold, or with no next row, the result is 0
    // remaining and a full gauge.
    if (nextScoreMst && total < nextScoreMst->ArrivaltotalScore()) {
        const std::uint64_t threshold = nextScoreMst->ArrivaltotalScore();
        remaining = threshold - total;
        const std::uint64_t done = total > nearMin ? total - nearMin : 0;
        ratio = static_cast<float>(done) / static_cast<float>(threshold - nearMin);
    }
    if (view) {
        view->SetScore(remaining, ratio);
    }
    return remaining;
}

void UIMiniEventModel::Update(const std::function<void()>& onEndGaugeUp) {
    if (state == State::GaugeUp) {
        UpdateGaugeUp(onEndGaugeUp);
    }
}

// Does not check the state itself, so callers have to be in GaugeUp.
void UIMiniEventModel::UpdateGaugeUp(const std::function<void()>& onEnd) {
    if (diffValue == 0) {
        state = State::End;
        Extensions::ActionExtension::SafeCall(onEnd);
        // Nothing is left to add: a gauge already past its last threshold plays no got animation.
        return;
    }
    // The last step takes only what is left: 250 points at 100 a frame go 100, 100, 50, and the
    // call after that ends the fill.
    const float step = std::min(static_cast<float>(diffValue), static_cast<float>(increasePerFrame));
    diffValue = diffValue > increasePerFrame ? diffValue - increasePerFrame : 0;
    currentValue += static_cast<std::uint64_t>(step);
    if (setCurrentGauge(currentValue) != 0) {
        return;
    }
    // Set before the animation starts, so OnUpdate adds nothing more until onGotItemEnd runs.
    state = State::GotItem;
    if (!view) {
        onGotItemEnd();
        return;
    }
    view->PlayGotItemAnimation([self = this, alive = view] {
        if (alive) {
            self->onGotItemEnd();
        }
    });
}

void UIMiniEventModel::onGotItemEnd() {
    updateRewardValue(currentValue);
    state = nextScoreMst ? State::GaugeUp : State::End;
}

void UIMiniEventModel::Skip() {
    const auto above = std::find_if(eventScoreMstList.begin(), eventScoreMstList.end(),
                                    [this](const ScoreRow& row) { return row.ArrivaltotalScore() > totalScore; });
    // With all thresholds passed, the last row stays shown and setCurrentGauge gives a full gauge.
    if (above != eventScoreMstList.end()) {
        nextScoreMst = *above;
    } else if (!eventScoreMstList.empty()) {
        nextScoreMst = eventScoreMstList.back();
    }
    if (nextScoreMst) {
        nextRewardMst = firstRewardOf(nextScoreMst->rewardId);
    }
    diffValue = 0;
    replaceReward();
    // An empty list also lands on 0, because begin() and end() are then equal and std::prev is not
    // reached.
    nearMin = above == eventScoreMstList.begin() ? 0 : std::prev(above)->ArrivaltotalScore();
    currentValue = totalScore;
    setCurrentGauge(totalScore);
    state = State::End;
}

}  // namespace Brevant::Scenes::GameResult::MiniEvent
