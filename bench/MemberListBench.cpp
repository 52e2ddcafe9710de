// The member list of team editing over 300 members (and 1,000 and 5,000 for no filter, a character
// filter and owned-only): the filter's test of each member, then the chosen sort, for each sort and with
// a filter of each kind; beside it, the same filter and a plain std::stable_sort of the members it keeps,
// by the same keys (the sort's key, then costume, then official number) read once per member through the
// members' own accessors. And the list's page build, the ten entries of a page of the list view with
// their team marks, beside filling ten records of a member and two values from a vector.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/Members.h"
#include "player/MemberWraper.h"
#include "player/prefs/MemberFilter.h"
#include "player/prefs/MemberSort.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"

namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::MemberWraper;
using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::App::PreGame::MemberSort;
using Brevant::App::ClientData::Members;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Define::GameDefine;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberScrollListModel;


struct Roster {
    explicit Roster(std::int64_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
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
            bench->Args({sort, kind, 300});
        }
        for (std::int64_t members : {1000, 5000}) {
            for (std::int64_t kind : {None, Character, Owned}) {
                bench->Args({sort, kind, members});
            }
        }
    }
}

void BM_FilterThenSortMembers(benchmark::State& state) {
    const Roster roster(state.range(2));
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
    const Roster roster(state.range(2));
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

// A device and session of their own with `count` member rows of 20 costumes, every third owned, the
// stored sort by level, and the list's model over them.
class ListSession {
public:
    explicit ListSession(std::int32_t count) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        std::vector<MemberMst> rows;
        std::vector<Members::ServerMemberData> owned;
        for (std::int32_t i = 0; i < count; ++i) {
            MemberMst row;
            row.memberMstId = i + 1;
            row.personalMstId = static_cast<std::int32_t>(GameDefine::PersonalList[i % 26]);
            row.costumeMstId = 1 + i % 20;
            rows.push_back(row);
            if (i % 3 == 0) {
                Members::ServerMemberData record;
                record.memberId = i + 1;
                record.memberLevel = 1 + (i * 37) % 80;
                owned.push_back(record);
            }
        }
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        bool done = false;
        MemberMasterTables::Current().members.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(1.0f / 60.0f);
        }
        DataManager::Instance().SetMemberList(Members(owned));
        MemberSort sort;
        sort.CurrentSortType = MemberSort::Sort::Level;
        KvsManager::Instance().SetData(sort);
        model = std::make_unique<UIMemberScrollListModel>(nullptr, 10, 50.0f);
    }

    std::unique_ptr<UIMemberScrollListModel> model;

private:
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-members"};
};

void BM_MemberListPageBuild(benchmark::State& state) {
    const ListSession list(static_cast<std::int32_t>(state.range(0)));
    list.model->SetPageIndex(list.model->PageCount / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.model->CreateCurrentPage());
    }
}
BENCHMARK(BM_MemberListPageBuild)->Arg(300)->Arg(1000)->Arg(5000);

// Baseline: ten records of a member and two values filled from the same members, without the team marks.
void BM_FillTenRecordsBaseline(benchmark::State& state) {
    const ListSession list(static_cast<std::int32_t>(state.range(0)));
    const auto& members = list.model->CurrentMembers();
    const std::size_t begin = static_cast<std::size_t>(list.model->PageCount / 2) * 10;
    for (auto _ : state) {
        std::vector<UIMemberScrollListModel::Pair> page;
        for (std::size_t i = begin; i < std::min(members.size(), begin + 10); ++i) {
            page.push_back({members[i], false, 0});
        }
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_FillTenRecordsBaseline)->Arg(300)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
