#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

// The object whose animation events play the start direction's panel sounds; only the one marked as
// the leader's plays them, so the four panels sound once.
class AnimStartDirectionSupportSE : public Engine::Component {
public:
    void SetLeader(bool on) { isLeader = on; }
    bool IsLeader() const { return isLeader; }

private:
    bool isLeader = false;
};

}  // namespace Brevant::Scenes::Puzzle
