#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "storage/master/MemberMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The rules of the member table: who may share a team with whom, which member stands for a character
// the player does not own, and the random fill of a board's spare places.
class MemberMstTableExtension {
public:
    using MemberRow = std::shared_ptr<MemberMst>;
    // Whether the player owns a member of a character.
    using OwnsCharacter = std::function<bool(std::int32_t personalMstId)>;
    // A number from min up to but not including max.
    using Draw = std::function<std::int32_t(std::int32_t min, std::int32_t max)>;

    static constexpr std::int32_t SchoolUniformOrbetta = 10001;
    static constexpr std::int32_t SchoolUniformSelvarro = 20001;
    static constexpr std::int32_t SchoolUniformQuillmere = 40002;

    static std::shared_ptr<PersonalMst> GetPersonal(const PersonalMstTable& personals,
                                                    const MemberMst& member) {
        return personals.GetSingleData(member.personalMstId);
    }
    static std::shared_ptr<CostumeMst> GetCostume(const CostumeMstTable& costumes, const MemberMst& member) {
        return costumes.GetSingleData(member.costumeMstId);
    }
    static std::shared_ptr<SkillActiveMst> GetSkillCenter(const SkillActiveMstTable& skills,
                                                          const MemberMst& member);
    static std::shared_ptr<SkillPassiveMst> GetSkillSupport(const SkillPassiveMstTable& skills,
                                                            const MemberMst& member);

    // The character's first member in one of the school uniforms.
    static MemberRow FindSchool(const MemberMstTable& members, std::int32_t personalMstId);
    // Whether the member and the character may not share a team. A missing member is forbidden with
    // everyone, and so is a member with its own character; a character the pair table does not list
    // is forbidden with every other.
    static bool IsNgMember(const MemberMst* member, std::int32_t personalMstId);
    // Leaves the characters of groups 1 and 2 and those of whom the player owns a member.
    static void deleteNonPossessedOtherMember(std::vector<PersonalMst*>& characters,
                                              const OwnsCharacter& owns);
    // The team rows followed by members drawn for the places left: each draw picks a character that may
    // share the board with everyone already on it, and the player's own member of it when there is one
    // (else its school-uniform member). The list comes out shorter when no character is left to draw or
    // a drawn character has no school-uniform member.
    static std::vector<MemberRow> GetRandomMember(const MemberMstTable& members,
                                                  const PersonalMstTable& personals, std::int32_t places,
                                                  const std::vector<MemberRow>& team,
                                                  const std::vector<MemberRow>& owned,
                                                  const OwnsCharacter& owns, const Draw& draw);
};

}  // namespace Brevant::Data::TypeMap::MasterData
