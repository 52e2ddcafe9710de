// The friend lists' orders: the follower list's filter and sort of 10,000 followers against 101 follows
// for each filter and each sort, beside one hash-set pass over the same followers and a std::stable_sort
// on a key computed beforehand (within 1.5 times that, under 5 ms); and the ranking's sort of 101 rows,
// beside a std::stable_sort of the same rows on their two keys read beforehand (within 1.2 times).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "scenes/friends/lists/FriendFollowerModel.h"
#include "scenes/friends/ranking/FriendRankingLogic.h"

namespace {

using Brevant::Data::Record::Friend::FriendData;
using Brevant::Scenes::Friend::Follower::FriendFollowerModel;
using Brevant::Scenes::Friend::Ranking::FriendRankingLogic;
using FilterMode = FriendFollowerModel::FilterMode;
using Sort = FriendFollowerModel::Sort;
using SortType = Sort::SortType;
using SortOrder = Sort::SortOrder;

// Follow ids are 1 + i * 97, so the last one is 1 + 100 * 97 = 9701, still within the follower ids
// 1 to 10,000. Every followed player is thus also a follower, which makes exactly 101 mutual rows;
// a larger kFollows or step could break that.
constexpr int kFollowers = 10000;
constexpr int kFollows = 101;

// All fields derive from the seed, so each run sorts the same data. Stars repeat every 200 seeds
// and give many ties, while login times differ for every seed used here: seed 1 gives 104729 %
// 86400 = 18329 seconds, or 05:05:29. Ties on stars or the link flag are therefore always settled
// by login.
FriendData benchPlayer(std::uint32_t id, std::int64_t seed) {
    FriendData row;
    row.userId = id;
    row.star = static_cast<std::int32_t>((seed * 37) % 200);
    row.isTwitter = static_cast<std::int32_t>(seed % 3 == 0);
    row.highScore = (static_cast<std::uint64_t>(seed % 50) << 32) + static_cast<std::uint64_t>(seed * 7919 % 1000);
    row.lastLoginTime = Solvane::DateTime(2027, 1, 1, 0, 0, 0).AddSeconds(static_cast<double>((seed * 104729) % 86400));
    return row;
}

void fillFollowerModel(FriendFollowerModel& model, Sort sort) {
    FriendFollowerModel::Answer answer;
    for (int i = 0; i < kFollowers; ++i) {
        answer.getFollowerData.follower.push_back(benchPlayer(static_cast<std::uint32_t>(i + 1), i));
    }
    // The two lists match by id only. Id 98 is built from seed 1 here but from seed 97 among the
    // followers, so its other fields differ between them.
    std::vector<FriendData> follows;
    for (int i = 0; i < kFollows; ++i) {
        follows.push_back(benchPlayer(static_cast<std::uint32_t>(1 + i * 97), i));
    }
    model.Init(std::move(answer), std::move(follows), sort);
}

Sort benchSort(std::int64_t type, std::int64_t order) {
    Sort sort;
    sort.Type = static_cast<SortType>(type);
    sort.Order = static_cast<SortOrder>(order);
    return sort;
}

// Args: filter, sort type, sort order.
void FollowerFilterAndSort(benchmark::State& state) {
    FriendFollowerModel model;
    fillFollowerModel(model, benchSort(state.range(1), state.range(2)));
    const auto filter = static_cast<FilterMode>(state.range(0));
    for (auto _ : state) {
        model.SetFilter(filter);
        model.SetSort();
        benchmark::DoNotOptimize(model.displayingFollower.data());
    }
    state.SetLabel(std::to_string(model.displayingFollower.size()) + " shown");
}

// A row reduced to two numbers that both sort ascending, whatever order was asked for. The pointer
// refers into the model's own follower list, which must not change while these rows are in use.
struct KeyedRow {
    std::int64_t key;
    std::int64_t login;
    const FriendData* row;
};

void FollowerBaselineHashSetAndStableSort(benchmark::State& state) {
    FriendFollowerModel model;
    fillFollowerModel(model, benchSort(state.range(1), state.range(2)));
    const auto filter = static_cast<FilterMode>(state.range(0));
    const auto type = static_cast<SortType>(state.range(1));
    const bool ascending = state.range(2) == 0;
    const auto& source = model.FriendFollowerDataRes.getFollowerData.follower;
    std::vector<KeyedRow> keyed;
    for (const FriendData& row : source) {
        const std::int64_t key = type == SortType::LastPlayTime ? row.lastLoginTime.Ticks()
                                 : type == SortType::Star       ? row.star
                                                                : row.isTwitter;
        // Negating the key turns a descending sort into an ascending one: 150 stars become -150
        // and come before -20. The login is negated in both orders, so equal keys put the latest
        // login first either way.
        keyed.push_back({ascending ? key : -key, -row.lastLoginTime.Ticks(), &row});
    }
    std::vector<KeyedRow> shown;
    std::vector<FriendData> result;
    for (auto _ : state) {
        // The set is built inside the timed loop because its cost belongs to the pass being
        // measured; the sort keys above are not timed.
        std::unordered_set<std::uint32_t> followed;
        for (const FriendData& user : model.followingUsers) {
            followed.insert(user.userId);
        }
        shown.clear();
        for (const KeyedRow& row : keyed) {
            const bool mutual = followed.contains(row.row->userId);
            // For OnlyMutualFollow the right side is true and the 101 followed rows stay; for the
            // remaining filter it is false and the other 9,899 stay. The lookup above runs even
            // for All, so each filter pays for it.
            if (filter == FilterMode::All || mutual == (filter == FilterMode::OnlyMutualFollow)) {
                shown.push_back(row);
            }
        }
        std::stable_sort(shown.begin(), shown.end(), [](const KeyedRow& a, const KeyedRow& b) {
            return a.key != b.key ? a.key < b.key : a.login < b.login;
        });
        // Clearing keeps the capacity, so the vector's own buffer stops growing after the first
        // iteration. The full rows are copied only here, after the small keyed rows have been
        // sorted.
        result.clear();
        for (const KeyedRow& row : shown) {
            result.push_back(*row.row);
        }
        benchmark::DoNotOptimize(result.data());
    }
}

// Gives 3 * 3 * 2 = 18 runs. The order of the three values must match the state.range indexes read
// in both follower benchmarks.
void followerArgs(benchmark::internal::Benchmark* bench) {
    for (int filter = 0; filter < 3; ++filter) {
        for (int type = 0; type < 3; ++type) {
            for (int order = 0; order < 2; ++order) {
                bench->Args({filter, type, order});
            }
        }
    }
    bench->Unit(benchmark::kMicrosecond);
}

std::vector<FriendData> rankingRows() {
    std::vector<FriendData> rows;
    for (int i = 0; i < kFollows; ++i) {
        rows.push_back(benchPlayer(static_cast<std::uint32_t>(i + 1), i));
    }
    return rows;
}

void RankingSort(benchmark::State& state) {
    const std::vector<FriendData> rows = rankingRows();
    std::vector<FriendData> sorted;
    for (auto _ : state) {
        // The sort works in place, so the unsorted rows are restored each time; otherwise later
        // iterations would sort a sorted list. The baseline makes the same copy, which keeps the
        // two times comparable.
        sorted = rows;
        FriendRankingLogic::SortRows(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
}

void RankingBaselineStableSort(benchmark::State& state) {
    const std::vector<FriendData> rows = rankingRows();
    std::vector<FriendData> sorted;
    for (auto _ : state) {
        sorted = rows;
        // Highest score first, then latest login. Seeds that share seed % 50 still differ in the
        // low part (0, 950 and 900 for seeds 0, 50 and 100), so these 101 scores are all distinct.
        std::stable_sort(sorted.begin(), sorted.end(), [](const FriendData& a, const FriendData& b) {
            return a.highScore != b.highScore ? a.highScore > b.highScore
                                              : a.lastLoginTime.Ticks() > b.lastLoginTime.Ticks();
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}

}  // namespace

BENCHMARK(FollowerFilterAndSort)->Apply(followerArgs);
BENCHMARK(FollowerBaselineHashSetAndStableSort)->Apply(followerArgs);
BENCHMARK(RankingSort);
BENCHMARK(RankingBaselineStableSort);

BENCHMARK_MAIN();
