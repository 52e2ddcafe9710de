#pragma once

#include <cstdint>
#include <vector>

#include "player/prefs/FriendSortBase.h"
#include "services/friend/FriendMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI {
class CommonUIList;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Friend::Follower {

// The follower list's data and its touch switch: the server's followers, the players the player
// follows, and the followers as shown after the filter and the sort.
class FriendFollowerModel : public UI::UITouchCheck::Context {
public:
    using Answer = Data::TypeMap::Friend::FriendFollowerDataRes;
    using FriendData = Data::Record::Friend::FriendData;
    using Sort = App::ClientData::Prefs::FollowerSort;
    enum class FilterMode : std::int32_t { All = 0, OnlyNonFollow = 1, OnlyMutualFollow = 2 };

    // Keeps both lists and the stored sort; the shown list is every follower until filtered.
    void Init(Answer answer, std::vector<FriendData> following, Sort sort);
    // The whole answer's followers narrowed, in the server's order; a mode out of range changes nothing.
    void SetFilter(FilterMode mode);
    // The shown list in the order SortData asks.
    void SetSort();
    static void SortFollowers(std::vector<FriendData>& rows, const Sort& sort);
    // A stored sort whose type or order lies out of range is no choice the player made: the default.
    static Sort ReadSort(Sort stored);

    bool IsMutualFollowByUserId(std::uint32_t userId) const;
    bool IsMutualFollow(int number) const;
    const FriendData* GetFriendData(int number) const;
    const std::vector<FriendData>& FriendList() const { return displayingFollower; }
    bool IsTwitterLinkLost() const { return FriendFollowerDataRes.getFollowerData.errCode == 2; }

    Answer FriendFollowerDataRes;
    std::vector<FriendData> followingUsers;
    std::vector<FriendData> displayingFollower;
    Sort SortData;
    UI::CommonUIList* Scroll = nullptr;
};

}  // namespace Brevant::Scenes::Friend::Follower
