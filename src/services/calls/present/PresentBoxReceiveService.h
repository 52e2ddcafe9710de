#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/present/PresentMessages.h"

namespace Brevant::Data::Service::Present {

class PresentBoxReceiveService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;

    static constexpr const char* UrlReceivePresentData = "/api/present/receive_present_data";

    // Receives the presents: card presents (types 101 and 102) in cardIds, every other in presetIds.
    // Posted even when both are empty; the server answers what it handed out.
    static void GetPresentReceiveBoxData(std::vector<std::int64_t> presetIds,
                                         std::vector<std::int64_t> cardIds,
                                         OnSuccess<TypeMap::Present::PresentBoxReceiveDataRes> onSuccess,
                                         OnError<TypeMap::Present::PresentBoxReceiveDataRes> onError);
};

}  // namespace Brevant::Data::Service::Present
