#include "services/calls/daily/UpdatePhotoService.h"

#include <utility>

namespace Brevant::Data::Service::Photo {

void UpdatePhotoService::UpdatePhoto(ServicePost::OnSuccess<TypeMap::Photo::UpdatePhotoRes> onSuccess,
                                     ServicePost::OnError<TypeMap::Photo::UpdatePhotoRes> onError) {
    using TypeMap::Photo::UpdatePhotoRes;
    Core::Manager::NetworkManager::Post<UpdatePhotoRes>(
        UpdatePhotoServiceApi, ServicePost::Answer<UpdatePhotoRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Photo
