#pragma once

#include <cstdint>
#include <vector>

#include "services/friend/FriendMessages.h"

namespace Brevant::Scenes::Friend::Ranking {

// The ranking as the server last answered it: the followed players with the player's own row, in the
// order the logic sorted them into, so that a row's position is its rank less one.
class FriendRankingModel {
public:
    using Answer = Data::TypeMap::Friend::FriendFollowDataRes;
    using FriendData = Data::Record::Friend::FriendData;

    FriendRankingModel() = default;
    explicit FriendRankingModel(Answer answer) : FriendRankingDataRes(std::move(answer)) {}

    // The rows; an answer without a list has none.
    std::vector<FriendData>& Rows();
    const std::vector<FriendData>& Rows() const;
    // None past the end.
    const FriendData* GetRecord(int number) const;
    int SendHeartFriendNum() const;
    bool HaveSendHeartFriend() const { return SendHeartFriendNum() > 0; }
    // The players a heart can go to now, in list order.
    std::vector<std::uint32_t> SendHeartFriendList() const;

    Answer FriendRankingDataRes;
};

}  // namespace Brevant::Scenes::Friend::Ranking
