#pragma once

#include <cstdint>
#include <functional>

#include "player/Member.h"
#include "services/friend/FriendMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::Follow {

// The follow page's calls to the server.
class UIFollowLogic : public UI::UITouchCheck::Context {
public:
    using FollowAnswer = Data::TypeMap::Friend::FriendAddFollowDataRes;

    // A refusal and a given-up request both end in onError.
    void ApiAddFollow(std::int64_t userId, std::function<void(const FollowAnswer&)> onReceived,
                      std::function<void()> onError) const;
    // The lent member in detail, handed on once the curtain's fade has come in; an error does nothing.
    void ApiProfileGetMember(std::int64_t userId, std::int32_t memberId,
                             std::function<void(const App::ClientData::Member&)> onFinish) const;
};

}  // namespace Brevant::Scenes::GameResult::Follow
