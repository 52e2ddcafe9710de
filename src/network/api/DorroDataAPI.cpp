/*
 * Builds full API addresses. The config is resolved on every call, so an address follows whichever
 * base is bound at that moment.
 */
#include "network/api/DorroDataAPI.h"

#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/UrlString.h"
#include "network/api/IDorroConfig.h"

namespace Solvane::Http {

std::string DorroDataAPI::GetURL(std::string_view path) {
    const std::string base = Common::DefaultContainer::Resolve<IDorroConfig>()->GetBaseURL();
    return Util::EncodingUtility::UrlString::Join(base, path);
}

}  // namespace Solvane::Http
