#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/event/EventRankingMessages.h"

namespace Brevant::Data::Service::Event {

// The tower event's ranking, as the server sends it.
class EventTowerService {
public:
    static constexpr const char* UrlGetRanking = "/api/event/event_tower_ranking";

    static void GetRanking(std::int32_t eventId,
                           ServicePost::OnSuccess<TypeMap::Event::EventTowerRankingRes> onSuccess,
                           ServicePost::OnError<TypeMap::Event::EventTowerRankingRes> onError);
};

}  // namespace Brevant::Data::Service::Event
