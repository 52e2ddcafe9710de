/*
 * Fills the spare places of a team with random members whose characters may stand together. The
 * characters in term are first cut to those the player may get, then to those that fit the team,
 * and each accepted draw cuts them again, so a candidate still in the list fits everyone on the
 * board. IsNgMember decides each such cut through the pair table, and the caller's draw function
 * supplies the randomness.
 */
#include "storage/master/queries/MemberMstTableExtension.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "foundation/time/DateUtil.h"
#include "storage/master/queries/PersonalMstTableExtension.h"

namespace Brevant::Data::TypeMap::MasterData {

namespace {

struct NgPartners {
    std::int32_t personalMstId;
    std::vector<std::int32_t> partners;
};

// Each character with the characters it may not share a team with; the relation is symmetric.
const std::array<NgPartners, 26>& ngPartnerTable() {
    // Each pair has to stand on both lines, because IsNgMember reads just the line of the member
    // already on the board: 101 with 105 is found under 101, 105 with 101 under 105. The array
    // size must follow the number of lines, as a spare entry would become a line for id 0.
    static const std::array<NgPartners, 26> table{{
        {101, {105, 201}},
        {102, {202, 204}},
        {103, {206, 208, 401, 906}},
        {104, {205}},
        {105, {101, 201}},
        {106, {204}},
        {107, {207, 906}},
        {108, {401}},
        {109, {209, 905}},
        {201, {101, 105}},
        {202, {102}},
        {203, {402}},
        {204, {102, 106}},
        {205, {104, 901}},
        {206, {103, 208}},
        {207, {107, 906}},
        {208, {103, 206}},
        {209, {109, 905}},
        {401, {103, 108}},
        {402, {203}},
        {901, {205}},
        {902, {904}},
        {903, {}},
        {904, {902}},
        {905, {109, 209}},
        {906, {103, 107, 207}},
    }};
    return table;
}

bool isSchoolUniform(std::int32_t costumeMstId) {
    return costumeMstId == MemberMstTableExtension::SchoolUniformOrbetta ||
           costumeMstId == MemberMstTableExtension::SchoolUniformSelvarro ||
           costumeMstId == MemberMstTableExtension::SchoolUniformQuillmere;
}

// Also drops the member's own character, since IsNgMember forbids that; a null member clears the
// whole list.
void removeNgCandidates(std::vector<PersonalMst*>& candidates, const MemberMst* member) {
    std::erase_if(candidates, [member](const PersonalMst* candidate) {
        return MemberMstTableExtension::IsNgMember(member, candidate->personalMstId);
    });
}

std::vector<MemberMstTableExtension::MemberRow> ownedOf(
    const std::vector<MemberMstTableExtension::MemberRow>& owned, std::int32_t personalMstId) {
    std::vector<MemberMstTableExtension::MemberRow> found;
    // Null rows are skipped, so the member drawn from this list can be dereferenced.
    std::copy_if(owned.begin(), owned.end(), std::back_inserter(found),
                 [personalMstId](const auto& row) { return row && row->personalMstId == personalMstId; });
    return found;
}

}  // namespace

std::shared_ptr<SkillActiveMst> MemberMstTableExtension::GetSkillCenter(const SkillActiveMstTable& skills,
                                                                        const MemberMst& member) {
    return skills.GetSingleData(
        [id = member.memberMstId](const SkillActiveMst& row) { return row.memberMstId == id; });
}

std::shared_ptr<SkillPassiveMst> MemberMstTableExtension::GetSkillSupport(const SkillPassiveMstTable& skills,
                                                                          const MemberMst& member) {
    return skills.GetSingleData(
        [id = member.memberMstId](const SkillPassiveMst& row) { return row.memberMstId == id; });
}

MemberMstTableExtension::MemberRow MemberMstTableExtension::FindSchool(const MemberMstTable& members,
                                                                       std::int32_t personalMstId) {
    return members.GetSingleData([personalMstId](const MemberMst& row) {
        return row.personalMstId == personalMstId && isSchoolUniform(row.costumeMstId);
    });
}

bool MemberMstTableExtension::IsNgMember(const MemberMst* member, std::int32_t personalMstId) {
    if (!member || member->personalMstId == personalMstId) {
        return true;
    }
    const auto& table = ngPartnerTable();
    const auto line = std::find_if(table.begin(), table.end(), [member](const NgPartners& entry) {
        return entry.personalMstId == member->personalMstId;
    });
    // Having no line differs from having an empty one: 903 is listed without partners and may join
    // any other character, while an unlisted member is forbidden with everyone and, once on the
    // board, clears the candidates and ends the draw.
    if (line == table.end()) {
        return true;
    }
    return std::find(line->partners.begin(), line->partners.end(), personalMstId) != line->partners.end();
}

void MemberMstTableExtension::deleteNonPossessedOtherMember(std::vector<PersonalMst*>& characters,
                                                            const OwnsCharacter& owns) {
    // Groups 1 and 2 stay without asking for ownership, which is why a drawn character may have no
    // owned member and need FindSchool.
    std::erase_if(characters, [&owns](const PersonalMst* character) {
        return character->groupId != 1 && character->groupId != 2 && !owns(character->personalMstId);
    });
}

std::vector<MemberMstTableExtension::MemberRow> MemberMstTableExtension::GetRandomMember(
    const MemberMstTable& members, const PersonalMstTable& personals, std::int32_t places,
    const std::vector<MemberRow>& team, const std::vector<MemberRow>& owned, const OwnsCharacter& owns,
    const Draw& draw) {
    const PersonalMstTable::List inTerm =
        PersonalMstTableExtension::GetRandomMemberList(personals, Common::Utility::DateUtil::Now());
    std::vector<PersonalMst*> candidates(inTerm.begin(), inTerm.end());
    std::vector<MemberRow> result(team);
    deleteNonPossessedOtherMember(candidates, owns);
    for (const MemberRow& row : team) {
        removeNgCandidates(candidates, row.get());
    }
    // With 5 places and a team of 2 there are at most 3 rounds; a team that already fills the
    // places gets none. The check for empty candidates also keeps the draw's range from being 0 to
    // 0.
    for (std::int32_t left = places - static_cast<std::int32_t>(team.size()); left > 0 && !candidates.empty();
         --left) {
        PersonalMst* drawn =
            candidates[static_cast<std::size_t>(draw(0, static_cast<std::int32_t>(candidates.size())))];
        const std::vector<MemberRow> mine = ownedOf(owned, drawn->personalMstId);
        // The second draw happens just for an owned character, so the number of calls to draw
        // varies with what the player owns.
        MemberRow newcomer =
            mine.empty() ? FindSchool(members, drawn->personalMstId)
                         : mine[static_cast<std::size_t>(draw(0, static_cast<std::int32_t>(mine.size())))];
        if (!newcomer) {
            // Without a member to stand for it the character is left out, and the place with it.
            std::erase(candidates, drawn);
            continue;
        }
        // The newcomer carries the drawn character's id, so this removes that character along with
        // its forbidden partners and it can't be drawn twice. It must run before the move below
        // empties the pointer.
        removeNgCandidates(candidates, newcomer.get());
        result.push_back(std::move(newcomer));
    }
    return result;
}

}  // namespace Brevant::Data::TypeMap::MasterData
