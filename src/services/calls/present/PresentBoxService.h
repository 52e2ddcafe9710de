#pragma once

#include "services/calls/ServicePost.h"
#include "services/present/PresentMessages.h"

namespace Brevant::Data::Service::Present {

// The present box and its history, a page as the filter and the order pick it. The caller hands the
// answers to the data manager, which builds the present model from them.
class PresentBoxService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;
    using PresentSort = TypeMap::Present::PresentSort;
    using PresentSort2 = TypeMap::Present::PresentSort2;

    static constexpr const char* GetPresentData = "/api/present/get_present_data";
    static constexpr const char* GetPresentHistoryData = "/api/present/get_present_history_data";

    static void GetPresentBoxData(PresentSort typeFilter, PresentSort2 typeSort,
                                  OnSuccess<TypeMap::Present::PresentBoxDataRes> onSuccess,
                                  OnError<TypeMap::Present::PresentBoxDataRes> onError);
    static void GetPresentHistoryBoxData(PresentSort typeFilter, PresentSort2 typeSort,
                                         OnSuccess<TypeMap::Present::PresentBoxHistoryDataRes> onSuccess,
                                         OnError<TypeMap::Present::PresentBoxHistoryDataRes> onError);
};

}  // namespace Brevant::Data::Service::Present
