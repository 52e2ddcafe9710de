/*
 * Builds the token service's address from the configured host and the fixed path, reading the
 * setting at every call.
 */
#include "network/api/STTokenConfig.h"

#include "engine/core/Settings.h"
#include "foundation/text/UrlString.h"

namespace Solvane::Akamai {

std::string STTokenConfig::CreateTokenUrl() const {
    using Http::Util::EncodingUtility::UrlString;
    return UrlString::Join(Engine::Settings::Get("cdn.default_token_host"), CreateTokenPath);
}

}  // namespace Solvane::Akamai
