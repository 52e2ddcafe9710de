/*
 * Posts the request for the opening notices with no request object and leaves the answer to the
 * caller's callbacks, which are moved into ServicePost::Answer; nothing is kept between calls.
 */
#include "services/calls/notice/OpenNoticeService.h"

#include <utility>

namespace Brevant::Data::Service::Notice {

void OpenNoticeService::GetOpenNotice(ServicePost::OnSuccess<TypeMap::Notice::GetOpenNoticeRes> OnSuccess,
                                      ServicePost::OnError<TypeMap::Notice::GetOpenNoticeRes> OnError) {
    using TypeMap::Notice::GetOpenNoticeRes;
    Core::Manager::NetworkManager::Post<GetOpenNoticeRes>(
        GetOpenNoticeApi, ServicePost::Answer<GetOpenNoticeRes>(std::move(OnSuccess), std::move(OnError)));
}

}  // namespace Brevant::Data::Service::Notice
