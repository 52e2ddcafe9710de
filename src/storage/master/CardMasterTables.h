#pragma once

#include "engine/core/Session.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The card group's tables the player model reads, kept in the session over the master manager's own tables
// (the ones its pass downloads and expands) so that every card finds the same rows; each answers as empty
// until its expansion.
struct CardMasterTables {
    CardMasterTables();
    CardMasterTables(const CardMasterTables&) = delete;
    CardMasterTables& operator=(const CardMasterTables&) = delete;

    CardMstTable& cards;
    CardRarityMstTable& rarities;
    CardExperienceMstTable& experiences;
    CardPersonalMstTable& personals;
    CardSpecialSkillMstTable& specialSkills;
    CardPassiveSkillMstTable& passiveSkills;

    static CardMasterTables& Current() { return Engine::Session::Current().Get<CardMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
