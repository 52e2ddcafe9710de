#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scenes/events/ranking/UIMacaronRankingRewardListPrefab.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Events::Ranking {

// The reward bands of one span of the macaron ranking: the event's bands of that span in table order,
// each with every reward line of its group and, on the whole event's span only, the ranking title its
// last rank wins.
class UIMacaronRankingRewardBands {
public:
    using Band = UIMacaronRankingRewardListPrefab::ClassData;

    // From the master tables.
    static std::vector<Band> Build(std::int32_t eventId, std::int32_t spanType);
    // The same from rows at hand.
    static std::vector<Band> Build(std::int32_t eventId, std::int32_t spanType,
                                   const std::vector<Data::TypeMap::MasterData::EventRankingRewardMst>& bands,
                                   const std::vector<Data::TypeMap::MasterData::TitleMst>& titles,
                                   const std::vector<Data::TypeMap::MasterData::RewardMst>& lines,
                                   const std::map<std::int32_t, std::string>& itemNames);
};

}  // namespace Brevant::Scenes::Events::Ranking
