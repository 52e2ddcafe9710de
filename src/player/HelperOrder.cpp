/*
 * Compares two helpers rule by rule and stops at the first rule that tells them apart. The
 * constructor fixes from the game mode whether the boost and costume rules take part; one that
 * does not returns 0 and so passes the decision on. The remaining rules apply in every mode.
 */
#include "player/HelperOrder.h"

namespace Brevant::App::ClientData {

using GameMode = Define::GameDefine::GameMode;

namespace {

// Integer division by this gives the costume from a stage id: 12034 / 1000 = 12.
constexpr std::int32_t stagesPerCostume = 1000;

bool isEventPlay(GameMode mode) {
    return mode == GameMode::Macaron || mode == GameMode::Tower || mode == GameMode::MacaronBonusStage;
}

bool isStagePlay(GameMode mode) {
    return mode == GameMode::Mission || mode == GameMode::Secret || mode == GameMode::Extra;
}

// Negative when only a holds, positive when only b does.
std::int32_t firstWhoHolds(bool a, bool b) {
    return a == b ? 0 : (a ? -1 : 1);
}

}  // namespace

HelperOrder::HelperOrder(GameMode mode, std::vector<EventEffect> boosts, std::int32_t stageMstId)
    : boostsCount(isEventPlay(mode)),
      costumeCounts(isStagePlay(mode)),
      boosts(std::move(boosts)),
      boostedCostume(stageMstId / stagesPerCostume) {}

std::int32_t HelperOrder::Compare(const Helper& a, const Helper& b) const {
    if (const std::int32_t byBoost = compareBoosts(a, b)) {
        return byBoost;
    }
    if (const std::int32_t byCostume = compareCostumes(a, b)) {
        return byCostume;
    }
    if (const std::int32_t byFollow = firstWhoHolds(a.IsFollow(), b.IsFollow())) {
        return byFollow;
    }
    // IsRewardable is true once the gold has been paid, hence the negation: the unpaid helper
    // comes first.
    if (const std::int32_t byReward = firstWhoHolds(!a.IsRewardable(), !b.IsRewardable())) {
        return byReward;
    }
    if (a.MemberLevel() != b.MemberLevel()) {
        return a.MemberLevel() > b.MemberLevel() ? -1 : 1;
    }
    if (a.LastLoginTime() != b.LastLoginTime()) {
        return a.LastLoginTime() > b.LastLoginTime() ? -1 : 1;
    }
    return 0;
}

const HelperOrder::EventEffect* HelperOrder::boostOf(const Helper& helper) const {
    const EventEffect* last = nullptr;
    // No early exit: with two boosts for one member, the later entry wins.
    for (const EventEffect& boost : boosts) {
        if (boost.memberId == helper.MemberId()) {
            last = &boost;
        }
    }
    return last;
}

std::int32_t HelperOrder::compareBoosts(const Helper& a, const Helper& b) const {
    if (!boostsCount) {
        return 0;
    }
    const EventEffect* boostA = boostOf(a);
    const EventEffect* boostB = boostOf(b);
    // With one boost missing the boosted helper wins; with both missing it is a tie. Past this
    // point both pointers can be read.
    if (!boostA || !boostB) {
        return firstWhoHolds(boostA != nullptr, boostB != nullptr);
    }
    return boostA->effect == boostB->effect ? 0 : (boostA->effect > boostB->effect ? -1 : 1);
}

std::int32_t HelperOrder::compareCostumes(const Helper& a, const Helper& b) const {
    if (!costumeCounts) {
        return 0;
    }
    return firstWhoHolds(a.CostumeId() == boostedCostume, b.CostumeId() == boostedCostume);
}

}  // namespace Brevant::App::ClientData
