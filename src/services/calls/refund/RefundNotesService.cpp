/*
 * Asks for the refund notes with a request that this code leaves as constructed; the answer goes
 * straight to the caller's callbacks, and no copy of the notes is kept here.
 */
#include "services/calls/refund/RefundNotesService.h"

#include <utility>

namespace Brevant::Data::Service::Refund {

void RefundNotesService::RefundNotes(ServicePost::OnSuccess<TypeMap::Refund::RefundNotesRes> onSuccess,
                                     ServicePost::OnError<TypeMap::Refund::RefundNotesRes> onError) {
    TypeMap::Refund::RefundNotesReq request;
    Core::Manager::NetworkManager::Post<TypeMap::Refund::RefundNotesReq, TypeMap::Refund::RefundNotesRes>(
        RefundNotesUrl, request,
        ServicePost::Answer<TypeMap::Refund::RefundNotesRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Refund
