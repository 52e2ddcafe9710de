/*
 * Posts the two typed addresses as one request and passes the outcome to the caller's callbacks,
 * keeping nothing between calls.
 */
#include "services/calls/refund/RefundConfirmService.h"

#include <utility>

namespace Brevant::Data::Service::Refund {

void RefundConfirmService::RefundConfirm(const std::string& mailAddress,
                                         const std::string& mailAddressConfirm,
                                         ServicePost::OnSuccess<TypeMap::Refund::RefundConfirmRes> onSuccess,
                                         ServicePost::OnError<TypeMap::Refund::RefundConfirmRes> onError) {
    TypeMap::Refund::RefundConfirmReq request;
    // Both addresses go out exactly as given: they are not compared here, so a pair that differs
    // is still posted and the answer decides.
    request.mailAddress = mailAddress;
    request.mailAddressConfirm = mailAddressConfirm;
    Core::Manager::NetworkManager::Post<TypeMap::Refund::RefundConfirmReq, TypeMap::Refund::RefundConfirmRes>(
        RefundConfirmUrl, request,
        ServicePost::Answer<TypeMap::Refund::RefundConfirmRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Refund
