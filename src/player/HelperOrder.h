#pragma once

#include <cstdint>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "storage/master/queries/EventEffectMstExtension.h"

namespace Brevant::App::ClientData {

// Which of two helpers helps more in the coming play: event-boosted members in event plays, members in
// the stage's costume in stage plays, then followed owners, helpers the server has not paid for yet,
// higher levels and the most recent login.
class HelperOrder {
public:
    using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;

    HelperOrder(Define::GameDefine::GameMode mode, std::vector<EventEffect> boosts, std::int32_t stageMstId);

    // Negative when a comes first, positive when b does, 0 when no rule tells them apart.
    std::int32_t Compare(const Helper& a, const Helper& b) const;
    bool operator()(const Helper& a, const Helper& b) const { return Compare(a, b) < 0; }

private:
    // The last boost listed for the member, none when it has none.
    const EventEffect* boostOf(const Helper& helper) const;
    std::int32_t compareBoosts(const Helper& a, const Helper& b) const;
    std::int32_t compareCostumes(const Helper& a, const Helper& b) const;

    bool boostsCount;
    bool costumeCounts;
    std::vector<EventEffect> boosts;
    std::int32_t boostedCostume;
};

}  // namespace Brevant::App::ClientData
