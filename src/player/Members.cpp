/*
 * Builds the list of owned members from server records and routes later changes to the right one
 * by id. The constructor sorts and filters the records, and the update methods go through
 * FindById, a linear search that returns the first match. A null result from it means the id is
 * not owned, and the updates then change nothing.
 */
#include "player/Members.h"

#include <algorithm>
#include <string>

#include "foundation/log/Debug.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::MemberMasterTables;

Members::Members(const std::vector<ServerMemberData>& serverDatas) {
    // Pointers are sorted instead of records, which leaves the caller's list untouched and copies
    // no record before its row is found.
    std::vector<const ServerMemberData*> ordered;
    ordered.reserve(serverDatas.size());
    for (const ServerMemberData& record : serverDatas) {
        ordered.push_back(&record);
    }
    // Stable, so records that share an id keep the server's order and FindById returns the earlier
    // one.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const ServerMemberData* a, const ServerMemberData* b) { return a->memberId < b->memberId; });
    for (const ServerMemberData* record : ordered) {
        auto row = MemberMasterTables::Current().members.GetSingleData(record->memberId);
        if (!row) {
            Debug::LogWarning("[Members] MemberId = " + std::to_string(record->memberId) +
                              " のマスターデータが見つからない");
            continue;
        }
        members_.push_back(std::make_unique<Member>(*record, std::move(row)));
    }
    // This relies on the sort above: the lowest id that has a row is lent. Records 30, 10 and 20,
    // with no row for 10, leave 20 and 30 in the list and 20 as the helper.
    CurrentHelperId = members_.empty() ? 0 : members_.front()->MemberId();
}

Member* Members::FindById(std::int32_t id) const {
    const auto found =
        std::find_if(members_.begin(), members_.end(),
                     [id](const std::unique_ptr<Member>& member) { return member->MemberId() == id; });
    return found == members_.end() ? nullptr : found->get();
}

Member* Members::AddNew(std::int32_t memberId) {
    ServerMemberData got;
    got.memberId = memberId;
    got.memberLevel = 1;
    got.experience = 0;
    got.skillActiveLevel = 1;
    got.skillActiveComa = 0;
    got.isNew = true;
    AddMember(std::make_unique<Member>(got, nullptr));
    // Each member has its own heap allocation, so this pointer stays good when the list grows
    // later.
    return members_.back().get();
}

bool Members::HasMemberPersonalId(std::int32_t personalMstId) const {
    return std::any_of(members_.begin(), members_.end(),
                       [personalMstId](const std::unique_ptr<Member>& member) {
                           return member->PersonalId() == personalMstId;
                       });
}

Member* Members::UpdateLimitBreakLevel(std::int32_t memberId) {
    Member* member = FindById(memberId);
    if (member) {
        member->BreakLimit();
    }
    return member;
}

Member* Members::UpdateActiveSkill(std::int32_t memberId, CenterSkill activeSkill) {
    Member* member = FindById(memberId);
    if (member) {
        member->SetActiveSkill(std::move(activeSkill));
    }
    return member;
}

void Members::UpdateGameResult(const std::vector<MemberWraper::ResultMember>& serverDatas) {
    for (const MemberWraper::ResultMember& record : serverDatas) {
        if (Member* member = FindById(record.memberId)) {
            member->UpdateGameResult(record);
        }
    }
}

}  // namespace Brevant::App::ClientData
