#pragma once

#include <cstdint>
#include <functional>

#include "services/friend/FriendMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::Follow {

// The follow page's call to the server.
class UIFollowLogic : public UI::UITouchCheck::Context {
public:
    using FollowAnswer = Data::TypeMap::Friend::FriendAddFollowDataRes;

    // A refusal and a given-up request both end in onError.
    void ApiAddFollow(std::int64_t userId, std::function<void(const FollowAnswer&)> onReceived,
                      std::function<void()> onError) const;
};

}  // namespace Brevant::Scenes::GameResult::Follow
