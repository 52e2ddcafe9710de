#pragma once

#include "services/calls/ServicePost.h"
#include "services/refund/RefundMessages.h"

namespace Brevant::Data::Service::Refund {

// The amount a refund application would return.
class RefundFormService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* RefundFormUrl = "api/refund/form";

    static void RefundForm(ServicePost::OnSuccess<TypeMap::Refund::RefundFormRes> onSuccess,
                           ServicePost::OnError<TypeMap::Refund::RefundFormRes> onError);
};

}  // namespace Brevant::Data::Service::Refund
