/*
 * Posts a single address as the refund application and passes the outcome to the caller's
 * callbacks.
 */
#include "services/calls/refund/RefundRegistService.h"

#include <utility>

namespace Brevant::Data::Service::Refund {

void RefundRegistService::RefundRegist(const std::string& mailAddress,
                                       ServicePost::OnSuccess<TypeMap::Refund::RefundRegistRes> onSuccess,
                                       ServicePost::OnError<TypeMap::Refund::RefundRegistRes> onError) {
    TypeMap::Refund::RefundRegistReq request;
    // No check is made that RefundConfirm ran for this same address; keeping that order is up to
    // the caller.
    request.mailAddress = mailAddress;
    Core::Manager::NetworkManager::Post<TypeMap::Refund::RefundRegistReq, TypeMap::Refund::RefundRegistRes>(
        RefundRegistUrl, request,
        ServicePost::Answer<TypeMap::Refund::RefundRegistRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Refund
