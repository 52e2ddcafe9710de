#pragma once

namespace Brevant::Scenes::Puzzle {

// A frame-stepped action of the puzzle's small tween layer.
class Action {
public:
    virtual ~Action() = default;
    virtual void Init() {}
    // Advances by the frame's delta: below 0 while running, else the time left over once finished.
    virtual float Apply(float deltaTime) = 0;
    virtual void Stop() {}
};

}  // namespace Brevant::Scenes::Puzzle
