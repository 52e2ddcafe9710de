#include "network/http/WWWExt.h"

#include <charconv>

#include "engine/web/WebRequest.h"

namespace Solvane::Http::Util {

std::int32_t WWWExt::ErrorStatusCode(const Engine::WebRequest& request) {
    return ErrorStatusCode(request.Error());
}

std::int32_t WWWExt::ErrorStatusCode(const std::optional<std::string>& errorText) {
    if (!errorText) {
        return 0;
    }
    const std::string& text = *errorText;
    const std::size_t end = text.find_first_of(" :");
    const char* first = text.data();
    const char* last = text.data() + (end == std::string::npos ? text.size() : end);
    std::int32_t status = 0;
    auto [stop, error] = std::from_chars(first, last, status);
    return error == std::errc() && stop == last ? status : 0;
}

bool WWWExt::HasErrorStatusCode(const Engine::WebRequest& request) {
    return ErrorStatusCode(request) > 399;
}

}  // namespace Solvane::Http::Util
