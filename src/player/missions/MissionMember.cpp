/*
 * Gathers the values the mission rules compare for one member out of the current master tables.
 * The two ids on the member row are taken directly, and the rest comes from the character row and
 * the two skill tables, each looked up independently.
 */
#include "player/missions/MissionMember.h"

#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData::Mission {

using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::MemberMst;
using Data::TypeMap::MasterData::SkillActiveMst;
using Data::TypeMap::MasterData::SkillPassiveMst;

MissionMember MissionMember::FromMst(const MemberMst& member) {
    const MemberMasterTables& tables = MemberMasterTables::Current();
    MissionMember values;
    values.personalMstId = member.personalMstId;
    values.costumeMstId = member.costumeMstId;
    // Group, unit and class belong to the character, so one missing row leaves all three at 0, and
    // such a member meets only lists that contain 0.
    if (const auto personal = tables.personals.GetSingleData(member.personalMstId)) {
        values.groupId = personal->groupId;
        values.unitId = personal->unitId;
        values.classId = personal->classId;
    }
    const std::int32_t id = member.memberMstId;
    // Skill rows are found by the member they belong to, not by their own key.
    if (const auto active = tables.skillActives.GetSingleData(
            [id](const SkillActiveMst& row) { return row.memberMstId == id; })) {
        values.activeSkillType = active->type;
    }
    if (const auto passive = tables.skillPassives.GetSingleData(
            [id](const SkillPassiveMst& row) { return row.memberMstId == id; })) {
        // The passive skill is known by its row id, whereas the active one above is known by its
        // type.
        values.passiveSkillId = passive->skillPassiveMstId;
    }
    return values;
}

}  // namespace Brevant::App::ClientData::Mission
