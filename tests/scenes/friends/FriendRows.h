#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/time/DateTime.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "services/friend/FriendData.h"
#include "services/friend/FriendMessages.h"

namespace FriendTests {

// A listed player who logged in that many seconds after the tests' Monday midnight.
inline Brevant::Data::Record::Friend::FriendData Player(std::uint32_t id, std::int64_t loginSeconds) {
    Brevant::Data::Record::Friend::FriendData row;
    row.userId = id;
    row.lastLoginTime = Solvane::DateTime(2027, 1, 4, 0, 0, 0).AddSeconds(static_cast<double>(loginSeconds));
    return row;
}

inline std::vector<std::uint32_t> Ids(const std::vector<Brevant::Data::Record::Friend::FriendData>& rows) {
    std::vector<std::uint32_t> all;
    for (const auto& row : rows) {
        all.push_back(row.userId);
    }
    return all;
}

// The ranking the local server answers now, with the own row; none when it was refused. until steps
// frames until its condition holds.
template <class Until>
std::optional<Brevant::Data::TypeMap::Friend::FriendFollowDataRes> FetchRanking(Until until) {
    std::optional<Brevant::Data::TypeMap::Friend::FriendFollowDataRes> got;
    bool done = false;
    Brevant::Data::Service::Friend::FriendRankingDataService::GetRankingData(
        [&](const auto& answer) {
            got = answer;
            done = true;
        },
        [&](const auto&, const auto&) { done = true; });
    until([&] { return done; });
    return got;
}

}  // namespace FriendTests
