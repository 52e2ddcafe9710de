#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class BoxShape;
class Transform;
class WorldLine;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// One pooled link line of the stage view: the line, its tap trigger and its scene node, all of one
// object under the view's line parent, which the scene owns. The view alone writes these objects, so it
// keeps beside them what it last gave them: a link that stayed as it was then reaches none of the three.
struct LineData {
    Engine::WorldLine* lineRender = nullptr;
    Engine::BoxShape* collider = nullptr;
    Engine::Transform* trans = nullptr;
    Engine::Vec3 drawnA{};
    Engine::Vec3 drawnB{};
    Engine::Color drawnColor{};
    float drawnWidth = -1.0f;
    // The colour's fade is that of the drawn ends; a deleting group's line follows its pieces without it.
    bool colourFollowsEnds = false;
    bool shown = false;
};

}  // namespace Brevant::Scenes::Puzzle
