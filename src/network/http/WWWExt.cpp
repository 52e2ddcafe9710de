#include "network/http/WWWExt.h"

#include "engine/core/WholeNumber.h"
#include "engine/web/WebRequest.h"

namespace Solvane::Http::Util {

std::int32_t WWWExt::ErrorStatusCode(const Engine::WebRequest& request) {
    return ErrorStatusCode(request.Error());
}

std::int32_t WWWExt::ErrorStatusCode(const std::optional<std::string>& errorText) {
    if (!errorText) {
        return 0;
    }
    const std::string_view text = *errorText;
    return Engine::WholeNumber<std::int32_t>(text.substr(0, text.find_first_of(" :"))).value_or(0);
}

bool WWWExt::HasErrorStatusCode(const Engine::WebRequest& request) {
    return ErrorStatusCode(request) > 399;
}

}  // namespace Solvane::Http::Util
