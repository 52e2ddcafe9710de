#pragma once

namespace Engine {
class BoxShape;
class Transform;
class WorldLine;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// One pooled link line of the stage view: the line, its tap trigger and its scene node, all of one
// object under the view's line parent, which the scene owns.
struct LineData {
    Engine::WorldLine* lineRender = nullptr;
    Engine::BoxShape* collider = nullptr;
    Engine::Transform* trans = nullptr;
};

}  // namespace Brevant::Scenes::Puzzle
