#include "services/calls/contentopen/ContentsOpenService.h"

#include <utility>

namespace Brevant::Data::Service::ContentOpen {

using Core::Manager::NetworkManager;
using TypeMap::ContentOpen::AddContentTypeReq;
using TypeMap::ContentOpen::AddContentTypeRes;
using TypeMap::ContentOpen::GetContentTypeList;

void ContentsOpenService::RequestGetContentTypeList(
    std::function<void(const std::optional<GetContentTypeList>&)> onSuccess, OnError onError) {
    NetworkManager::Post<GetContentTypeList>(
        UrlGetContentTypeList,
        ServicePost::PayloadOrError<GetContentTypeList>(std::move(onSuccess), std::move(onError)));
}

void ContentsOpenService::RequestAddContentType(
    std::int32_t contentType, std::function<void(const std::optional<AddContentTypeRes>&)> onSuccess,
    OnError onError) {
    NetworkManager::Post<AddContentTypeReq, AddContentTypeRes>(
        UrlAddContentType, AddContentTypeReq{.contentType = contentType},
        ServicePost::PayloadOrError<AddContentTypeRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::ContentOpen
