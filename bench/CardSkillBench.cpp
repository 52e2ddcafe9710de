// The per-frame check of the card skills with a team of nine cards, none of whose conditions holds,
// beside a bare loop over nine ready flags: the check should cost a small multiple of the loop and
// allocate nothing.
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
#include "player/cards/UserCard.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/CardSkillManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/AllocationReport.h"
#include "support/TempDir.h"

namespace {

using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::UserCard;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Scenes::Puzzle::CardSkillManager;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kCards = 9;

// A session and device of their own with a made-up team wearing nine cards whose conditions wait on
// thresholds the benchmark never reaches: a time, a score, coins, a combo, skill uses, showtimes,
// chains, pieces, and a bomb the per-frame check leaves alone.
class WornTeam {
public:
    WornTeam() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        const std::array<int32_t, kCards> conditions{2, 4, 5, 6, 7, 8, 10, 11, 9};
        std::vector<CardMst> cards;
        std::vector<CardPassiveSkillMst> skills;
        for (int32_t i = 0; i < kCards; ++i) {
            CardMst card;
            card.cardMstId = i + 1;
            card.cardBaseId = i + 1;
            card.rarity = 1;
            card.passiveSkillMstId = i + 1;
            cards.push_back(card);
            CardPassiveSkillMst skill;
            skill.cardPassiveSkillMstId = i + 1;
            skill.conditionType = conditions[static_cast<size_t>(i)];
            skill.conditionTypeOption = 1;
            skill.conditionTarget = conditions[static_cast<size_t>(i)] == 2 ? 0 : 1'000'000'000;
            skill.effectType = 1;
            skill.effectArithmeticType = 1;
            skill.effectNum = 100;
            skills.push_back(skill);
        }
        LocalDBManager::LocalInsertData(cards, LocalDBManager::InsertType::Default, nullptr);
        LocalDBManager::LocalInsertData(skills, LocalDBManager::InsertType::Default, nullptr);
        CardMasterTables& tables = CardMasterTables::Current();
        expand(tables.cards);
        expand(tables.passiveSkills);
        Unit::CardList* lists[] = {&team.LeaderUserCard, &team.Support1UserCard, &team.Support2UserCard};
        for (int32_t i = 0; i < kCards; ++i) {
            UserCard::Record record;
            record.userCardId = i + 1;
            record.cardMstId = i + 1;
            record.level = 1;
            (*lists[i / 3])->push_back(std::make_shared<UserCard>(record));
        }
    }

private:
    // The session comes first: the team's members are made inside it.
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-card-skills"};

public:
    Unit team;

private:
    template <class Table>
    static void expand(Table& table) {
        bool done = false;
        table.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(kFrame);
        }
    }
};

void BM_HookTriggerNineCards(benchmark::State& state) {
    WornTeam worn;
    CardSkillManager& manager = *CardSkillManager::InitInstance();
    manager.InitData(&worn.team);
    // The play's clock runs from 60 s, so the remaining-time card waits too.
    manager.OnUpdateTime(60.0f);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        manager.HookTrigger(false);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_HookTriggerNineCards);

// The least a frame check can do: read nine flags.
void BM_BareLoopOverNineFlags(benchmark::State& state) {
    std::array<bool, kCards> ready{};
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ready);
        bool any = false;
        for (const bool flag : ready) {
            any = any || flag;
        }
        benchmark::DoNotOptimize(any);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareLoopOverNineFlags);

}  // namespace

BENCHMARK_MAIN();
