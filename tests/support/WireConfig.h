#pragma once

#include <memory>

#include "foundation/data/ICryptoConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/config/LoginCryptoConfig.h"
#include "network/wire/IMsgPackConfig.h"
#include "network/wire/MsgPackConfig.h"

namespace TestSupport {

// Binds the game's wire configurations into the current session; their keys come from the settings file
// the local game server reads as well.
inline void BindWireConfig() {
    Solvane::Common::DefaultContainer::Bind<Solvane::Crypto::ICryptoConfig>(
        std::make_shared<Brevant::Core::Config::LoginCryptoConfig>());
    Solvane::Common::DefaultContainer::Bind<Solvane::Http::IMsgPackConfig>(
        std::make_shared<Brevant::Core::Config::MsgPackConfig>());
}

}  // namespace TestSupport
