#pragma once

#include "foundation/extensions/CycleList.h"
#include "player/teams/Unit.h"

namespace Brevant::App::ClientData {

// The player's teams as a ring; its current one is the team in use.
class Units : public Common::Utility::CycleList<Unit> {
public:
    using CycleList<Unit>::CycleList;
};

}  // namespace Brevant::App::ClientData
