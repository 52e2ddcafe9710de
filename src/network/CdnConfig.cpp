/*
 * Builds the token request's address by handing its fixed path to GetApiUrl.
 */
#include "network/CdnConfig.h"

#include "network/BrevantGlobalDefine.h"

namespace Brevant::Core::Config {

std::string CdnConfig::CreateTokenUrl() const {
    return BrevantGlobalDefine::GetApiUrl(CreateTokenPath);
}

}  // namespace Brevant::Core::Config
