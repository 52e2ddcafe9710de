/*
 * Joins the master data's member draw to the running game by handing it an ownership test on the
 * player's member list and the shared random source.
 */
#include "puzzle/stage/board/BoardReserveMembers.h"

#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Puzzle {

std::vector<BoardReserveMembers::MemberRow> BoardReserveMembers::Draw(
    const Data::TypeMap::MasterData::MemberMstTable& members,
    const Data::TypeMap::MasterData::PersonalMstTable& personals, std::int32_t places,
    const std::vector<MemberRow>& team, const std::vector<MemberRow>& owned) {
    const auto owns = [](std::int32_t personalMstId) {
        return Core::Manager::DataManager::Instance().MemberList().HasMemberPersonalId(personalMstId);
    };
    // The generator is passed as a function, so each draw made inside moves the shared sequence on
    // for whoever draws next.
    return Data::TypeMap::MasterData::MemberMstTableExtension::GetRandomMember(
        members, personals, places, team, owned, owns, &XORShiftRandom::GetRandom);
}

}  // namespace Brevant::Scenes::Puzzle
