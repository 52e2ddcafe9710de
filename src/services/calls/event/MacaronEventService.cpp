#include "services/calls/event/MacaronEventService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"

namespace Brevant::Data::Service::Event {

using namespace TypeMap::Event;
using Core::Manager::NetworkManager;

void MacaronEventService::GetRanking(std::int32_t periodPart,
                                     ServicePost::OnSuccess<MacaronRankingRes> onSuccess,
                                     ServicePost::OnError<MacaronRankingRes> onError) {
    const auto cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    if (!cycle) {
        Extensions::ActionExtension::SafeCall(onError, ServicePost::ClientError("no event cycle is running"),
                                              std::optional<MacaronRankingRes>{});
        return;
    }
    NetworkManager::Post<MacaronRankingReq, MacaronRankingRes>(
        UrlGetRanking, MacaronRankingReq{.eventId = cycle->eventId, .periodPart = periodPart},
        ServicePost::Answer<MacaronRankingRes>(std::move(onSuccess), std::move(onError)));
}

void MacaronEventService::SetChanceTime(ServicePost::OnSuccess<EventChanceTimeRes> onSuccess,
                                        ServicePost::OnError<EventChanceTimeRes> onError) {
    NetworkManager::Post<EventChanceTimeReq, EventChanceTimeRes>(
        UrlSetChanceTime, ServicePost::Stamped(EventChanceTimeReq{}),
        ServicePost::Answer<EventChanceTimeRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Event
