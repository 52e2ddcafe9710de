#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::App::PreGame {

// One pre-game field background: two layers that the field turns as it scrolls, and the mask laid
// over it for secret missions.
class PreGameBg : public Engine::Component {
public:
    // Absolute angles in degrees about the view axis.
    void RotationFrontBg(float rot);
    void RotationMiddleBg(float rot);
    void ActivitySecretMask(bool isActivity);

    Engine::Ref<Engine::Transform> frontBgRoot;
    Engine::Ref<Engine::Transform> middleBgRoot;
    Engine::Ref<Engine::SceneObject> secretMissionMask;
};

}  // namespace Brevant::App::PreGame
