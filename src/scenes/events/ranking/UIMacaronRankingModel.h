#pragma once

#include <cstdint>
#include <vector>

#include "services/event/EventRankingMessages.h"

namespace Brevant::Scenes::Events::Ranking {

// The macaron ranking's rows of one span: the friends in the server's order, ranked by their place
// among the friends, and the overall list with the server's ranks.
class UIMacaronRankingModel {
public:
    struct RankingUser {
        Data::TypeMap::Event::MacaronRankingFriend userData;
        std::int32_t rank = 0;
    };

    // Replaces both lists with the answer's.
    void Init(const Data::TypeMap::Event::MacaronRankingRes& response);

    int UserCount() const { return static_cast<int>(rankingUser.size()); }
    int TotalCount() const { return static_cast<int>(rankingTotal.size()); }
    // None outside the list.
    RankingUser* GetUser(int index);
    Data::TypeMap::Event::MacaronRankingTotal* GetTotalUser(int index);

    std::vector<RankingUser> rankingUser;
    std::vector<Data::TypeMap::Event::MacaronRankingTotal> rankingTotal;
};

}  // namespace Brevant::Scenes::Events::Ranking
