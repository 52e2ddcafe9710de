#include "services/calls/event/EventTowerService.h"

#include <utility>

namespace Brevant::Data::Service::Event {

using TypeMap::Event::EventTowerRankingReq;
using TypeMap::Event::EventTowerRankingRes;

void EventTowerService::GetRanking(std::int32_t eventId,
                                   ServicePost::OnSuccess<EventTowerRankingRes> onSuccess,
                                   ServicePost::OnError<EventTowerRankingRes> onError) {
    Core::Manager::NetworkManager::Post<EventTowerRankingReq, EventTowerRankingRes>(
        UrlGetRanking, EventTowerRankingReq{.eventId = eventId},
        ServicePost::Answer<EventTowerRankingRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Event
