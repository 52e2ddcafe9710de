// The team editor's difference tests over 10 and 50 saved teams of three members with three cards each,
// run at every edit and every page turn: IsChange, ChangeUnitList and IsOtherTeamEditted of an edit copy
// that differs only in its last team. Beside each, the baseline compares the same ids held in plain
// arrays (three member ids and three card ids per position, per team) the same way: the whole pass for
// the list and the other teams, the pass up to the first difference for IsChange. Each reports the heap
// allocations per pass, which should be none.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "player/Member.h"
#include "player/cards/UserCard.h"
#include "player/teams/Units.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "storage/master/CardMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/AllocationReport.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::Units;
using Brevant::App::ClientData::UserCard;
using Brevant::App::ClientData::UserCardList;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Scenes::TeamEdit::UIUnitEditModel;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kPositions = 3;
constexpr std::size_t kSlots = 3;

// One team as plain ids: the members, then each position's card per slot.
struct TeamIds {
    std::array<std::int32_t, kPositions> members{};
    std::array<std::array<std::int32_t, kSlots>, kPositions> cards{};
    bool operator==(const TeamIds&) const = default;
};

// A device and session of their own with `teams` saved teams, a model over them whose copy has the last
// team's leader card moved to another slot, and the same teams as plain ids.
class EditedTeams {
public:
    explicit EditedTeams(std::int32_t teams) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        cardRow();
        for (std::int32_t i = 0; i < teams * 3; ++i) {
            members_.push_back(std::make_unique<Member>(1000 + i, 100 + i % 26));
        }
        for (std::int32_t t = 0; t < teams; ++t) {
            Unit unit;
            unit.Id = t + 1;
            TeamIds ids;
            for (std::size_t p = 0; p < kPositions; ++p) {
                Member* member = members_[static_cast<std::size_t>(t) * kPositions + p].get();
                unit.Members[p] = member;
                ids.members[p] = member->MemberId();
                UserCardList cards;
                for (std::size_t s = 0; s < kSlots; ++s) {
                    UserCard::Record record;
                    record.userCardId = static_cast<std::int32_t>((t * 9) + static_cast<std::int32_t>(p * 3 + s) + 1);
                    record.cardMstId = 1;
                    auto card = std::make_shared<UserCard>(record);
                    card->slotId = static_cast<std::int32_t>(s + 1);
                    ids.cards[p][s] = card->userCardId;
                    cards.push_back(std::move(card));
                }
                (p == 0 ? unit.LeaderUserCard : p == 1 ? unit.Support1UserCard : unit.Support2UserCard) = cards;
            }
            saved.Contents->push_back(std::move(unit));
            savedIds.push_back(ids);
        }
        model = UIUnitEditModel::Create(saved, nullptr, nullptr);
        // The last team's leader card in slot 3 instead of 1, in a fresh copy as the card page makes one.
        Unit& last = (*const_cast<Units&>(model->TeamList()).Contents).back();
        auto moved = std::make_shared<UserCard>(*last.LeaderUserCard->front());
        moved->slotId = 3;
        (*last.LeaderUserCard)[0] = moved;
        (*last.LeaderUserCard).pop_back();
        editedIds = savedIds;
        auto& leaderCards = editedIds.back().cards[0];
        leaderCards = {0, leaderCards[1], leaderCards[0]};
        changed.reserve(savedIds.size());
    }

    Units saved;
    std::shared_ptr<UIUnitEditModel> model;
    std::vector<TeamIds> savedIds;
    std::vector<TeamIds> editedIds;
    std::vector<const TeamIds*> changed;

private:
    static void cardRow() {
        CardMst row;
        row.cardMstId = 1;
        row.cardBaseId = 1;
        std::vector<CardMst> rows{row};
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        bool done = false;
        CardMasterTables::Current().cards.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(kFrame);
        }
    }

    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-team-edit"};
    std::vector<std::unique_ptr<Member>> members_;
};

void teamCounts(benchmark::internal::Benchmark* bench) {
    bench->Arg(10)->Arg(50);
}

void BM_IsChange(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(teams.model->IsChange());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_IsChange)->Apply(teamCounts);

void BM_IsChangeIdArraysBaseline(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        bool differs = false;
        for (std::size_t i = 0; i < teams.savedIds.size() && !differs; ++i) {
            benchmark::DoNotOptimize(teams.editedIds[i]);
            differs = !(teams.editedIds[i] == teams.savedIds[i]);
        }
        benchmark::DoNotOptimize(differs);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_IsChangeIdArraysBaseline)->Apply(teamCounts);

void BM_ChangeUnitList(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    teams.model->ChangeUnitList();  // the list's room is taken once
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(teams.model->ChangeUnitList().size());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_ChangeUnitList)->Apply(teamCounts);

void BM_ChangeUnitListIdArraysBaseline(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        teams.changed.clear();
        for (std::size_t i = 0; i < teams.savedIds.size(); ++i) {
            benchmark::DoNotOptimize(teams.editedIds[i]);
            if (!(teams.editedIds[i] == teams.savedIds[i])) {
                teams.changed.push_back(&teams.editedIds[i]);
            }
        }
        benchmark::DoNotOptimize(teams.changed.size());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_ChangeUnitListIdArraysBaseline)->Apply(teamCounts);

void BM_IsOtherTeamEditted(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(teams.model->IsOtherTeamEditted());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_IsOtherTeamEditted)->Apply(teamCounts);

void BM_IsOtherTeamEdittedIdArraysBaseline(benchmark::State& state) {
    EditedTeams teams(static_cast<std::int32_t>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        bool differs = false;
        // The shown team is the first; the others are walked to the first difference.
        for (std::size_t i = 1; i < teams.savedIds.size() && !differs; ++i) {
            benchmark::DoNotOptimize(teams.editedIds[i]);
            differs = !(teams.editedIds[i] == teams.savedIds[i]);
        }
        benchmark::DoNotOptimize(differs);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_IsOtherTeamEdittedIdArraysBaseline)->Apply(teamCounts);

}  // namespace

BENCHMARK_MAIN();
