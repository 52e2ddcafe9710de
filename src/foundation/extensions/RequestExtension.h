#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"

namespace Brevant::Extensions::TypeMap {

// A request record that carries the moment it was posted, as the services' request base does.
template <class Request>
concept StampedRequest = std::is_same_v<decltype(Request::executeTime), std::uint64_t>;

class RequestExtension {
public:
    // Stamps the request with the server time in whole Unix seconds and hands the same record back, so
    // that a service can stamp a request in the expression that builds it. No other field is touched.
    // Throws std::invalid_argument for a missing request.
    template <class Request>
    requires StampedRequest<Request>
    static std::shared_ptr<Request> SetToken(std::shared_ptr<Request> request) {
        if (!request) {
            throw std::invalid_argument("SetToken needs a request record");
        }
        request->executeTime = DateTimeExtension::ToUnixTime(Common::Utility::DateUtil::Now());
        return request;
    }
};

}  // namespace Brevant::Extensions::TypeMap
