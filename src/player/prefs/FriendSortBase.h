#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The sort choice of one friend list; each list keeps its own under its own key.
class FriendSortBase : public Common::Utility::StoredValueBase {
public:
    enum class SortType : std::int32_t { LastPlayTime = 0, Star = 1, TwitterLink = 2, Length = 3 };
    enum class SortOrder : std::int32_t { Ascending = 0, Descending = 1, Length = 2 };

    // Latest play first.
    void SetDefault() {
        Type = SortType::LastPlayTime;
        Order = SortOrder::Descending;
    }

    SortType Type = SortType::LastPlayTime;
    SortOrder Order = SortOrder::Descending;

    SOLVANE_RECORD(FriendSortBase, Type, Order)

protected:
    FriendSortBase() = default;
};

// The follow list's.
class FollowSort final : public FriendSortBase {
public:
    SOLVANE_STORED_KEY(FollowSort, "Brevant.App.ClientData.Prefs.FollowSort")
};

// The follower list's.
class FollowerSort final : public FriendSortBase {
public:
    SOLVANE_STORED_KEY(FollowerSort, "Brevant.App.ClientData.Prefs.FollowerSort")
};

// The social-network search results'.
class TwitterSearchSort final : public FriendSortBase {
public:
    SOLVANE_STORED_KEY(TwitterSearchSort, "Brevant.App.ClientData.Prefs.TwitterSearchSort")
};

}  // namespace Brevant::App::ClientData::Prefs
