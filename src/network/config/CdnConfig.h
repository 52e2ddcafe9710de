#pragma once

#include <string>

#include "network/api/ISTTokenConfig.h"

namespace Brevant::Core::Config {

// The game server of the active environment issues the content-network tokens.
class CdnConfig : public Solvane::Akamai::ISTTokenConfig {
public:
    std::string CreateTokenUrl() const override;
};

}  // namespace Brevant::Core::Config
