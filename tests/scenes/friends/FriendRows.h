#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "services/friend/FriendData.h"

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

}  // namespace FriendTests
