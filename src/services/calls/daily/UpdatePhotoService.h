#pragma once

#include "services/calls/ServicePost.h"
#include "services/daily/PhotoMessages.h"

namespace Brevant::Data::Service::Photo {

// Reports a shot of the photo studio; the answer says whether the shot may be taken.
class UpdatePhotoService {
public:
    static constexpr const char* UpdatePhotoServiceApi = "/api/daily_mission/photography";

    static void UpdatePhoto(ServicePost::OnSuccess<TypeMap::Photo::UpdatePhotoRes> onSuccess,
                            ServicePost::OnError<TypeMap::Photo::UpdatePhotoRes> onError);
};

}  // namespace Brevant::Data::Service::Photo
