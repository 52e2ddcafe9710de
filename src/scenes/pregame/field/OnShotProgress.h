#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "scenes/pregame/field/ProgressLabels.h"

namespace Brevant::App::PreGame {

// The progress of a mission that must be met within one play: a plain line of value and goal.
struct OnShotProgress {
    void Hide();

    Engine::Ref<Engine::SceneObject> root;
    ProgressLabels labels;
};

}  // namespace Brevant::App::PreGame
