#pragma once

#include "services/calls/ServicePost.h"
#include "services/notice/OpenNoticeMessages.h"

namespace Brevant::Data::Service::Notice {

// The picture notices the home screen opens at start.
class OpenNoticeService {
public:
    static constexpr const char* GetOpenNoticeApi = "/api/notice_info/get_popup_notice";

    static void GetOpenNotice(ServicePost::OnSuccess<TypeMap::Notice::GetOpenNoticeRes> OnSuccess,
                              ServicePost::OnError<TypeMap::Notice::GetOpenNoticeRes> OnError);
};

}  // namespace Brevant::Data::Service::Notice
