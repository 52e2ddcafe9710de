// The member list of team editing over 300 members: the filter's test of each member, then the chosen
// sort, for each sort and with a filter of each kind; beside it, the same filter and a plain
// std::stable_sort of the members it keeps, by the same keys (the sort's key, then costume, then
// official number) read once per member through the members' own accessors.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "player/Member.h"
#include "player/MemberWraper.h"
#include "player/prefs/MemberFilter.h"
#include "player/prefs/MemberSort.h"

namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::MemberWraper;
using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::App::PreGame::MemberSort;
using Brevant::Define::GameDefine;

constexpr std::int32_t kMembers = 300;

struct Roster {
    Roster() {
        for (std::int32_t i = 0; i < kMembers; ++i) {
            auto row = std::make_shared<MemberWraper::MemberRow>();
            row->memberMstId = i + 1;
            row->personalMstId = static_cast<std::int32_t>(GameDefine::PersonalList[i % 26]);
            row->costumeMstId = 1 + (i * 7) % 11;
            row->scoreInitial = 1000 + (i * 131) % 977;
            row->scoreRise = 10 + i % 13;
            owned.push_back(std::make_unique<Member>(MemberWraper::FromMst(row, 1 + (i * 37) % 80)));
            owned.back()->IsHave = i % 5 != 0;
            members.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<Member>> owned;
    std::vector<Member*> members;
};

enum FilterKind { None, Character, Skill, Ability, Costume, Owned, Limitation };

std::unique_ptr<MemberFilter> filterOf(std::int64_t kind) {
    auto filter = std::make_unique<MemberFilter::OR>();
    switch (kind) {
        case Character:
            filter->Set(GameDefine::Personal::Sorvi, false);
            break;
        case Skill:
            filter->Skill[3] = false;
            break;
        case Ability:
            filter->Abillity[1] = false;
            break;
        case Costume:
            filter->constumeIds = {1, 3, 5, 7};
            break;
        case Owned:
            filter->SetIsHaveFilter(true);
            break;
        case Limitation: {
            auto narrowing = std::make_unique<MemberFilter::AND>();
            narrowing->ApplyLimitation({{MemberFilter::RuleType::Group, {1, 4}}});
            return narrowing;
        }
        default:
            break;
    }
    return filter;
}

std::int64_t keyOf(const Member& member, MemberSort::Sort sort) {
    switch (sort) {
        case MemberSort::Sort::Level:
            return member.Growth().Level;
        case MemberSort::Sort::Score:
            return member.CurrentScore();
        case MemberSort::Sort::ActiveSkillLevel:
            return member.Source()->CenterSkillLevel();
        default:
            return member.CostumeId();
    }
}

void args(benchmark::internal::Benchmark* bench) {
    for (std::int64_t sort = 0; sort < 4; ++sort) {
        for (std::int64_t kind = None; kind <= Limitation; ++kind) {
            bench->Args({sort, kind});
        }
    }
}

void BM_FilterThenSortMembers(benchmark::State& state) {
    const Roster roster;
    const auto filter = filterOf(state.range(1));
    MemberSort sort;
    sort.CurrentSortType = static_cast<MemberSort::Sort>(state.range(0));
    sort.CurrentSortOrder = MemberSort::Order::Upper;
    for (auto _ : state) {
        std::vector<Member*> kept;
        for (Member* member : roster.members) {
            if (filter->IsOk(*member)) {
                kept.push_back(member);
            }
        }
        benchmark::DoNotOptimize(sort.SortMembers(kept));
    }
}
BENCHMARK(BM_FilterThenSortMembers)->Apply(args);

// Baseline: the same filter's test of each member, then a plain std::stable_sort of the kept members by
// the same keys, each member's keys read once before the sort as the project's sort does.
void BM_PlainStableSortBaseline(benchmark::State& state) {
    const Roster roster;
    const auto filter = filterOf(state.range(1));
    const auto sortType = static_cast<MemberSort::Sort>(state.range(0));
    const bool byCostume = state.range(0) == 0;
    using Keyed = std::pair<std::tuple<std::int64_t, std::int64_t, std::int64_t>, Member*>;
    for (auto _ : state) {
        std::vector<Keyed> kept;
        for (Member* member : roster.members) {
            if (filter->IsOk(*member)) {
                const std::int64_t key = keyOf(*member, sortType);
                kept.emplace_back(std::tuple(byCostume ? key : -key, byCostume ? 0 : member->CostumeId(),
                                             member->OfficialNo()),
                                  member);
            }
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
        std::vector<Member*> sorted;
        sorted.reserve(kept.size());
        for (const Keyed& entry : kept) {
            sorted.push_back(entry.second);
        }
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_PlainStableSortBaseline)->Apply(args);

}  // namespace

BENCHMARK_MAIN();
