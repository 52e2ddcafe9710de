#pragma once

#include "storage/master/BrevantConfigMst.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

template <class... Tables>
struct MasterTableList {
    // Calls visit.template operator()<Table>() for each table, in list order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Tables>(), ...);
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
