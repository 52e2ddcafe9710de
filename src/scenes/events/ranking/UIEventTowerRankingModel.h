#pragma once

#include <cstdint>
#include <vector>

#include "services/event/EventRankingMessages.h"

namespace Brevant::Scenes::Events::Ranking {

// The tower ranking's rows: the answer's players highest total first, the server's order kept among
// equal totals, ranked by place so that equal totals take consecutive ranks.
class UIEventTowerRankingModel {
public:
    struct RankingUser {
        Data::TypeMap::Event::EventTowerRankingUser userData;
        std::int32_t rank = 0;
    };

    // Adds the answer's rows after those held.
    void Init(const Data::TypeMap::Event::EventTowerRankingRes& response);

    int UserCount() const { return static_cast<int>(rankingUser.size()); }
    // None outside the list.
    RankingUser* GetUser(int index);

    std::vector<RankingUser> rankingUser;
};

}  // namespace Brevant::Scenes::Events::Ranking
