/*
 * Presents the answer's optional follow list as plain rows and derives from them the lookup by
 * position and the players who can be sent a heart.
 */
#include "scenes/friends/ranking/FriendRankingModel.h"

#include <algorithm>

namespace Brevant::Scenes::Friend::Ranking {

// Creates the missing list inside the answer, so that the caller always gets a vector it can
// change in place.
std::vector<FriendRankingModel::FriendData>& FriendRankingModel::Rows() {
    auto& follow = FriendRankingDataRes.getFollowData.follow;
    if (!follow) {
        follow.emplace();
    }
    return *follow;
}

const std::vector<FriendRankingModel::FriendData>& FriendRankingModel::Rows() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<FriendData> none;
    const auto& follow = FriendRankingDataRes.getFollowData.follow;
    return follow ? *follow : none;
}

const FriendRankingModel::FriendData* FriendRankingModel::GetRecord(int number) const {
    const auto& rows = Rows();
    // With five rows, 0 to 4 give a row, and -1 and 5 give null. The pointer leads into the
    // vector, so it must not be kept across a sort or a new answer.
    return number >= 0 && static_cast<std::size_t>(number) < rows.size() ? &rows[static_cast<std::size_t>(number)]
                                                                         : nullptr;
}

int FriendRankingModel::SendHeartFriendNum() const {
    const auto& rows = Rows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const FriendData& row) { return row.CanSendHeart(); }));
}

// Uses the same CanSendHeart test as SendHeartFriendNum, so the length of the list equals that
// count.
std::vector<std::uint32_t> FriendRankingModel::SendHeartFriendList() const {
    std::vector<std::uint32_t> ids;
    for (const FriendData& row : Rows()) {
        if (row.CanSendHeart()) {
            ids.push_back(row.userId);
        }
    }
    return ids;
}

}  // namespace Brevant::Scenes::Friend::Ranking
