#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Puzzle {

// The hooks of the boost items' animation: touches are held from its start, and at its end the items'
// tutorial dialog opens; the touches come back once the player has read it.
class UIPuzzleBoostItemViewAnim : public Engine::Component {
public:
    void OnStartAnim();
    void OnEndAnim();

    // Takes every touch while it is shown.
    Engine::Ref<Engine::SceneObject> objTapCover;
};

}  // namespace Brevant::Scenes::Puzzle
