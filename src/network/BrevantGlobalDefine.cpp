#include "network/BrevantGlobalDefine.h"

#include "network/EnvironmentDefine.h"

namespace Brevant::Core::Config {

std::string BrevantGlobalDefine::GetApiUrl() {
    return ApiUrlScheme + EnvironmentDefine::GetGameServerDomain();
}

}  // namespace Brevant::Core::Config
