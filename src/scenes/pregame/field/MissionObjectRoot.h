#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

// One decor object of the field's ring, shown or hidden as it rolls in and out of view.
class MissionObjectRoot : public Engine::Component {
public:
    void SetActivity(bool isValue);

    Engine::Ref<Engine::SceneObject> mainRoot;
};

}  // namespace Brevant::App::PreGame
