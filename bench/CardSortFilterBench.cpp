// The card lists of the card screens at 200, 1,000 and 3,000 owned cards: the sort and filter for
// each sort key with 0, 3 and 6 filter kinds, and the equip marks of a nine-card team. Beside each, a
// plain std::stable_sort on each card's key, read in the same pass, plus one filtering pass; and one
// marking pass over the same cards. Then the strengthening grid's whole rebuild at 500, 1,000 and 2,000
// cards with ten teams of three (the sort, three rarity filters and a passive kind, and which cards may
// be tapped), beside a stable sort on a precomputed key, one filter pass and a hash-set team test: it
// should stay within 1.5 times its baseline, far inside a 16 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "player/cards/UserCard.h"
#include "player/cardsort/SortFilter.h"
#include "scenes/cards/strength/CardStrengthSelection.h"
#include "storage/master/CardMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"

namespace {

using Brevant::App::ClientData::UserCard;
using Brevant::App::ClientData::UserCardList;
using Brevant::Core::Manager::LocalDBManager;
using namespace Brevant::Common::Utility::CardSorting;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kPassiveKinds = 5;

// A device and session of their own, with `count` card rows (rarities 1 to 7, one in three with a
// passive skill of one of five effects) and one owned card of each.
class OwnedCards {
public:
    explicit OwnedCards(std::int32_t count) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        std::vector<CardMst> rows;
        for (std::int32_t i = 0; i < count; ++i) {
            CardMst row;
            row.cardMstId = i + 1;
            row.cardBaseId = 1 + i / 3;
            row.rarity = 1 + (i * 5) % 7;
            row.minRarity = 1 + i % 2;
            row.score = 1000 + (i * 131) % 977;
            row.passiveSkillMstId = i % 3 == 0 ? 1 + i % kPassiveKinds : 0;
            rows.push_back(row);
        }
        std::vector<CardPassiveSkillMst> passives;
        for (std::int32_t id = 1; id <= kPassiveKinds; ++id) {
            CardPassiveSkillMst row;
            row.cardPassiveSkillMstId = id;
            row.effectType = id;
            passives.push_back(row);
        }
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        LocalDBManager::LocalInsertData(passives, LocalDBManager::InsertType::Default, nullptr);
        CardMasterTables& tables = CardMasterTables::Current();
        expand(tables.cards);
        expand(tables.passiveSkills);
        for (std::int32_t i = 0; i < count; ++i) {
            UserCard::Record record;
            record.userCardId = (i * 7919) % count + 1;  // the list order is not the date order
            record.cardMstId = i + 1;
            record.level = 1 + (i * 37) % 50;
            record.score = 500 + (i * 53) % 1500;
            cards.push_back(std::make_shared<UserCard>(record));
        }
    }

    UserCardList cards;

private:
    template <class Table>
    static void expand(Table& table) {
        bool done = false;
        table.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(kFrame);
        }
    }

    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-cards"};
};

FilterList kindsOf(std::int64_t count) {
    const FilterList six{FilterType::Rare1,
                         FilterType::Rare4,
                         FilterType::PassiveSkillGold,
                         FilterType::Rare6,
                         FilterType::PassiveSkillScore,
                         FilterType::PassiveSkillSkillGauge};
    return FilterList(six.begin(), six.begin() + count);
}

void sortArgs(benchmark::internal::Benchmark* bench) {
    for (std::int64_t cards : {200, 1000, 3000}) {
        for (std::int64_t sort = 0; sort < 4; ++sort) {
            for (std::int64_t kinds : {0, 3, 6}) {
                bench->Args({cards, sort, kinds});
            }
        }
    }
}

void BM_GetSortFilterData(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    SortFilter filter;
    filter.SetSort(static_cast<SortType>(state.range(1)));
    for (FilterType kind : kindsOf(state.range(2))) {
        filter.AddFilter(kind);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.GetSortFilterData(owned.cards));
    }
}
BENCHMARK(BM_GetSortFilterData)->Apply(sortArgs);

// Baseline: the pass reads each card's key, master id, rarity and passive effect, as the list does on
// every call, sorts the entries stably and keeps those no kind hides; the hidden kinds are set beforehand,
// as the list's filter is.
void BM_PlainStableSortAndFilterBaseline(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    const auto sort = static_cast<SortType>(state.range(1));
    struct Entry {
        double key;
        std::int64_t cardMstId;
        std::int32_t rare;
        std::int32_t passiveEffect;
        const std::shared_ptr<UserCard>* card;
    };
    std::vector<std::int32_t> hiddenRares;
    std::vector<std::int32_t> hiddenEffects;
    for (FilterType kind : kindsOf(state.range(2))) {
        if (kind <= FilterType::Rare7) {
            hiddenRares.push_back(static_cast<std::int32_t>(kind) + 1);
        } else {
            hiddenEffects.push_back(kind == FilterType::PassiveSkillScore  ? 1
                                    : kind == FilterType::PassiveSkillGold ? 2
                                                                           : 4);
        }
    }
    // Ascending, as the screens start: the date key then lists the newest first.
    const bool descending = sort == SortType::GetDate;
    for (auto _ : state) {
        std::vector<Entry> sorted;
        sorted.reserve(owned.cards.size());
        for (const auto& card : owned.cards) {
            const double key = sort == SortType::GetDate ? card->userCardId
                               : sort == SortType::Level ? card->level
                               : sort == SortType::Rare  ? card->rare
                                                         : card->CalcPersonalFitScore(nullptr);
            sorted.push_back({key, card->cardMstId, card->rare,
                              card->cardPassiveSkillMst ? card->cardPassiveSkillMst->effectType : 0, &card});
        }
        std::stable_sort(sorted.begin(), sorted.end(), [descending](const Entry& a, const Entry& b) {
            if (a.key != b.key) {
                return descending ? a.key > b.key : a.key < b.key;
            }
            return a.cardMstId < b.cardMstId;
        });
        UserCardList shown;
        shown.reserve(sorted.size());
        for (const Entry& entry : sorted) {
            const bool hidden =
                std::find(hiddenRares.begin(), hiddenRares.end(), entry.rare) != hiddenRares.end() ||
                std::find(hiddenEffects.begin(), hiddenEffects.end(), entry.passiveEffect) !=
                    hiddenEffects.end();
            if (!hidden) {
                shown.push_back(*entry.card);
            }
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_PlainStableSortAndFilterBaseline)->Apply(sortArgs);

void equipArgs(benchmark::internal::Benchmark* bench) {
    for (std::int64_t cards : {200, 1000, 3000}) {
        bench->Arg(cards);
    }
}

// Nine team cards spread over the list.
UserCardList teamOf(const UserCardList& cards) {
    UserCardList team;
    for (std::size_t i = 0; i < 9; ++i) {
        team.push_back(cards[i * cards.size() / 9]);
    }
    return team;
}

void BM_ApplyDeckEquipStatus(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    SortFilter filter;
    filter.AddUserCard(teamOf(owned.cards));
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.ApplyDeckEquipStatus(owned.cards));
    }
}
BENCHMARK(BM_ApplyDeckEquipStatus)->Apply(equipArgs);

// Baseline: the team's base and card ids read beforehand, one pass setting both marks.
void BM_PlainMarkingPassBaseline(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    std::vector<std::int32_t> baseIds;
    std::vector<std::int32_t> setIds;
    for (const auto& card : teamOf(owned.cards)) {
        baseIds.push_back(card->cardMst->cardBaseId);
        setIds.push_back(card->userCardId);
    }
    for (auto _ : state) {
        UserCardList marked;
        marked.reserve(owned.cards.size());
        for (const auto& card : owned.cards) {
            card->IsCanSelect =
                std::find(baseIds.begin(), baseIds.end(), card->cardMst->cardBaseId) == baseIds.end();
            card->IsDeckSet = std::find(setIds.begin(), setIds.end(), card->userCardId) != setIds.end();
            marked.push_back(card);
        }
        benchmark::DoNotOptimize(marked);
    }
}
BENCHMARK(BM_PlainMarkingPassBaseline)->Apply(equipArgs);

void rebuildArgs(benchmark::internal::Benchmark* bench) {
    for (std::int64_t cards : {500, 1000, 2000}) {
        bench->Arg(cards);
    }
}

const FilterList kRebuildKinds{FilterType::Rare1, FilterType::Rare4, FilterType::Rare6, FilterType::PassiveSkillGold};

// Ten teams of three cards, spread over the list.
std::unordered_set<std::int32_t> teamIdsOf(const UserCardList& cards) {
    std::unordered_set<std::int32_t> ids;
    for (std::size_t i = 0; i < 30; ++i) {
        ids.insert(cards[i * cards.size() / 30]->userCardId);
    }
    return ids;
}

Brevant::Scenes::Cards::CardStrengthPreviewInput::RarityRows rarityRows() {
    Brevant::Scenes::Cards::CardStrengthPreviewInput::RarityRows rows;
    for (std::int32_t rarity = 1; rarity <= 7; ++rarity) {
        CardRarityMst row;
        row.cardRarityMstId = rarity;
        row.maxLevel = 10 * (rarity + 2);
        rows.push_back(row);
    }
    return rows;
}

void BM_CardStrengthGridRebuild(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    SortFilter filter;
    filter.SetSort(SortType::Level);
    for (FilterType kind : kRebuildKinds) {
        filter.AddFilter(kind);
    }
    const auto teams = teamIdsOf(owned.cards);
    Brevant::Scenes::Cards::CardStrengthSelection selection(rarityRows(), {}, 0);
    for (auto _ : state) {
        selection.SetCards(filter.GetSortFilterData(owned.cards), teams);
        benchmark::DoNotOptimize(selection.Entries().data());
    }
}
BENCHMARK(BM_CardStrengthGridRebuild)->Apply(rebuildArgs);

// Baseline: each card's level and the hidden marks read beforehand; a stable sort of the entries on the
// key, one pass keeping the shown ones and marking the team cards and capped ones through a hash set.
void BM_PlainGridRebuildBaseline(benchmark::State& state) {
    const OwnedCards owned(static_cast<std::int32_t>(state.range(0)));
    const auto teams = teamIdsOf(owned.cards);
    const auto caps = rarityRows();
    struct Entry {
        std::int32_t key;
        std::int64_t cardMstId;
        bool hidden;
        const std::shared_ptr<UserCard>* card;
    };
    std::vector<Entry> prepared;
    for (const auto& card : owned.cards) {
        const std::int32_t effect = card->cardPassiveSkillMst ? card->cardPassiveSkillMst->effectType : 0;
        prepared.push_back({card->level, card->cardMstId, card->rare == 1 || card->rare == 4 || card->rare == 6 || effect == 2,
                            &card});
    }
    struct Shown {
        const std::shared_ptr<UserCard>* card;
        bool isCanSelect;
        bool isTeam;
    };
    for (auto _ : state) {
        std::vector<Entry> sorted = prepared;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
            return a.key != b.key ? a.key < b.key : a.cardMstId < b.cardMstId;
        });
        std::vector<Shown> shown;
        shown.reserve(sorted.size());
        for (const Entry& entry : sorted) {
            if (!entry.hidden) {
                const UserCard& card = **entry.card;
                const bool capped = card.rare >= 1 && card.rare <= 7 &&
                                    card.level >= caps[static_cast<std::size_t>(card.rare - 1)].maxLevel;
                shown.push_back({entry.card, !capped, teams.count(card.userCardId) > 0});
            }
        }
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_PlainGridRebuildBaseline)->Apply(rebuildArgs);

}  // namespace

BENCHMARK_MAIN();
