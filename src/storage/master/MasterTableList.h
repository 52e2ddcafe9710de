#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "storage/master/BrevantConfigMst.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/records/RecordTable.h"

namespace Brevant::Data::TypeMap::MasterData {

// The name of a master table's rows: the name of its file and of its entry in the server's versions.
template <class Table>
std::string MasterRowNameOf() {
    return RecordTable<typename Table::Rows::value_type>::Name();
}

template <class... Tables>
struct MasterTableList {
    // Calls visit.template operator()<Table>() for each table, in list order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Tables>(), ...);
    }

    // The same for the Slice-th of Slices equal runs of the list. Work instantiated per table is heavy
    // to compile (the downloads of all the tables in one file took 5.4 GB and two minutes), so it is
    // spread over one translation unit per slice.
    template <std::size_t Slice, std::size_t Slices, class Visit>
    static void ForEachInSlice(Visit&& visit) {
        static_assert(Slice < Slices);
        constexpr std::size_t begin = sizeof...(Tables) * Slice / Slices;
        constexpr std::size_t end = sizeof...(Tables) * (Slice + 1) / Slices;
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (visitIf<(Index >= begin && Index < end), Tables>(visit), ...);
        }
        (std::index_sequence_for<Tables...>{});
    }

private:
    template <bool Chosen, class Table, class Visit>
    static void visitIf(Visit& visit) {
        if constexpr (Chosen) {
            visit.template operator()<Table>();
        }
    }
};

// The master tables the device downloads and keeps, in the order they are registered, checked against
// the server and expanded. The scene cards and both daily-mission forms of the stage group are left
// out: the server offers no download of them.
using RegisteredMasterTables = MasterTableList<
    CostumeMstTable, ItemMstTable, ItemEffectMstTable, MemberMstTable, MissionStageMstTable, PersonalMstTable,
    ScheduleMstTable, StageMstTable, SkillActiveMstTable, SkillPassiveMstTable, MemberExperienceMstTable,
    UserRankExperienceMstTable, RewardMstTable, HighScoreRewardMstTable, SkillActiveGrowthPatternMstTable,
    LoginBonusMstTable, LoginBonusRewardMstTable, EventCycleMstTable, EventEffectMstTable,
    EventMissionMacaronMstTable, MissionSecretMstTable, TitleMstTable, ScoreAttackCycleMstTable,
    WeeklyTotalScoreRewardMstTable, ShopHeartMstTable, BrevantConfigMstTable, ShopHeartCampaignMstTable,
    UserMissionAreaCompleteRewardMstTable, AmenityMstTable, TeamBonusMstTable, StarRewardMstTable,
    EventMissionTowerMstTable, TowerRewardMstTable, EventAreaCompleteRewardMstTable,
    MiniEventScheduleMstTable, MiniEventTotalScoreMstTable, CardMstTable, CardPersonalMstTable,
    CardRarityMstTable, CardPassiveSkillMstTable, CardSpecialSkillMstTable, CardExperienceMstTable,
    ExclusionTeamBonusMstTable, DailyMissionMstTable, DailyMissionRewardMstTable, CardCategoryMstTable,
    CollectionRewardMstTable, MissionExtraMstTable, EventRankingRewardMstTable, DailyMissionCampaignMstTable,
    EventMissionTowerTreasureMstTable, MissionTreasureMstTable>;

// The master table classes that are never downloaded, so never registered.
using UnregisteredMasterTables =
    MasterTableList<SceneCardMstTable, MissionDailyMstTable, MissionDailyStandardValueMstTable>;

}  // namespace Brevant::Data::TypeMap::MasterData
