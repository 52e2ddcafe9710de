#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/teams/Unit.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// The player's team marker on the field: the current team's leader standing on a spot. It jumps off
// (shrinks away) and lands (grows back) when it walks from spot to spot.
class MissionFieldUnit : public Engine::Component {
public:
    static constexpr float JumpSeconds = 0.2f;

    // A team without members leaves the picture as it is.
    void SetTeam(const ClientData::Unit& team);
    // The marker shows the team chosen now, when there is one.
    void SetCurrentTeam();
    void PlayOut(std::function<void()> onEnd);
    void PlayIn(std::function<void()> onEnd);

    Engine::Ref<UI::UIImageRootObject> center;
};

}  // namespace Brevant::App::PreGame
