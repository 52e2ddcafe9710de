#pragma once

#include <cstdint>
#include <vector>

#include "player/prefs/FriendSortBase.h"
#include "services/twitter/TwitterMessages.h"

namespace Brevant::Scenes::Friend::Search {

// The players found through the linked account, in the stored sort's order.
struct FriendTwitterSearchModel {
    using Reply = Data::TypeMap::Twitter::SearchTwitterLinkUserRes;
    using Player = Data::Record::Friend::TwitterFriendData;
    using Sort = App::ClientData::Prefs::TwitterSearchSort;

    const std::vector<Player>& FriendList() const { return FriendTwitterSearchDataRes.searchTwitterLinkUser.memberList; }
    // The found players' user ids in the list's order.
    std::vector<std::uint32_t> IdList() const;
    // None past the list's end.
    const Player* GetPlayer(int number) const;

    Reply FriendTwitterSearchDataRes;
    Sort SortData;
};

}  // namespace Brevant::Scenes::Friend::Search
