/*
 * Posts the two lists of present ids as one stamped request and leaves the answer to the caller's
 * callbacks.
 */
#include "services/calls/present/PresentBoxReceiveService.h"

#include <utility>

namespace Brevant::Data::Service::Present {

void PresentBoxReceiveService::GetPresentReceiveBoxData(
    std::vector<std::int64_t> presetIds, std::vector<std::int64_t> cardIds,
    OnSuccess<TypeMap::Present::PresentBoxReceiveDataRes> onSuccess,
    OnError<TypeMap::Present::PresentBoxReceiveDataRes> onError) {
    using TypeMap::Present::PresentBoxReceiveDataReq;
    using TypeMap::Present::PresentBoxReceiveDataRes;
    PresentBoxReceiveDataReq request;
    // Each list goes into its own field and the two aren't checked against each other here, so the
    // caller must have sorted the ids by kind before the call.
    request.presentDataIdList = std::move(presetIds);
    request.presentCardDataIdList = std::move(cardIds);
    Core::Manager::NetworkManager::Post<PresentBoxReceiveDataReq, PresentBoxReceiveDataRes>(
        UrlReceivePresentData, ServicePost::Stamped(std::move(request)),
        ServicePost::Answer<PresentBoxReceiveDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Present
