#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "foundation/config/PushwooshConfigDefault.h"

namespace Brevant::Core::Config {

// The game's push app (settings "push.app_code" and "push.sender_number"); the service's answers
// need nothing from the game.
class PushwooshConfig : public Solvane::SolvanePushwoosh::PushwooshConfigDefault {
public:
    std::string GetAppCode() override { return Engine::Settings::Get("push.app_code"); }
    std::string GetGcmProjectNumber() override { return Engine::Settings::Get("push.sender_number"); }
};

}  // namespace Brevant::Core::Config
