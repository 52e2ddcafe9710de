#pragma once

#include "engine/core/Session.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The card group's tables the player model reads, kept in the session so that every card finds the same
// rows; each answers as empty until its expansion.
struct CardMasterTables {
    CardMstTable cards;
    CardRarityMstTable rarities;
    CardExperienceMstTable experiences;
    CardPersonalMstTable personals;
    CardSpecialSkillMstTable specialSkills;
    CardPassiveSkillMstTable passiveSkills;

    static CardMasterTables& Current() { return Engine::Session::Current().Get<CardMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
