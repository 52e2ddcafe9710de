/*
 * Posts a refund form request in which this code sets no field, and moves the caller's two
 * callbacks into ServicePost::Answer, so the outcome reaches the caller without any held state
 * changing here.
 */
#include "services/calls/refund/RefundFormService.h"

#include <utility>

namespace Brevant::Data::Service::Refund {

void RefundFormService::RefundForm(ServicePost::OnSuccess<TypeMap::Refund::RefundFormRes> onSuccess,
                                   ServicePost::OnError<TypeMap::Refund::RefundFormRes> onError) {
    TypeMap::Refund::RefundFormReq request;
    Core::Manager::NetworkManager::Post<TypeMap::Refund::RefundFormReq, TypeMap::Refund::RefundFormRes>(
        RefundFormUrl, request,
        ServicePost::Answer<TypeMap::Refund::RefundFormRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Refund
