#include "network/config/CdnConfig.h"

#include "network/config/BrevantGlobalDefine.h"

namespace Brevant::Core::Config {

std::string CdnConfig::CreateTokenUrl() const {
    return BrevantGlobalDefine::GetApiUrl(CreateTokenPath);
}

}  // namespace Brevant::Core::Config
