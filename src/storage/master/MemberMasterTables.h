#pragma once

#include "engine/core/Session.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The member group's tables the player model reads (members, their levels and skills, the team bonus), kept
// in the session over the master manager's own tables (the ones its pass downloads and expands) so that
// every member finds the same rows; each answers as empty until its expansion.
struct MemberMasterTables {
    MemberMasterTables();
    MemberMasterTables(const MemberMasterTables&) = delete;
    MemberMasterTables& operator=(const MemberMasterTables&) = delete;

    MemberMstTable& members;
    PersonalMstTable& personals;
    CostumeMstTable& costumes;
    MemberExperienceMstTable& experiences;
    SkillActiveMstTable& skillActives;
    SkillActiveGrowthPatternMstTable& skillActiveGrowths;
    SkillPassiveMstTable& skillPassives;
    BrevantConfigMstTable& configs;
    TeamBonusMstTable& teamBonuses;
    ExclusionTeamBonusMstTable& teamBonusExclusions;

    static MemberMasterTables& Current() { return Engine::Session::Current().Get<MemberMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
