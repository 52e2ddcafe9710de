#pragma once

#include <string>

#include "services/calls/ServicePost.h"
#include "services/refund/RefundMessages.h"

namespace Brevant::Data::Service::Refund {

// Registers a refund application to the confirmed address.
class RefundRegistService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* RefundRegistUrl = "api/refund/regist";

    static void RefundRegist(const std::string& mailAddress,
                             ServicePost::OnSuccess<TypeMap::Refund::RefundRegistRes> onSuccess,
                             ServicePost::OnError<TypeMap::Refund::RefundRegistRes> onError);
};

}  // namespace Brevant::Data::Service::Refund
