#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/Member.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {

// The level-cap break: a yes/no frame with the cap before and after and the gold it costs against the
// gold the player has. Yes is offered only when the gold suffices; a break the server took lowers the
// player's gold by the cost and hands the member as it is now to onYes. So far the frame carries its
// values as one message; the costs and gains laid out, and the result shown afterwards, come with the
// member screens.
class UIPopupBreakLimitLevel {
public:
    using Member = App::ClientData::Member;
    using OnYes = std::function<void(std::shared_ptr<Member> updated)>;

    // Nothing opens without a member.
    static void Create(const std::shared_ptr<Member>& breakMember, OnYes actionYes);

private:
    static void breakLimitLevel(std::int32_t memberId, std::uint64_t cost, const OnYes& onYes);
};

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
