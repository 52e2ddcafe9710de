#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Member.h"

namespace Brevant::App::ClientData {

// The members the player owns, in member-id order as the team-formation answer builds them, and which
// of them the player lends to other players.
class Members {
public:
    using ServerMemberData = MemberWraper::ServerMemberData;

    Members() = default;
    // Records without a member row are left out; the lent member starts as the first one, 0 when none.
    explicit Members(const std::vector<ServerMemberData>& serverDatas);

    std::int32_t CurrentHelperId = 0;
    // None when no owned member has that id.
    Member* CurrentHelper() const { return FindById(CurrentHelperId); }

    // Appended at the end; the list is not sorted again.
    void AddMember(std::unique_ptr<Member> member) { members_.push_back(std::move(member)); }
    // A member just come to the player (drawn, received): level 1 without experience, its center skill at
    // level 1, marked new, appended as AddMember does. The member added.
    Member* AddNew(std::int32_t memberId);
    Member* FindById(std::int32_t id) const;
    bool HasMemberMstId(std::int32_t memberMstId) const { return FindById(memberMstId) != nullptr; }
    bool HasMemberPersonalId(std::int32_t personalMstId) const;

    // The member it broke the cap of, none when absent.
    Member* UpdateLimitBreakLevel(std::int32_t memberId);
    // The member whose center skill it put in place, none when absent.
    Member* UpdateActiveSkill(std::int32_t memberId, CenterSkill activeSkill);
    // Each record goes to the member of its id; records of members not owned are passed over.
    void UpdateGameResult(const std::vector<MemberWraper::ResultMember>& serverDatas);

    const std::vector<std::unique_ptr<Member>>& List() const { return members_; }

private:
    std::vector<std::unique_ptr<Member>> members_;
};

}  // namespace Brevant::App::ClientData
