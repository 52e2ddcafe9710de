#pragma once

#include "services/calls/ServicePost.h"
#include "services/refund/RefundMessages.h"

namespace Brevant::Data::Service::Refund {

// The notes shown before a refund application.
class RefundNotesService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* RefundNotesUrl = "api/refund/notes";

    static void RefundNotes(ServicePost::OnSuccess<TypeMap::Refund::RefundNotesRes> onSuccess,
                            ServicePost::OnError<TypeMap::Refund::RefundNotesRes> onError);
};

}  // namespace Brevant::Data::Service::Refund
