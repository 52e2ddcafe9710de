#pragma once

#include "platform/ServiceSlot.h"
#include "platform/gameservice/IGameService.h"
#include "platform/gameservice/LocalGameService.h"

namespace Platform {

using GameService = ServiceSlot<IGameService, LocalGameService>;

}  // namespace Platform
