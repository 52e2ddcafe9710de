#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "player/prefs/FriendSortBase.h"

namespace Brevant::Scenes::Friend {

// The stored sorts of the friend lists, alike for every listed row that has a last login, a star count
// and a social-network flag.
class FriendListOrder {
public:
    using SortType = App::ClientData::Prefs::FriendSortBase::SortType;
    using SortOrder = App::ClientData::Prefs::FriendSortBase::SortOrder;

    // A stable sort: by last login in the sort's direction, or by stars or the social-network flag in the
    // sort's direction and then the later login first. The keys are read once and the rows moved once,
    // so thousands of rows sort as fast as their keys.
    template <class Row>
    static void SortRows(std::vector<Row>& rows, const App::ClientData::Prefs::FriendSortBase& sort) {
        struct Keyed {
            std::int64_t first;
            std::int64_t second;
            std::size_t at;
        };
        const bool ascending = sort.Order == SortOrder::Ascending;
        const bool byLogin = sort.Type == SortType::LastPlayTime;
        std::vector<Keyed> keys;
        keys.reserve(rows.size());
        for (std::size_t at = 0; at < rows.size(); ++at) {
            const std::int64_t login = rows[at].lastLoginTime.Ticks();
            const std::int64_t first = byLogin ? login : sort.Type == SortType::Star ? rows[at].star : rows[at].isTwitter;
            keys.push_back({ascending ? first : -first, byLogin ? 0 : -login, at});
        }
        std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        });
        std::vector<Row> sorted;
        sorted.reserve(rows.size());
        for (const Keyed& key : keys) {
            sorted.push_back(std::move(rows[key.at]));
        }
        rows = std::move(sorted);
    }

    // The type's name in the message keys ("Friend_Sort_" and the like); a type out of range is the first.
    static const char* TypeName(SortType type) {
        static constexpr const char* names[] = {"LastPlayTime", "Star", "TwitterLink"};
        const auto at = static_cast<std::size_t>(type);
        return at < std::size(names) ? names[at] : names[0];
    }

    // A stored sort whose type or order is out of range reads as the default.
    template <class Sort>
    static Sort Valid(Sort stored) {
        const auto type = static_cast<std::int32_t>(stored.Type);
        const auto order = static_cast<std::int32_t>(stored.Order);
        if (type < 0 || type >= static_cast<std::int32_t>(SortType::Length) || order < 0 ||
            order >= static_cast<std::int32_t>(SortOrder::Length)) {
            stored.SetDefault();
        }
        return stored;
    }
};

}  // namespace Brevant::Scenes::Friend
