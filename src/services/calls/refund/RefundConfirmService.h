#pragma once

#include <string>

#include "services/calls/ServicePost.h"
#include "services/refund/RefundMessages.h"

namespace Brevant::Data::Service::Refund {

// The address the server will send a refund application's answer to, as it confirms it.
class RefundConfirmService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* RefundConfirmUrl = "api/refund/confirm";

    static void RefundConfirm(const std::string& mailAddress, const std::string& mailAddressConfirm,
                              ServicePost::OnSuccess<TypeMap::Refund::RefundConfirmRes> onSuccess,
                              ServicePost::OnError<TypeMap::Refund::RefundConfirmRes> onError);
};

}  // namespace Brevant::Data::Service::Refund
