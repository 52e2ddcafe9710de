#pragma once

#include <cstdint>

#include "services/game/GamePrepareMessages.h"

namespace Brevant::App::ClientData {

// Another player's member as a prepare answer offers it for a play, with the gold using it earns.
struct HelperServerData : Data::TypeMap::Game::GamePrepareRes::Helper {
    std::int32_t Reward = 0;
};

}  // namespace Brevant::App::ClientData
