// The social search's sort of 5,000 found players for each type and order, beside a std::stable_sort of
// the same players on a key computed beforehand (within 1.5 times that).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scenes/friends/search/FriendTwitterSearchLogic.h"

namespace {

using Brevant::Scenes::Friend::Search::FriendTwitterSearchLogic;
using Brevant::Scenes::Friend::Search::FriendTwitterSearchModel;
using FoundPlayer = FriendTwitterSearchModel::Player;
using FoundSort = FriendTwitterSearchModel::Sort;

constexpr int kFoundPlayers = 5000;

// The products are plain int: the largest, 4999 * 104729, is about 524 million and fits, but
// beyond about 20,500 players it would overflow. Each star value from 0 to 199 occurs 25 times, so
// a sort by stars has many ties, and no two players share a login time.
std::vector<FoundPlayer> foundPlayers() {
    std::vector<FoundPlayer> players;
    for (int i = 0; i < kFoundPlayers; ++i) {
        FoundPlayer player;
        player.userId = i + 1;
        player.star = (i * 37) % 200;
        player.isTwitter = i % 3 == 0;
        player.lastLoginTime = Solvane::DateTime(2027, 1, 1, 0, 0, 0).AddSeconds(static_cast<double>((i * 104729) % 86400));
        players.push_back(player);
    }
    return players;
}

// Args: sort type, sort order.
void TwitterSearchSort(benchmark::State& state) {
    const std::vector<FoundPlayer> players = foundPlayers();
    FriendTwitterSearchLogic logic;
    logic.model->SortData.Type = static_cast<FoundSort::SortType>(state.range(0));
    logic.model->SortData.Order = static_cast<FoundSort::SortOrder>(state.range(1));
    for (auto _ : state) {
        // Puts the players back in their unsorted order before every sort, so each iteration does
        // the same work. The copy is part of the measured time.
        logic.model->FriendTwitterSearchDataRes.searchTwitterLinkUser.memberList = players;
        logic.SetSort();
        benchmark::DoNotOptimize(logic.model->FriendList().data());
    }
}

// Points into the players vector, which is const and outlives the timed loop, so sorting moves
// three small fields instead of whole players.
struct FoundKey {
    std::int64_t key;
    std::int64_t login;
    const FoundPlayer* player;
};

void TwitterSearchBaselineStableSort(benchmark::State& state) {
    const std::vector<FoundPlayer> players = foundPlayers();
    const auto type = static_cast<FoundSort::SortType>(state.range(0));
    const bool ascending = state.range(1) == 0;
    std::vector<FoundKey> keyed;
    for (const FoundPlayer& player : players) {
        // Any type other than LastPlayTime and Star falls through to the link flag, widened to 0
        // or 1.
        const std::int64_t key = type == FoundSort::SortType::LastPlayTime ? player.lastLoginTime.Ticks()
                                 : type == FoundSort::SortType::Star       ? player.star
                                                                           : player.isTwitter;
        // Both numbers sort ascending. For a descending order 199 stars become -199 and lead; the
        // login is negated regardless of order, so ties always go to the most recent login.
        keyed.push_back({ascending ? key : -key, -player.lastLoginTime.Ticks(), &player});
    }
    std::vector<FoundKey> order;
    std::vector<FoundPlayer> result;
    for (auto _ : state) {
        // Restores the unsorted keys, whose computation stays outside the timing. The sort and the
        // copying of full players below are both timed.
        order = keyed;
        std::stable_sort(order.begin(), order.end(), [](const FoundKey& a, const FoundKey& b) {
            return a.key != b.key ? a.key < b.key : a.login < b.login;
        });
        result.clear();
        for (const FoundKey& key : order) {
            result.push_back(*key.player);
        }
        benchmark::DoNotOptimize(result.data());
    }
}

// Gives 3 * 2 = 6 runs, type first and order second, as both benchmarks read them from
// state.range. Order 0 is the one the baseline treats as ascending.
void twitterSortArgs(benchmark::internal::Benchmark* bench) {
    for (int type = 0; type < 3; ++type) {
        for (int order = 0; order < 2; ++order) {
            bench->Args({type, order});
        }
    }
    bench->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(TwitterSearchSort)->Apply(twitterSortArgs);
BENCHMARK(TwitterSearchBaselineStableSort)->Apply(twitterSortArgs);

BENCHMARK_MAIN();
