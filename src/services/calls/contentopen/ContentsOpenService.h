#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/calls/ServicePost.h"
#include "services/contentopen/ContentOpenMessages.h"

namespace Brevant::Data::Service::ContentOpen {

// The contents whose opening has been announced, as the server keeps them. Both calls use the
// container form without a local write; their errors reach onError without the error itself.
class ContentsOpenService {
public:
    using OnError = std::function<void()>;

    static constexpr const char* UrlGetContentTypeList = "/api/content_open/get_content_type_list";
    static constexpr const char* UrlAddContentType = "/api/content_open/add_content_type";

    // onSuccess gets the answer; the caller reads its list with DecodeContentTypes.
    static void RequestGetContentTypeList(
        std::function<void(const std::optional<TypeMap::ContentOpen::GetContentTypeList>&)> onSuccess,
        OnError onError);
    static void RequestAddContentType(
        std::int32_t contentType,
        std::function<void(const std::optional<TypeMap::ContentOpen::AddContentTypeRes>&)> onSuccess,
        OnError onError);
};

}  // namespace Brevant::Data::Service::ContentOpen
