#pragma once

namespace Brevant::Core::Utility {

// Lets something happen at most once per frame.
class DuplicateFrame {
public:
    // True the first time in a frame; false again within it, and while the game time is still 0.
    bool Check();

private:
    float lastTime = 0.0f;
};

}  // namespace Brevant::Core::Utility
