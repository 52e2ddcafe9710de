#pragma once

#include "engine/scene/Component.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Scenes::Friends {

// The friend ranking popup. So far what Home asks of it: it opens with the ranking answer and keeps it.
class FriendRankingController : public Engine::Component {
public:
    static FriendRankingController* Open(Data::TypeMap::Friend::FriendFollowDataRes ranking);

    const Data::TypeMap::Friend::FriendFollowDataRes& Ranking() const { return ranking; }

private:
    Data::TypeMap::Friend::FriendFollowDataRes ranking;
};

}  // namespace Brevant::Scenes::Friends
