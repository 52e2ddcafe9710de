#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/event/EventRankingMessages.h"

namespace Brevant::Data::Service::Event {

// The macaron event's rankings of one period part, and its chance time.
class MacaronEventService {
public:
    static constexpr const char* UrlGetRanking = "/api/event/event_ranking";
    static constexpr const char* UrlSetChanceTime = "/api/event/set_chance_time";

    // The ranking of the current event cycle; without one nothing is posted and onError hears the
    // client's error.
    static void GetRanking(std::int32_t periodPart,
                           ServicePost::OnSuccess<TypeMap::Event::MacaronRankingRes> onSuccess,
                           ServicePost::OnError<TypeMap::Event::MacaronRankingRes> onError);
    static void SetChanceTime(ServicePost::OnSuccess<TypeMap::Event::EventChanceTimeRes> onSuccess,
                              ServicePost::OnError<TypeMap::Event::EventChanceTimeRes> onError);
};

}  // namespace Brevant::Data::Service::Event
