/*
 * Posts the requests for the present box and for its history. Both take the same filter and order,
 * but each has its own address, request type and answer type, so their callbacks can't be swapped.
 * No state is kept here.
 */
#include "services/calls/present/PresentBoxService.h"

#include <utility>

namespace Brevant::Data::Service::Present {

using namespace TypeMap::Present;
using Core::Manager::NetworkManager;

void PresentBoxService::GetPresentBoxData(PresentSort typeFilter, PresentSort2 typeSort,
                                          OnSuccess<PresentBoxDataRes> onSuccess,
                                          OnError<PresentBoxDataRes> onError) {
    // The filter comes first and the order second, in the request's constructor as in this
    // method's parameters.
    NetworkManager::Post<PresentBoxDataReq, PresentBoxDataRes>(
        GetPresentData, PresentBoxDataReq(typeFilter, typeSort),
        ServicePost::Answer<PresentBoxDataRes>(std::move(onSuccess), std::move(onError)));
}

void PresentBoxService::GetPresentHistoryBoxData(PresentSort typeFilter, PresentSort2 typeSort,
                                                 OnSuccess<PresentBoxHistoryDataRes> onSuccess,
                                                 OnError<PresentBoxHistoryDataRes> onError) {
    // Goes unstamped, like the box request above; looking at either list doesn't mark the request
    // as a change.
    NetworkManager::Post<PresentBoxHistoryDataReq, PresentBoxHistoryDataRes>(
        GetPresentHistoryData, PresentBoxHistoryDataReq(typeFilter, typeSort),
        ServicePost::Answer<PresentBoxHistoryDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Present
